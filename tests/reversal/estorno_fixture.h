#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "screens/base/modal_result.h"
#include "screens/station/pesagem_desossa_detalhe_estorno.h"
#include "screens/station/core/dados_estorno.h"
#include "screens/station/core/estorno.h"
#include "tests/station/estacao_fixture.h"

namespace quelt::test {

// The station's company, line and plan (EstacaoTest) with boxes read and
// weighed in order 1: each weighing consumed its box and posted an output
// and an input movement to the stock ledger. Box labels are ten
// characters, the box number their first six; traceability labels are
// sixteen ("R" and the carcass).
class EstornoTest : public EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        exec(R"(
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Desossa');
INSERT INTO quelt_pcp.parametro_codigo_barras (campo_chave, id_parametro_codigo_barras) VALUES (10, 1), (16, 2);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (coluna_relacionada, id_parametro_codigo_barras, posicao, qtd_digitos)
VALUES ('NUMERO_CAIXA', 1, 1, 6), ('CODIGO_FABRICA', 1, 7, 2), ('NUMERO_CAIXA', 2, 1, 16);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, '000000', 0);
)");
    }

    // A raw-material box (consumed unless said otherwise).
    void caixa(int id, const QString& numero, int cancelado = 1)
    {
        exec(QStringLiteral(R"(
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tara_total, quantidade,
    data_producao, codigo_almoxarifado, desossa, cancelado, data_cancelamento, usuario_cancelamento)
VALUES (%1, '%2', 1001, 10, 0.5, 1, current_date, 10, 0, %3,
        CASE WHEN %3 = 1 THEN current_date END, CASE WHEN %3 = 1 THEN session_user END))")
                 .arg(id)
                 .arg(numero)
                 .arg(cancelado));
    }

    // A weighing of the box (0: none) under the order's next number, with
    // its two ledger movements.
    void pesagem(int id, int lote, const QString& etiqueta, int ordem = 1)
    {
        exec(QStringLiteral(R"(
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada,
    sequencial_produto, peso, forma_entrada, etiqueta_rastreabilidade)
VALUES (%1, %2, (SELECT coalesce(max(numero), 0) + 1 FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = %2),
        nullif(%3, 0), 1001, 10, 'L', nullif('%4', ''));
INSERT INTO quelt_ven.conta_corrente_produto (sequencial_conta_corrente, id_pesagem_desossa, operacao)
VALUES (nextval('quelt_ven.sq_conta_corrente_produto'), %1, 'S'),
       (nextval('quelt_ven.sq_conta_corrente_produto'), %1, 'E'))")
                 .arg(id)
                 .arg(ordem)
                 .arg(lote)
                 .arg(etiqueta));
    }

    // The weighings left, "id:order", in id order.
    QString pesagens() { return valor("SELECT string_agg(id_pesagem_desossa || ':' || id_ordem_producao, ' ' "
                                      "ORDER BY id_pesagem_desossa) FROM quelt_pec.pesagem_desossa"); }
    // The weighings whose movements are left, one per movement.
    QString movimentos() { return valor("SELECT string_agg(id_pesagem_desossa::text, ' ' ORDER BY id_pesagem_desossa, "
                                        "operacao) FROM quelt_ven.conta_corrente_produto"); }
    QString cancelado(int lote)
    {
        return valor(QStringLiteral("SELECT concat_ws(' ', coalesce(cancelado, 0), data_cancelamento IS NOT NULL, "
                                    "usuario_cancelamento IS NOT NULL) FROM quelt_pcp.lote_entrada "
                                    "WHERE id_lote_entrada = %1")
                         .arg(lote));
    }
    // Everything a reversal may change, to compare before and after.
    QString foto()
    {
        return pesagens() + '|' + movimentos() + '|' +
            valor("SELECT string_agg(concat_ws(',', id_lote_entrada, cancelado), ' ' ORDER BY id_lote_entrada) "
                  "FROM quelt_pcp.lote_entrada") + '|' +
            valor("SELECT string_agg(concat_ws(',', id_quarteio, data_estorno IS NOT NULL), ' ' ORDER BY id_quarteio) "
                  "FROM quelt_pcp.quarteio");
    }

    // The record the dialog fills for a box of order 1, confirmed.
    station::TEtiqueta registro(const QString& numeroCaixa)
    {
        station::DadosEstorno dados(db);
        std::optional<station::TEtiqueta> e = dados.Etiqueta(station::TipoChaveEtiqueta::Caixa, numeroCaixa, 1);
        EXPECT_TRUE(e.has_value()) << numeroCaixa.toStdString();
        station::TEtiqueta r = e.value_or(station::TEtiqueta());
        r.ConfimadoEstorno = true;
        return r;
    }

    // The dialog, shown by the station's Alt+F10; `passo` acts in it as
    // the operator.
    void naCaixaDeEstorno(std::function<void(screens::TF_PesagemDesossaDetalheEstorno&)> passo)
    {
        dialogs.thenShownScreen([passo](QDialog& d) { passo(static_cast<screens::TF_PesagemDesossaDetalheEstorno&>(d)); });
    }
    // Types a label and leaves the field.
    static void digita(screens::TF_PesagemDesossaDetalheEstorno& d, const QString& etiqueta)
    {
        d.chkManual->setChecked(true);
        d.chkManualClick();
        d.edtEtiqueta->setText(etiqueta);
        d.edtEtiquetaExit();
    }
    // The next message screen is read and closed.
    void mensagemLida() { dialogs.thenScreen([](QDialog&) { return screens::mrOk; }); }
    QStringList mensagens() const
    {
        QStringList m = textos();
        m.removeAll(QString());
        return m;
    }
};

} // namespace quelt::test

#pragma once

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "frame/terminal_parametros.h"
#include "labels/gera_etiqueta_testeira.h"
#include "labels/label_messages.h"
#include "screens/base/mensagem_padrao.h"
#include "screens/base/modal_result.h"
#include "screens/returns/core/gravacao_retorno.h"
#include "screens/returns/pesagem_desossa_retorno.h"
#include "tests/station/estacao_fixture.h"

namespace quelt::test {

// The station's company, line and plan (EstacaoTest), with what returns
// need: the line uses returns (movement type 40 of species 2, factory 7),
// the plan is running, product 1001 prints a production label from the
// template layout 60 of its material (the box number), boxes are numbered
// from 7000 with eight digits, and box "R000000000001234" (unit 500) was
// weighed at 10 kg in order 1. Labels go to a file; worker messages to the
// standard message screen, as in the module.
class RetornoTest : public EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        exec(R"(
UPDATE quelt_pcp.linha_producao SET utiliza_retorno_materia_prima = 1, tp_mov_entrada_retorno_des = 40, codigo_fabrica = 7
 WHERE id_linha_producao = 1;
INSERT INTO quelt_mat.tipo_movimentacao (codigo_tipo_movimentacao, especie_relacionada) VALUES (40, 2);
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'A');
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta, novo_layout, ativo)
VALUES (60, 'Retorno', 'select :NUMERO_CAIXA as numero_caixa', '^XA<<NUMERO_CAIXA>>^XZ', 1, 1);
INSERT INTO quelt_mat.material (codigo_material, id_layout_exp) VALUES (501, 60);
UPDATE quelt_ven.produto SET imprimir_etiqueta_producao = 1 WHERE sequencial_produto = 1001;
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, '00000000', 0);
SELECT setval('quelt_pcp.sq_numero_caixa', 7000, false);
)");
        caixaLida(500, QStringLiteral("R000000000001234"), QStringLiteral("10"));
        labels::TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(0);
        labels::DefinirExibidorMensagens(screens::ExibeMensagemPadrao);
        porta = dir.filePath(QStringLiteral("etiqueta.prn"));
    }

    void TearDown() override
    {
        EXPECT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
        retorno.reset();
        labels::DefinirExibidorMensagens({});
        labels::TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(800);
        EstacaoTest::TearDown();
    }

    // A box of product 1001 weighed in order 1 (and consumed there), under
    // the order's next number.
    void caixaLida(int id, const QString& numero, const QString& peso)
    {
        exec(QStringLiteral(R"(
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, data_producao,
    data_validade, cancelado, tipo_embalagem, codigo_sif, origem, id_item_recepcao_produto)
VALUES (%1, '%2', 1001, %3, current_date - 2, current_date + 30, 1, 'C', '100', 'P', 77);
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada,
    sequencial_produto, peso)
VALUES (%1, 1, (SELECT coalesce(max(numero), 0) + 1 FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = 1),
        %1, 1001, %3);
)")
                 .arg(id)
                 .arg(numero, peso));
    }

    // The list on order 1 and the return screen over it, shown.
    screens::TF_PesagemDesossaRetorno& abreRetorno()
    {
        lista = std::make_unique<screens::TF_PesagemDesossa>();
        lista->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(lista->MoveParaOrdem(1));
        contexto = std::make_unique<station::ContextoListaPesagem>(*lista);
        screens::OrigemRetorno origem{frame::CarregaParametrizacaoPeriferico(1, QLatin1String(kTerminalEstacao), 0, db),
                                      station::Gramas(0), porta};
        retorno = std::make_unique<screens::TF_PesagemDesossaRetorno>(*contexto, origem);
        retorno->show();
        QCoreApplication::processEvents();
        return *retorno;
    }

    // Opens the weighing and reads the box's label typed by its short number.
    void abreELe(screens::TF_PesagemDesossaRetorno& r, const QString& digitado = QStringLiteral("1234"))
    {
        r.btnAbrirPesagemClick();
        r.edtManualID->setText(digitado);
        r.edtManualIDExit();
    }

    // A request as the return screen takes it when confirmed.
    returns::PedidoRetorno pedido(qint64 liquidoGramas, int idCaixa = 500)
    {
        screens::TF_PesagemDesossaRetorno& r = retorno ? *retorno : abreRetorno();
        returns::PedidoRetorno p;
        p.etiqueta = QStringLiteral("R000000000001234");
        p.codigoProduto = QStringLiteral("1001");
        p.liquido = station::Gramas(liquidoGramas);
        p.pecas = 2;
        p.caixa = r.Dados().LeCaixa(valor(QStringLiteral("SELECT numero_caixa FROM quelt_pcp.lote_entrada "
                                                         "WHERE id_lote_entrada = %1")
                                              .arg(idCaixa)),
                                    1);
        p.idOrdemProducao = 1;
        p.linha = {1, 1, QStringLiteral("7"), QStringLiteral("40"), QStringLiteral("2"), 10, 100};
        p.nomeTerminal = QLatin1String(kTerminalEstacao);
        return p;
    }

    int conta(const QString& sql) { return valor(sql).toInt(); }
    int retornos() { return conta(QStringLiteral("SELECT count(*) FROM quelt_pec.entrada_desossa_retorno")); }
    int unidadesNovas()
    {
        return conta(QStringLiteral("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada <> 500"));
    }

    QByteArray impresso() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The standard message screen answered with OK, its font size and
    // error sound noted.
    std::function<int(QDialog&)> ok()
    {
        return [this](QDialog& d) {
            if (auto* m = qobject_cast<screens::TF_MensagemPadrao*>(&d)) {
                fontes << m->lblMsg->font().pointSize();
                somErro << m->DisparaSomErro;
            }
            return int(screens::mrOk);
        };
    }
    bool tocouOk() const { return sons.contains(screens::ArquivoSomOk()); }
    bool tocouErro() const { return somErro.contains(true) || sons.contains(screens::ArquivoSomErro()); }
    // The texts of the messages shown (screens without one left out).
    QStringList mensagens() const
    {
        QStringList m = textos();
        m.removeAll(QString());
        return m;
    }

    QString porta;
    QList<int> fontes;
    QList<bool> somErro;
    std::unique_ptr<screens::TF_PesagemDesossaRetorno> retorno;
};

} // namespace quelt::test

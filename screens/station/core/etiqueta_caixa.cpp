#include "screens/station/core/etiqueta_caixa.h"

#include <QCoreApplication>

#include "labels/layout_campos.h"
#include "labels/printer_output.h"
#include "platform/sql/param.h"
#include "platform/text/format_float.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/formato_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

Recusa aviso(const QString& texto, bool marcas)
{
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Painel, texto, 15, false, {}, {}};
    r.marcas = marcas ? MarcasFalha{true, true, false, false} : MarcasFalha{false, false, false, false};
    return r;
}

} // namespace

EtiquetaCaixa::EtiquetaCaixa(sql::Database& db, const ContextoConfirmacao& contexto) : db_(db), contexto_(contexto) {}

void EtiquetaCaixa::ImprimeEtiquetaDestino(const FatosConfirmacao& fatos, const std::optional<RegistroAbate>& registro)
{
    QVariant dataAbate;
    if (!contexto_.dataAbateOrdem.isNull())
        dataAbate = contexto_.dataAbateOrdem.toDate();
    const Vinculos vinculos{
        {QStringLiteral("LOTE"), registro ? QVariant(registro->loteEtiqueta) : QVariant()},
        {QStringLiteral("DATA_PRODUCAO"), contexto_.dataProducao},
        {QStringLiteral("DATA_ABATE"), dataAbate},
        {QStringLiteral("DIA"), registro ? QVariant(registro->dia) : QVariant()},
    };
    const QString id = fatos.layoutDestino.isNull() ? QString() : text::FloatToStr(Numero(fatos.layoutDestino), FormatoEstacao());
    compoe(fatos.layoutDestino, fatos.ativoDestino,
           tr("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"), id, vinculos);
}

void EtiquetaCaixa::ImprimeEtiquetaLinha(qint64 idOrdemProducao)
{
    compoe(contexto_.idLayoutLinha, contexto_.etiquetaAtivaLinha,
           tr("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"),
           contexto_.descricaoEtiquetaLinha, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
}

void EtiquetaCaixa::compoe(const QVariant& idLayout, const QVariant& ativo, const QString& semLayout,
                           const QString& nomeInativo, const Vinculos& vinculos)
{
    // A configuration problem leaves the box without this label.
    if (idLayout.isNull() || Numero(idLayout) == 0) {
        avisos_.push_back(aviso(semLayout, true));
        return;
    }
    const qint64 id = Id(idLayout);
    if (Numero(ativo) == 0) {
        avisos_.push_back(aviso(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(nomeInativo), true));
        return;
    }
    // Every row of the layout's query, composed before anything is written.
    labels::LayoutEtiqueta layout;
    if (!labels::LerLayoutEtiqueta(db_, id, layout)) {
        avisos_.push_back(aviso(semLayout, true));
        return;
    }
    auto vincular = [&vinculos](sql::Param& p) {
        for (const auto& [nome, valor] : vinculos) {
            if (nome.compare(p.Name(), Qt::CaseInsensitive) != 0)
                continue;
            if (valor.isNull())
                return false;
            if (valor.typeId() == QMetaType::QDate)
                p.SetAsDate(valor.toDate());
            else
                p.SetValue(valor);
            return true;
        }
        return false;
    };
    const QStringList linhas = labels::LinhasLayoutEstacao(db_, layout, vincular);
    if (linhas.isEmpty()) {
        avisos_.push_back(aviso(tr("A caixa foi gravada sem etiqueta: o Layout (%1) não retornou dados para imprimir!")
                                    .arg(text::FloatToStr(id, FormatoEstacao())),
                                false));
        return;
    }
    linhas_ << linhas;
    ++etiquetas_;
}

void EtiquetaCaixa::Escreve(const QString& porta) const
{
    EscreveLinhas(linhas_, porta);
}

void EtiquetaCaixa::EscreveLinhas(const QStringList& linhas, const QString& porta)
{
    if (linhas.isEmpty())
        return;
    labels::EnviarTextoPorta(linhas.join(QStringLiteral("\r\n")), porta);
}

} // namespace quelt::station

#include "screens/station/core/recusas_estoque.h"

#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/unidade_materia_prima.h"

namespace quelt::station {
namespace {

// The marks of these refusals: the reader mark, the station disarmed, the
// label field reset; v_erro is left as it is.
Recusa recusaDialogo(const QString& texto, int tamanho)
{
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Dialogo, texto, tamanho, true, {}, {}};
    r.marcas = MarcasFalha{false, true, false, false};
    r.efeitos = {EfeitoTela::LimpaCampoEtiqueta};
    return r;
}

} // namespace

std::optional<Recusa> RecusasEstoque::Validade(const LoteEntrada& caixa, bool bloqueiaVencida, const QDate& hoje,
                                               bool dentroDePallet)
{
    if (!bloqueiaVencida)
        return std::nullopt;
    const QDate validade = caixa.dataValidade.toDate();
    if (validade.isValid() && hoje <= validade)
        return std::nullopt;
    const QString data = validade.isValid() ? validade.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    return recusaDialogo(
        dentroDePallet
            ? tr("Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!").arg(data)
            : tr("Operação não permitida! Produto com data validade vencida (%1)! Verifique!").arg(data),
        20);
}

std::optional<Recusa> RecusasEstoque::Bloqueio(const LoteEntrada& caixa, const std::optional<BloqueioLote>& historico,
                                               bool dentroDePallet)
{
    if (caixa.bloqueado != 1)
        return std::nullopt;
    return recusaDialogo(TextoBloqueio(historico, dentroDePallet), 20);
}

std::optional<Recusa> RecusasEstoque::AlmoxarifadoDevolucao(const LoteEntrada& caixa,
                                                            const station::AlmoxarifadoDevolucao& devolucao)
{
    if (caixa.codigoAlmoxarifado == 0 || devolucao.codigo == 0 || caixa.codigoAlmoxarifado != devolucao.codigo ||
        devolucao.devolucao != 1)
        return std::nullopt;
    const QChar aspas(QLatin1Char('"'));
    return recusaDialogo(tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: %1.\r É Necessário "
                            "Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de "
                            "Produção!")
                             .arg(aspas + devolucao.descricao + aspas),
                         18);
}

} // namespace quelt::station

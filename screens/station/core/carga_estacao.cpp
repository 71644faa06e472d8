/*
 * Fills the station's state from three sources: the list's current rows, a configuration query and
 * the company's parameters. The orders are opened and positioned first, then the state is reset
 * and loaded. Values in the state that are not assigned here keep what they held.
 */
#include "screens/station/core/carga_estacao.h"

#include "platform/sql/query.h"
#include "screens/station/core/confirmacao_queries.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

void CarregaEstacao(DadosEstacao& dados, ContextoLista& lista, EstadoEstacao& estado)
{
    const qint64 empresa = Id(lista.Linha(QStringLiteral("CODIGO_EMPRESA")));
    const qint64 controlaTerminal = qint64(Numero(lista.Parametro(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))));
    const bool etapas = Numero(lista.Linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))) == 1;
    // The process id narrows the call only for a line with POSSUI_ETAPAS_PRODUCAO equal to 1;
    // otherwise 0 is passed.
    dados.AbreOrdemProducao(Id(lista.Linha(QStringLiteral("ID_LINHA_PRODUCAO"))), lista.Data(), lista.NomeTerminal(),
                            controlaTerminal, etapas ? lista.IdProcesso() : 0);
    const qint64 ordem = Id(lista.Ordem(QStringLiteral("ID_ORDEM_PRODUCAO")));
    // Positioning needs the orders opened just above.
    dados.Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);

    estado.ValidandoPallet = false;
    estado.vLendoPallet = false;
    estado.codigoProdutoOld = 0;
    // The configuration on the station's own connection (the screenless
    // station has no other).
    sql::Query configuracao(dados.DB());
    configuracao.SetSQL(ConfirmacaoQueries::ConfiguracaoEstacao());
    configuracao.Open();
    estado.versaoControleEstoque = int(ValorNumero(configuracao, QStringLiteral("VERSAO_CONTROLE_ESTOQUE")));
    estado.utiliza_rendimento = int(ValorNumero(configuracao, QStringLiteral("UTILIZA_RENDIMENTO")));
    const QVariant imprimeQuarteio = Valor(configuracao, QStringLiteral("IMPRIMIR_ETQ_QUARTEIO"));
    // A null setting counts as on: null and 1 give true, 0 gives false.
    estado.ProcessoEtiqueta = imprimeQuarteio.isNull() || Numero(imprimeQuarteio) != 0;
    estado.Usuario_conectado = ValorTexto(configuracao, QStringLiteral("USUARIO"));
    dados.AbreParametros(empresa);
    // Q_Parametros is read only after AbreParametros has run for this company.
    estado.exigeMateriaPrimaOP = int(ValorNumero(*dados.Q_Parametros, QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP")));
    estado.utiliza_controle_producao = int(ValorNumero(*dados.Q_Parametros, QStringLiteral("UTILIZA_CONTROLE_PRODUCAO")));
    // While this is false, the next confirmed box also marks the order as in production.
    estado.AtualizouOrdem = false;
    estado.numero_carcaca = dados.NumeroPesagem(ordem);
    const QString numeroLote = Texto(lista.Ordem(QStringLiteral("NUMERO_LOTE")));
    // A lot number of "0" is treated like an empty one, and neither touches id_parametro_lote.
    if (!numeroLote.isEmpty() && numeroLote != QLatin1String("0"))
        estado.id_parametro_lote = Id(lista.Ordem(QStringLiteral("ID_PARAMETRO_LOTE")));
    estado.habilitadoUE = dados.HabilitadoUE(empresa);
    estado.nomeTerminal = lista.NomeTerminal();
}

} // namespace quelt::station

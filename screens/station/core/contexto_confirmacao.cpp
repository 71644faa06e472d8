/*
 * Takes a copy of the values a confirmation depends on, gathered from two sources: the list's
 * order, line and parameter rows through ContextoLista, and the company row of the station's
 * Q_Parametros. The result is a plain struct returned by value, so moving the list to another
 * order afterwards does not change a context already taken. Call it when the confirmation starts,
 * with both sources already positioned on the right rows.
 */
#include "screens/station/core/contexto_confirmacao.h"

#include "platform/sql/query.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
ContextoConfirmacao LeContextoConfirmacao(const ContextoLista& lista, const DadosEstacao& dados)
{
    auto ordem = [&](const char* campo) { return lista.Ordem(QLatin1String(campo)); };
    auto linha = [&](const char* campo) { return lista.Linha(QLatin1String(campo)); };
    // Company parameters come from the station's own dataset, which is dereferenced here and so
    // must exist before the call. They are not the rows behind lista.Parametro, used below for the
    // list's own parameters.
    auto parametro = [&](const char* campo) { return Valor(*dados.Q_Parametros, QLatin1String(campo)); };

    ContextoConfirmacao c;
    c.idOrdemLista = Id(ordem("ID_ORDEM_PRODUCAO"));
    c.idTabelaPcpLista = Id(ordem("ID_TABELA_PCP"));
    c.origem = Texto(ordem("ORIGEM"));
    c.operacao = Texto(ordem("OPERACAO"));
    c.formaMovimentacaoOrdem = Texto(ordem("FORMA_MOVIMENTACAO"));
    c.idFamilia = Id(ordem("ID_FAMILIA"));
    c.descFamilia = Texto(ordem("DESC_FAMILIA"));
    const QDate dataAbate = Data(ordem("DATA_ABATE"));
    // Stores either a real date or an empty QVariant: one wrapping an invalid QDate would still
    // answer isValid() with true.
    c.dataAbateOrdem = dataAbate.isValid() ? QVariant(dataAbate) : QVariant();
    c.loteAbateEtiqueta = int(Numero(ordem("LOTE_ABATE_ETIQUETA")));

    c.idLinhaProducao = Id(linha("ID_LINHA_PRODUCAO"));
    c.codigoEmpresa = Id(linha("CODIGO_EMPRESA"));
    c.codigoAlmoxarifadoProducao = Id(linha("CODIGO_ALMOXARIFADO_PRODUCAO"));
    c.idEnderecoAlmoxarifadoLinha = Id(linha("ID_ENDERECO_ALMOXARIFADO"));
    c.localizaOpSaidProdCodbarra = int(Numero(linha("LOCALIZA_OP_SAID_PROD_CODBARRA")));
    // The layout and its active flag stay as QVariant so that a null remains distinct from zero.
    c.idLayoutLinha = linha("ID_LAYOUT_ETQ_ENTRADA_DESOSSA");
    c.etiquetaAtivaLinha = linha("ETIQUETA_ATIVA");
    c.descricaoEtiquetaLinha = Texto(linha("DESCRICAO_ETIQUETA"));

    c.dataProducao = lista.Data();
    c.parametroBalanca = lista.ParametroBalancaCarregado();
    c.usandoLocalProducao = lista.UsandoLocalProducao();
    c.localProducao = lista.LocalProducao();
    c.controlaProducaoTerminal = Numero(lista.Parametro(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))) == 1;
    c.nomeTerminalLista = lista.NomeTerminal();
    c.reclassificaProdutos = int(Numero(lista.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))));

    c.limitePesoMinimo = Numero(parametro("LIMITE_PESO_MINIMO"));
    c.limitePesoMaximo = Numero(parametro("LIMITE_PESO_MAXIMO"));
    c.utilizaQuebraFrioDesossa = int(Numero(parametro("UTILIZA_QUEBRA_FRIO_DESOSSA")));
    c.exigeProdutoMateriaPrimaOP = int(Numero(parametro("EXIGE_PRODUTO_MATERIA_PRIMA_OP")));
    c.dataAbateMercadoDestino = int(Numero(parametro("DATA_ABATE_MERCADO_DESTINO")));
    c.pecasMaximaGancheira = int(Numero(parametro("PECAS_MAXIMA_GANCHEIRA")));
    c.horaInicioDia = Texto(parametro("HORA_INICIO_DIA"));
    c.tipoMovQuarteioEntrada = Texto(parametro("TIPO_MOV_QUARTEIO_ENTRADA"));
    c.especieRelacionadaQuarteio = Texto(parametro("ESPECIE_RELACIONADA_QUARTEIO"));
    c.utilizaControleProducao = int(Numero(parametro("UTILIZA_CONTROLE_PRODUCAO")));
    // tipoLeitor, protocoloCapturaPeso and portaImpressora still hold their defaults (empty, 0,
    // empty) at this point.
    return c;
}

} // namespace quelt::station

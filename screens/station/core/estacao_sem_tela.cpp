#include "screens/station/core/estacao_sem_tela.h"

#include "platform/sql/query.h"
#include "screens/station/core/confirmacao_queries.h"
#include "screens/station/core/contexto_lista_ordem.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

EstacaoSemTela::EstacaoSemTela(sql::Database& db, double idOrdemProducao, const QString& nomeTerminal,
                               const QString& portaImpressora)
    : db_(db),
      lista_(std::make_unique<ContextoListaOrdem>(db, idOrdemProducao, nomeTerminal)),
      dados_(std::make_unique<DadosEstacao>(db)),
      dadosConfirmacao_(std::make_unique<DadosConfirmacao>(db)),
      tela_(estado_),
      idOrdemProducao_(idOrdemProducao)
{
    sql::Query configuracao(db);
    configuracao.SetSQL(ConfirmacaoQueries::ConfiguracaoEstacao());
    configuracao.Open();
    estado_.versaoControleEstoque = int(ValorNumero(configuracao, QStringLiteral("VERSAO_CONTROLE_ESTOQUE")));
    estado_.utiliza_rendimento = int(ValorNumero(configuracao, QStringLiteral("UTILIZA_RENDIMENTO")));
    estado_.Usuario_conectado = ValorTexto(configuracao, QStringLiteral("USUARIO"));
    estado_.nomeTerminal = nomeTerminal;
    dados_->AbreParametros(Numero(lista_->Linha(QStringLiteral("CODIGO_EMPRESA"))));
    estado_.habilitadoUE = dados_->HabilitadoUE(Numero(lista_->Linha(QStringLiteral("CODIGO_EMPRESA"))));
    estado_.id_parametro_lote = Numero(lista_->Ordem(QStringLiteral("ID_PARAMETRO_LOTE")));
    estado_.vFormaMovimentacao = Texto(lista_->Ordem(QStringLiteral("FORMA_MOVIMENTACAO")));
    estado_.numero_carcaca = dadosConfirmacao_->NumeroPesagem(idOrdemProducao);
    idTabelaPcp_ = Numero(lista_->Ordem(QStringLiteral("ID_TABELA_PCP")));
    codigoProduto_ = Texto(lista_->Ordem(QStringLiteral("CODIGO_PRODUTO")));

    const double empresa = Numero(lista_->Linha(QStringLiteral("CODIGO_EMPRESA")));
    dados_->AbreEspecie(empresa, estado_.Usuario_conectado, Numero(lista_->Ordem(QStringLiteral("ID_FAMILIA"))),
                        Texto(lista_->Ordem(QStringLiteral("ORIGEM"))));
    dados_->AbreTipificacaoEQualidade();
    idEspecie_ = ValorNumero(*dados_->Q_Especie, QStringLiteral("ID_ESPECIE_GADO"));
    idTipificacao_ = ValorNumero(*dados_->Q_SiglaTipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"));
    idQualidade_ = ValorNumero(*dados_->Q_QualidadeCarcaca, QStringLiteral("ID_QUALIDADE_CARCACA"));

    contexto_ = LeContextoConfirmacao(*lista_, *dados_);
    contexto_.tipoLeitor = QStringLiteral("S");
    contexto_.portaImpressora = portaImpressora;
}

EstacaoSemTela::~EstacaoSemTela() = default;

SaidaConfirmacao EstacaoSemTela::ConfirmaBalanca(Gramas peso)
{
    InstantaneoPesagem caixa;
    caixa.modo = 0;
    caixa.formaEntrada = ValorModo(0);
    caixa.idOrdemProducao = idOrdemProducao_;
    caixa.idTabelaPcp = idTabelaPcp_;
    caixa.codigoProduto = codigoProduto_;
    caixa.peso = peso;
    caixa.unidades = 1;
    caixa.idParametroLote = estado_.id_parametro_lote;
    caixa.numeroCarcaca = estado_.numero_carcaca;
    caixa.novaPesagem = true;
    caixa.especieVisivel = contexto_.origem != QLatin1String("I");
    caixa.idEspecie = idEspecie_;
    caixa.idTipificacao = idTipificacao_;
    caixa.idQualidade = idQualidade_;
    caixa.idEnderecoAlmoxarifado = contexto_.idEnderecoAlmoxarifadoLinha;
    caixa.numeroLote = Texto(lista_->Ordem(QStringLiteral("NUMERO_LOTE")));
    if (contexto_.exigeProdutoMateriaPrimaOP == 1 || estado_.versaoControleEstoque == 2) {
        FiltroTotais filtro;
        filtro.codigoProduto = filtro.codigoProdutoPrincipal = codigoProduto_;
        filtro.origem = contexto_.origem;
        const Totais totais = dados_->AbreTotais(idTabelaPcp_, lista_->Data(), contexto_.origem, filtro);
        caixa.restantes = totais.Restantes();
        caixa.qtdeRestanteProduto = totais.QtdeRestanteProduto();
    }
    estado_.pesagem.Peso_Gravar = peso;
    estado_.pesagem.Nova_Pesagem = true;
    Confirmacao confirmacao(*dadosConfirmacao_, estado_, contexto_, tela_);
    return confirmacao.Confirma(caixa);
}

} // namespace quelt::station

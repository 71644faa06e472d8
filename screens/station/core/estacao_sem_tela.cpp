/*
 * Runs the station's confirmation and code reading against plain fields instead of controls. The
 * constructor loads the station and gives the code reader this object as its station. A box on the
 * scale goes from ConfirmaBalanca straight to a Confirmacao; a label goes from LeEtiqueta to
 * LeituraCodigo, which works through the overrides here, and ConfirmaUnidade leaves its outcome in
 * ultima_. Both paths share estado_, and Instantaneo combines it with the fields into the box to
 * confirm.
 */
#include "screens/station/core/estacao_sem_tela.h"

#include "platform/sql/query.h"
#include "screens/station/core/carga_estacao.h"
#include "screens/station/core/contexto_lista_ordem.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/entrada_produto.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

EstacaoSemTela::EstacaoSemTela(sql::Database& db, qint64 idOrdemProducao, const QString& nomeTerminal,
                               const QString& portaImpressora)
    : db_(db),
      lista_(std::make_unique<ContextoListaOrdem>(db, idOrdemProducao, nomeTerminal)),
      dados_(std::make_unique<DadosEstacao>(db)),
      dadosConfirmacao_(std::make_unique<DadosConfirmacao>(db)),
      dadosLeitura_(std::make_unique<DadosLeitura>(db)),
      tela_(estado_)
{
    CarregaEstacao(*dados_, *lista_, estado_);
    estado_.nomeTerminal = nomeTerminal;
    estado_.vFormaMovimentacao = Texto(lista_->Ordem(QStringLiteral("FORMA_MOVIMENTACAO")));
    produto_ = Texto(lista_->Ordem(QStringLiteral("CODIGO_PRODUTO")));

    const qint64 empresa = Id(lista_->Linha(QStringLiteral("CODIGO_EMPRESA")));
    dados_->AbreEspecie(empresa, estado_.Usuario_conectado, Id(lista_->Ordem(QStringLiteral("ID_FAMILIA"))),
                        Texto(lista_->Ordem(QStringLiteral("ORIGEM"))));
    dados_->AbreTipificacaoEQualidade();
    // These ids come from the queries opened just above, so the opening calls must stay ahead of
    // them.
    idEspecie_ = ValorId(*dados_->Q_Especie, QStringLiteral("ID_ESPECIE_GADO"));
    idTipificacao_ = ValorId(*dados_->Q_SiglaTipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"));
    idQualidade_ = ValorId(*dados_->Q_QualidadeCarcaca, QStringLiteral("ID_QUALIDADE_CARCACA"));

    contexto_ = LeContextoConfirmacao(*lista_, *dados_);
    contexto_.tipoLeitor = QStringLiteral("S");
    contexto_.portaImpressora = portaImpressora;
    leitura_ = std::make_unique<LeituraCodigo>(*dados_, *dadosConfirmacao_, *dadosLeitura_, *lista_, estado_, *this);
}

EstacaoSemTela::~EstacaoSemTela() = default;

qint64 EstacaoSemTela::OrdemAtual() const
{
    return ValorId(*dados_->Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"));
}

int EstacaoSemTela::PecasMaximasGancheira() const
{
    // The parameter is cut to a whole number and raised to at least 1, so 0 or a negative value
    // still allows one piece.
    return std::max(1, int(ValorNumero(*dados_->Q_Parametros, QStringLiteral("PECAS_MAXIMA_GANCHEIRA"))));
}

InstantaneoPesagem EstacaoSemTela::Instantaneo() const
{
    InstantaneoPesagem caixa;
    caixa.modo = modo_;
    caixa.formaEntrada = ValorModo(modo_);
    caixa.idOrdemProducao = OrdemAtual();
    caixa.idTabelaPcp = ValorId(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"));
    caixa.codigoProduto = produto_;
    caixa.descricaoProduto = descricao_;
    caixa.peso = peso_;
    // With 4 pieces this gives 4 units on a rack; with 1 it gives 1 unit and no rack. A count of 0
    // still weighs as 1 unit, though pecasGancheira carries the 0.
    caixa.unidades = pecas_ > 1 ? pecas_ : 1;
    caixa.gancheira = pecas_ > 1;
    caixa.pecasGancheira = pecas_;
    caixa.unidade = estado_.unidade;
    caixa.etiqueta = etiqueta_;
    caixa.painelEtiquetaVisivel = ModoLeitor(modo_);
    caixa.idParametroLote = estado_.id_parametro_lote;
    caixa.numeroCarcaca = estado_.numero_carcaca;
    caixa.novaPesagem = estado_.pesagem.Nova_Pesagem;
    caixa.especieVisivel = contexto_.origem != QLatin1String("I");
    caixa.idEspecie = idEspecie_;
    caixa.idTipificacao = idTipificacao_;
    caixa.idQualidade = idQualidade_;
    caixa.idEnderecoAlmoxarifado = contexto_.idEnderecoAlmoxarifadoLinha;
    caixa.numeroLote = Texto(lista_->Ordem(QStringLiteral("NUMERO_LOTE")));
    caixa.listaEtiquetasAberta = !pecasLidas_.empty();
    caixa.etiquetasGancheira = pecasLidas_;
    // The totals are opened again for each snapshot, but only in these two cases; otherwise the
    // remaining amounts keep their defaults. The filter carries both the product entered and the
    // order's own product, which can differ.
    if (contexto_.exigeProdutoMateriaPrimaOP == 1 || estado_.versaoControleEstoque == 2) {
        FiltroTotais filtro;
        filtro.codigoProduto = produto_;
        filtro.codigoProdutoPrincipal = Texto(lista_->Ordem(QStringLiteral("CODIGO_PRODUTO")));
        filtro.origem = contexto_.origem;
        const Totais totais = dados_->AbreTotais(caixa.idTabelaPcp, lista_->Data(), contexto_.origem, filtro);
        caixa.restantes = totais.Restantes();
        caixa.qtdeRestanteProduto = totais.QtdeRestanteProduto();
    }
    return caixa;
}

SaidaConfirmacao EstacaoSemTela::ConfirmaBalanca(Gramas peso)
{
    // Mode, piece count, unit and label are reset so that nothing from an earlier label goes with
    // this box. The mode stays 0 afterwards, so DefineModo has to be called again before labels
    // are read in another mode. The outcome is only returned, not kept in ultima_.
    modo_ = 0;
    pecas_ = 1;
    estado_.unidade = UnidadeLida();
    etiqueta_.clear();
    peso_ = peso;
    estado_.pesagem.Peso_Gravar = peso;
    estado_.pesagem.Nova_Pesagem = true;
    Confirmacao confirmacao(*dadosConfirmacao_, estado_, contexto_, tela_);
    return confirmacao.Confirma(Instantaneo());
}

SaidaLeitura EstacaoSemTela::LeEtiqueta(const QString& codigo)
{
    // Cleared first, so that a code which confirms nothing does not leave the previous unit's
    // outcome in UltimaConfirmacao.
    ultima_ = SaidaConfirmacao();
    // NUL characters go before the trim, since trimmed() stops at one: in "123" followed by a
    // space and a NUL, the space would otherwise remain.
    estado_.unidade.CodBarra = QString(codigo).remove(QChar(0)).trimmed();
    etiqueta_ = estado_.unidade.CodBarra;
    // Without the weight panel (the reader mode) the unit read is taken with
    // its own weight at once.
    estado_.pesagem.Nova_Pesagem = modo_ == 2;
    const SaidaLeitura saida = leitura_->Le(estado_.unidade.CodBarra);
    // A lost connection reaches the caller as the original exception, not as an ordinary reading
    // result.
    if (saida.conexaoPerdida)
        std::rethrow_exception(saida.conexaoPerdida);
    return saida;
}

SaidaConfirmacao EstacaoSemTela::ConfirmaPeso(Gramas peso)
{
    peso_ = peso;
    estado_.pesagem.Peso_Gravar = peso;
    estado_.pesagem.Nova_Pesagem = true;
    ConfirmaUnidade();
    return ultima_;
}

ResultadoConfirmacao EstacaoSemTela::ConfirmaUnidade()
{
    // After EncerraEntrada each call ends here, with ultima_ and estado_ unchanged.
    if (encerrada_)
        return ResultadoConfirmacao::Ignorada;
    // The snapshot must be taken before estado_.unidade is cleared: it holds the copy of the unit
    // that is confirmed, and its label code is needed again after recording.
    const InstantaneoPesagem caixa = Instantaneo();
    estado_.unidade = UnidadeLida();
    Confirmacao confirmacao(*dadosConfirmacao_, estado_, contexto_, tela_);
    confirmacao.etiquetasAdiadas = leitura_->EtiquetasDoGrupo();
    // Through these two hooks the confirmation passes rail pallets and pallets grouped by lot back
    // to the code reader, so they have to be set before Confirma runs.
    confirmacao.ConfirmaPalletTendal = [this](const QString& etiqueta, Gramas peso) {
        leitura_->ConfirmaPalletTendal(etiqueta, peso);
    };
    confirmacao.ConfirmaPalletAgrupadoPorLote = [this](const QString& etiqueta, Gramas peso) {
        leitura_->ConfirmaPalletAgrupadoPorLote(etiqueta, peso);
    };
    ultima_ = confirmacao.Confirma(caixa);
    // A recorded unit empties the group and readies the next weighing. A Pallet result leaves the
    // state as it is, and any other result disarms the station while keeping the pieces read so
    // far.
    if (ultima_.resultado == ResultadoConfirmacao::Gravada) {
        pecasLidas_.clear();
        estado_.LeuEtiquetaRastreabilidade = false;
        estado_.vUltimoCodigoBarraConfirmado = caixa.unidade.CodBarra;
        estado_.pesagem.Peso_Gravar = Gramas();
        // Typed or stored weights take the next unit at once; the scale
        // waits for its next box.
        estado_.pesagem.Nova_Pesagem = modo_ == 1 || modo_ == 2;
    } else if (ultima_.resultado != ResultadoConfirmacao::Pallet) {
        Desarma();
    }
    if (ultima_.conexaoPerdida)
        std::rethrow_exception(ultima_.conexaoPerdida);
    return ultima_.resultado;
}

void EstacaoSemTela::Aplica(EfeitoTela efeito)
{
    // The label is a field of this class, so these two effects clear it here; every effect is
    // still passed on to tela_.
    if (efeito == EfeitoTela::ReiniciaEntrada || efeito == EfeitoTela::LimpaCampoEtiqueta)
        etiqueta_.clear();
    tela_.Aplica(efeito);
}

bool EstacaoSemTela::EntraProduto(const QString& codigo)
{
    const QString texto = codigo.trimmed();
    // An empty code or "0" is not looked up: the current product stays, and the answer repeats
    // whether the last check left v_erro set.
    if (texto.isEmpty() || texto == QLatin1String("0"))
        return !estado_.v_erro;
    // Stored before the decision, so a refused code remains the current product.
    produto_ = texto;
    EntradaProduto entrada(*dados_, *lista_, estado_);
    const EscolhaProduto e = entrada.Escolhe(texto);
    if (!e.Admitido()) {
        tela_.Exibe(MensagemEstacao{FormaMensagem::Dialogo, e.mensagem, 20, false, {}, {}});
        Desarma();
        return false;
    }
    descricao_ = e.descricao;
    if (estado_.versaoControleEstoque == 2 && e.comLinhas) {
        // The order's flags for this product choose the entry mode, replacing whatever DefineModo
        // set. This has to follow Escolhe, which may have moved Q_OrdemProducao and has just
        // stored the movement kind used here.
        const auto [ignoraLeitura, ignoraConferencia] =
            dados_->FlagsOrdem(ValorId(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")), texto);
        modo_ = ModoDasFlags(ignoraLeitura, ignoraConferencia, estado_.vFormaMovimentacao).modo;
    }
    return true;
}

void EstacaoSemTela::MostraProduto(const QString& codigo, const QString& descricao)
{
    produto_ = codigo.trimmed();
    descricao_ = descricao;
}

void EstacaoSemTela::MostraPeso(const QString& peso)
{
    // Text that does not parse as a weight leaves the previous weight in place.
    if (const auto p = Gramas::DeTexto(peso))
        peso_ = *p;
}

void EstacaoSemTela::MostraOrdem()
{
    // The checks read the order being weighed.
    const QString porta = contexto_.portaImpressora;
    // The assignment replaces the whole context, so the printer port is saved before it and put
    // back, and the reader type is set again.
    contexto_ = LeContextoConfirmacao(*lista_, *dados_);
    contexto_.tipoLeitor = QStringLiteral("S");
    contexto_.portaImpressora = porta;
}

void EstacaoSemTela::FixaClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade)
{
    idEspecie_ = especie;
    idTipificacao_ = tipificacao;
    idQualidade_ = qualidade;
}

void EstacaoSemTela::AbrePesagem()
{
    // The scale is read when ConfirmaPeso brings the weight.
    estado_.pesagem.Pesando = true;
}

void EstacaoSemTela::EncerraEntrada()
{
    encerrada_ = true;
}

void EstacaoSemTela::MostraFimGrupo(bool gravado)
{
    etiqueta_.clear();
    // A recorded group keeps its weight readable; one that was not recorded goes back to zero.
    if (!gravado)
        peso_ = Gramas();
}

void EstacaoSemTela::Desarma()
{
    // Only the shared state is reset; peso_, etiqueta_ and pecasLidas_ keep their values.
    estado_.pesagem.Nova_Pesagem = false;
    estado_.pesagem.Pesando = false;
    estado_.unidade = UnidadeLida();
}

bool EstacaoSemTela::PecaLida(const QString& codigo) const
{
    // Looks for an exact match among the pieces of the current group only, since recording a unit
    // or LiberaPecasLidas empties the list.
    for (const EtiquetaGancheira& p : pecasLidas_)
        if (p.codbarEtiqueta == codigo)
            return true;
    return false;
}

} // namespace quelt::station

#include "screens/station/core/confirmacao.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <exception>
#include <optional>

#include "labels/consulta_layout.h"
#include "labels/label_messages.h"
#include "platform/core/app_error.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/text/format_float.h"
#include "screens/station/core/chave_operacao.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/etiqueta_caixa.h"
#include "screens/station/core/formato_estacao.h"
#include "screens/station/core/gravacao_grupo.h"
#include "screens/station/core/gravacao_pesagem.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/validacao.h"

namespace quelt::station {
namespace {

QString peso(double quilos)
{
    return text::FormatFloat(QStringLiteral("##,##0.00"), quilos, FormatoEstacao());
}

// How the write phase ended, before anything is shown.
struct FimEscrita {
    enum class Tipo { Gravada, Recusada, Abortada, Erro } tipo = Tipo::Gravada;
    ResultadoGravacao gravacao;
    std::vector<Recusa> avisos;
    int etiquetas = 0;
    bool etiquetasEscritas = false;
    QStringList linhas;
    QString erro;
    bool incerto = false;
};

} // namespace

Confirmacao::Confirmacao(DadosConfirmacao& dados, EstadoEstacao& estado, const ContextoConfirmacao& contexto,
                         TelaEstacao& tela)
    : dados_(dados), estado_(estado), contexto_(contexto), tela_(tela)
{
}

SaidaConfirmacao Confirmacao::Confirma(const InstantaneoPesagem& caixa)
{
    SaidaConfirmacao saida;
    const int modo = caixa.modo;
    const bool leitor = ModoLeitor(modo);
    const CondicoesEstacao condicoes{modo, caixa.digitacaoEtiqueta, contexto_.tipoLeitor};
    // Only the label read in a reader mode is this box's raw material: in
    // the scale and manual modes nothing is consumed but a new quarter's unit.
    UnidadeLida unidade = leitor ? caixa.unidade : UnidadeLida();
    // This confirmation's failures are its own, not an earlier one's.
    estado_.v_erro = false;

    auto recusa = [&](const Recusa& r) {
        // A refused box is given up, and its key with it.
        estado_.chaveOperacao = QUuid();
        AplicaRecusa(r, tela_, estado_, condicoes);
        saida.resultado = ResultadoConfirmacao::Recusada;
        return saida;
    };
    auto dialogo = [](const QString& texto, int tamanho, bool som, MarcasFalha marcas,
                      std::vector<EfeitoTela> efeitos = {}) {
        Recusa r;
        r.mensagem = MensagemEstacao{FormaMensagem::Dialogo, texto, tamanho, som, {}, {}};
        r.marcas = marcas;
        r.efeitos = std::move(efeitos);
        return r;
    };
    const MarcasFalha marcas = MarcasConfirmacao();
    const MarcasFalha usb{true, true, false, false};

    // A commit of the box in hand went with its connection and no session
    // could say yet whether it was kept: asked now, before anything is
    // checked or written again (a lost server still raises here).
    if (estado_.chaveEmDuvida) {
        const SituacaoChave situacao = ConsultaChaveOperacao(dados_.DB(), estado_.chaveOperacao);
        estado_.chaveEmDuvida = false;
        if (situacao == SituacaoChave::Registrada) {
            saida.chave = estado_.chaveOperacao;
            estado_.chaveOperacao = QUuid();
            saida.resultado = ResultadoConfirmacao::Gravada;
            estado_.numero_carcaca = dados_.NumeroPesagem(caixa.idOrdemProducao);
            tela_.Aplica(EfeitoTela::PesoConfirmado);
            return saida;
        }
    }

    const FatosConfirmacao fatos = dados_.LeFatos(caixa.codigoProduto, caixa.idOrdemProducao, caixa.idTabelaPcp,
                                                  contexto_.idTabelaPcpLista, contexto_.idFamilia, caixa.unidades);
    Validacao validacao(dados_, estado_, unidade, contexto_, condicoes, caixa.idOrdemProducao, tela_);

    // The product must be one the box's reception brought.
    if (!validacao.ValidaProdutoRecepcao(fatos)) {
        saida.resultado = ResultadoConfirmacao::Recusada;
        return saida;
    }
    // Recording is allowed from here on.
    estado_.PermiteGravar = true;
    // The product must belong to the order's family.
    if (!validacao.ValidaFamiliaProduto(caixa.codigoProduto, fatos)) {
        AplicaMarcas(usb, estado_, condicoes);
        saida.resultado = ResultadoConfirmacao::Recusada;
        return saida;
    }
    // The order still open.
    if (contexto_.idTabelaPcpLista != 0 && fatos.situacaoTabela == QLatin1String("C"))
        return recusa(dialogo(tr("Operação não Permitida! Ordem de Produção já conclúida! "), 27, true, marcas));
    // The label is read first.
    if ((caixa.etiquetaPodeFocar || !estado_.leitor_usb) && caixa.etiqueta.trimmed().isEmpty() &&
        caixa.painelEtiquetaVisivel)
        return recusa(dialogo(tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "),
                              27, true, marcas));
    // A hanging-rail pallet.
    if (estado_.vLendoPalletTendal) {
        if (ConfirmaPalletTendal)
            ConfirmaPalletTendal(caixa.etiqueta, caixa.peso);
        saida.resultado = ResultadoConfirmacao::Pallet;
        return saida;
    }
    // The pieces of a hook rack read label by label are weighed together
    // only once each of them has its label.
    if (caixa.listaEtiquetasAberta && caixa.gancheira &&
        int(caixa.etiquetasGancheira.size()) < caixa.pecasGancheira)
        return recusa(dialogo(tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!\rCancele a "
                                 "operação ou complete a leitura!")
                                  .arg(caixa.etiquetasGancheira.size())
                                  .arg(caixa.pecasGancheira),
                              20, true, usb));
    // A traceability label in the reader-and-scale mode.
    if (!estado_.LeuEtiquetaRastreabilidade && !estado_.LeuProdutoCompostoBalanca &&
        !estado_.vLendoPalletAgrupadoPorLote && modo == 3 && contexto_.utilizaQuebraFrioDesossa == 0)
        return recusa(dialogo(tr("É necessário informar o codigo de barras de rastreabilidade para a forma entrada "
                                 "Leitor/Balança!"),
                              27, true, usb));
    // A third party's label with a composite product needs the reader-and-scale mode.
    if (estado_.LeuProdutoCompostoBalanca && modo != 3)
        return recusa(dialogo(tr("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro "
                                 "com produto composto!"),
                              27, true, marcas));
    // A product is required.
    if (caixa.codigoProduto.trimmed().isEmpty())
        return recusa(dialogo(tr("É necessário informar o produto!"), 27, true, usb));
    // Nothing happens while confirming is disabled.
    if (!caixa.confirmaHabilitado) {
        saida.resultado = ResultadoConfirmacao::Ignorada;
        return saida;
    }
    // The entry mode must be one of the four.
    if (modo < 0 || modo > 3)
        return recusa(dialogo(tr("Informe a \"Forma de Entrada\" para continuar !"), 20, true,
                              MarcasFalha{true, false, false, false}));
    // The destination's requirements for the side read.
    if (leitor) {
        if (!validacao.ValidaExigenciasDestino(QString::number(unidade.banda))) {
            estado_.v_erro = true;
            saida.resultado = ResultadoConfirmacao::Recusada;
            return saida;
        }
        if (!validacao.ValidaDataAbateLote()) {
            estado_.v_erro = true;
            saida.resultado = ResultadoConfirmacao::Recusada;
            return saida;
        }
    }
    // A new message, and the box weight typed when it is valid.
    estado_.Mensagem.clear();
    const Gramas pesoCaixa = caixa.pesoDigitadoValido ? caixa.peso : Gramas();
    const int unidades = caixa.unidades;
    // The pieces left to weigh.
    const bool industrializado = contexto_.origem == QLatin1String("I");
    if (((unidades > caixa.qtdeRestanteProduto && !industrializado) || (caixa.restantes <= 0 && industrializado)) &&
        (contexto_.exigeProdutoMateriaPrimaOP == 1 || estado_.versaoControleEstoque == 2)) {
        std::vector<EfeitoTela> efeitos;
        if (estado_.lendo_gancheira) {
            estado_.erroEtqGancheira = true;
            efeitos.push_back(EfeitoTela::LimpaCampoEtiqueta);
        }
        estado_.pesagem.Pesando = false;
        return recusa(dialogo(tr("Operação não Permitida! Quantidade de peças esgotada! "), 27, false,
                              MarcasFalha{true, false, true, false}, efeitos));
    }
    // A pallet grouped by lot.
    if (estado_.vLendoPalletAgrupadoPorLote) {
        if (ConfirmaPalletAgrupadoPorLote)
            ConfirmaPalletAgrupadoPorLote(caixa.etiqueta, pesoCaixa);
        saida.resultado = ResultadoConfirmacao::Pallet;
        return saida;
    }
    // The average weight of a unit; the scale's pair of readings starts again when no scale file is used.
    const Gramas media = MediaTruncada(pesoCaixa, unidades);
    if (contexto_.parametroBalanca && estado_.arquivo_balanca.isEmpty())
        estado_.pesagem.par.Reseta();
    // Yield control: a lot the user may use.
    if (estado_.utiliza_rendimento == 1 && contexto_.origem != QLatin1String("T")) {
        const QString log = TextoLogPesagem(0, estado_.numero_carcaca, media);
        auto semLote = [&](const QString& texto, int tamanho) {
            Recusa r;
            r.mensagem = MensagemEstacao{FormaMensagem::Registrada, texto, tamanho, true, {}, log};
            r.marcas = marcas;
            r.efeitos = {EfeitoTela::FechaPesagem, EfeitoTela::FocaLote};
            return recusa(r);
        };
        if (caixa.numeroLote.trimmed().isEmpty())
            return semLote(tr("É necessário informar o Lote!!!"), 20);
        if (!dados_.LotePermitido(contexto_.codigoEmpresa, caixa.idEspecie, caixa.idParametroLote, contexto_.idFamilia,
                                  estado_.utiliza_rendimento))
            return semLote(tr("Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de "
                              "Lote!!!"),
                           12);
        if (modo != 2 && unidade.loteEntrada)
            unidade.loteEntrada = dados_.LeLoteEntrada(contexto_.codigoEmpresa, unidade.loteEntrada->numeroCaixa);
    }
    // The product's reference weight and its limits.
    estado_.PesoMedioProduto = fatos.pesoBruto;
    estado_.PesoMinimo = PesoMinimo(fatos.pesoBruto, contexto_);
    estado_.PesoMinimoBalanca = estado_.PesoMinimo;
    // The weight range, for a weight read from the scale.
    const std::optional<QString> foraDaFaixa = TextoForaDaFaixa(media, fatos.pesoBruto, contexto_);
    if (ModoBalanca(modo) && !(caixa.gancheira && caixa.pecasGancheira != 1) && foraDaFaixa) {
        tela_.Aplica(EfeitoTela::FechaPesagem);
        estado_.Mensagem = TextoLogPesoInvalido(fatos.idPesagemDesossa, estado_.numero_carcaca, media);
        tela_.Exibe(MensagemEstacao{FormaMensagem::Registrada, *foraDaFaixa, 16, true, {}, estado_.Mensagem});
        AplicaMarcas(usb, estado_, condicoes);
        estado_.PermiteGravar = !estado_.Cancelou;
    } else {
        estado_.PermiteGravar = true;
    }
    // Go or no-go.
    if (!(caixa.novaPesagem || caixa.pesagemManual) || !estado_.PermiteGravar || media <= Gramas(0)) {
        estado_.numero_carcaca = dados_.NumeroPesagem(caixa.idOrdemProducao);
        saida.resultado = ResultadoConfirmacao::NaoGravada;
        return saida;
    }

    // The write phase: every unit, then the labels, then the commit.
    estado_.pesagem.InicioConfirmacao(pesoCaixa);
    FimEscrita fim;
    bool commitEmCurso = false;
    bool marcouOrdem = false;
    // The box's own transaction (not a savepoint of a group's): its commit
    // is the one whose answer a lost connection can take away.
    const bool transacaoPropria = !dados_.DB().InTransaction();
    if (estado_.chaveOperacao.isNull())
        estado_.chaveOperacao = QUuid::createUuid();
    try {
        // The labels' data is read inside the box's one call: the layouts'
        // time limit is set for it, sent with the BEGIN (or savepoint) that
        // travels with the call.
        const bool comEtiquetas = fatos.imprimeEtiquetaDestino == 1 || contexto_.localizaOpSaidProdCodbarra == 1;
        sql::Transaction tx(dados_.DB(),
                            comEtiquetas ? QStringLiteral("SET LOCAL statement_timeout = %1")
                                               .arg(labels::PrazoConsultaLayout().count())
                                         : QString(),
                            sql::Transaction::Begin::WithFirstStatement);
        GravacaoPesagem gravacao(dados_, estado_, contexto_);
        gravacao.AdiaRegistros(true);
        fim.gravacao = gravacao.Grava(caixa, unidade, fatos, unidades);
        if (fim.gravacao.fim == FimGravacao::Recusada) {
            fim.tipo = FimEscrita::Tipo::Recusada;
        } else if (fim.gravacao.fim == FimGravacao::Abortada) {
            fim.tipo = FimEscrita::Tipo::Abortada;
        } else {
            // The order is in production from its first box on, marked
            // with the box so that the mark is undone with it.
            std::optional<qint64> marcaOrdem;
            if (!estado_.AtualizouOrdem)
                marcaOrdem = caixa.idOrdemProducao;
            // The labels, composed in full before any byte goes out.
            EtiquetaCaixa etiqueta(dados_.DB(), contexto_, dados_.LayoutsGuardados());
            if (fatos.imprimeEtiquetaDestino == 1)
                etiqueta.PreparaEtiquetaDestino(fatos, unidade.registroAbate);
            if (contexto_.localizaOpSaidProdCodbarra == 1)
                etiqueta.PreparaEtiquetaLinha(caixa.idOrdemProducao);
            // Every unit's record block, the order's mark and the labels' data in one call.
            QJsonObject resposta;
            try {
                resposta = dados_.GravaCaixa(fim.gravacao.pendentes, fim.gravacao.capote, marcaOrdem, etiqueta.Pedido(),
                                             estado_.chaveOperacao);
            } catch (const sql::SqlError& e) {
                if (e.sqlState() == QLatin1String("57014") && etiqueta.LeNaChamada())  // query_canceled: the time limit
                    throw AppError(labels::TextoPrazoConsultaLayout());
                throw;
            }
            marcouOrdem = marcaOrdem.has_value();
            const QJsonArray numeros = resposta.value(QStringLiteral("numeros")).toArray();
            if (!numeros.isEmpty()) {
                fim.gravacao.ultimoNumero = numeros.last().toDouble();
                estado_.numero_carcaca = fim.gravacao.ultimoNumero + 1;
            }
            fim.gravacao.pendentes.clear();
            etiqueta.Conclui(resposta.value(QStringLiteral("etiquetas")).toArray());
            fim.avisos = etiqueta.Avisos();
            fim.etiquetas = etiqueta.Etiquetas();
            if (etiquetasAdiadas) {
                etiquetasAdiadas->linhas << etiqueta.Linhas();
                etiquetasAdiadas->etiquetas += etiqueta.Etiquetas();
            } else {
                etiqueta.Escreve(contexto_.portaImpressora);
                fim.etiquetasEscritas = etiqueta.Etiquetas() > 0;
                fim.linhas = etiqueta.Linhas();
            }
            commitEmCurso = true;
            tx.Commit();
            if (marcouOrdem)
                estado_.AtualizouOrdem = true;
        }
    } catch (const sql::ConnectionError& e) {
        fim.tipo = FimEscrita::Tipo::Erro;
        fim.erro = labels::TextoDoErro(e);
        // Lost while committing, the box may have been kept or not.
        fim.incerto = commitEmCurso && transacaoPropria;
        saida.conexaoPerdida = std::current_exception();
    } catch (const std::exception& e) {
        fim.tipo = FimEscrita::Tipo::Erro;
        fim.erro = labels::TextoDoErro(e);
    }
    // The commit's answer went with the connection: the new session says
    // whether the box's key was recorded. Recorded, the box and its labels
    // stand; not recorded, the box is still in hand for F5. While no server
    // answers, the question waits for the next F5.
    bool naoGravadaNaQueda = false;
    if (fim.incerto) {
        try {
            if (ConsultaChaveOperacao(dados_.DB(), estado_.chaveOperacao) == SituacaoChave::Registrada) {
                fim.tipo = FimEscrita::Tipo::Gravada;
                if (marcouOrdem)
                    estado_.AtualizouOrdem = true;
            } else {
                naoGravadaNaQueda = true;
            }
            // The outcome is known: the station says it, never the module's
            // message that leaves the operator to check.
            saida.conexaoPerdida = nullptr;
            fim.incerto = false;
        } catch (const sql::ConnectionError&) {
            // No server yet: the loss is told by the module's message below.
            estado_.chaveEmDuvida = true;
        }
    }

    saida.idsPesagem = fim.gravacao.idsPesagem;
    saida.ultimoNumero = fim.gravacao.ultimoNumero;
    // Nothing this box wrote survives anything but a success: the station
    // goes on from the numbers the database holds.
    if (fim.tipo != FimEscrita::Tipo::Gravada && !saida.conexaoPerdida && dados_.DB().Connected() &&
        !dados_.DB().TransactionFailed())
        estado_.numero_carcaca = dados_.NumeroPesagem(caixa.idOrdemProducao);

    switch (fim.tipo) {
    case FimEscrita::Tipo::Gravada:
        saida.resultado = ResultadoConfirmacao::Gravada;
        saida.chave = estado_.chaveOperacao;
        estado_.chaveOperacao = QUuid();
        saida.etiquetas = fim.etiquetas;
        saida.linhasEtiquetas = fim.linhas;
        tela_.Aplica(EfeitoTela::PesoConfirmado);
        for (const Recusa& aviso : fim.avisos)
            AplicaRecusa(aviso, tela_, estado_, condicoes);
        return saida;
    case FimEscrita::Tipo::Recusada:
        saida.recusadaNaEscrita = true;
        return recusa(*fim.gravacao.recusa);
    case FimEscrita::Tipo::Abortada:
        AplicaRecusa(*fim.gravacao.recusa, tela_, estado_, condicoes);
        fim.erro = tr("Operação cancelada");
        break;
    case FimEscrita::Tipo::Erro:
        break;
    }
    // The failure box; the owner of a hook rack's or pallet's
    // transaction learns from the marks that this unit failed. A lost
    // session is told by the module's own message instead, never reworded
    // as a cancelled process.
    AplicaMarcas(MarcasFalha{true, false, false, true}, estado_, condicoes);
    saida.resultado = ResultadoConfirmacao::Falhou;
    saida.desfechoIncerto = fim.incerto;
    if (saida.conexaoPerdida)
        return saida;
    QString texto = (naoGravadaNaQueda ? TextoCaixaNaoGravadaNaQueda() : fim.erro) + QLatin1Char('\r');
    if (fim.etiquetasEscritas)
        texto += TextoDescarteEtiquetas() + QLatin1Char('\r');
    texto += TextoProcessoCancelado();
    tela_.Exibe(MensagemEstacao{FormaMensagem::CaixaErro, texto, 0, false, TituloErro(), {}});
    return saida;
}

Gramas Confirmacao::PesoMinimo(Gramas pesoBruto, const ContextoConfirmacao& contexto)
{
    return Gramas::DeQuilos(contexto.limitePesoMinimo * pesoBruto.Quilos() / 100.0);
}

QString Confirmacao::TextoLogPesoInvalido(qint64 idPesagem, double numero, Gramas peso)
{
    return (QStringLiteral("PESO INVÁLIDO -") + TextoLogPesagem(idPesagem, numero, peso)).left(250);
}

std::optional<QString> Confirmacao::TextoForaDaFaixa(Gramas media, Gramas pesoBruto, const ContextoConfirmacao& contexto)
{
    const Gramas minimo = PesoMinimo(pesoBruto, contexto);
    const Gramas maximo = pesoBruto + Gramas::DeQuilos(contexto.limitePesoMaximo * pesoBruto.Quilos() / 100.0);
    if (media < minimo)
        return tr("Peso Inválido !!! %1 abaixo do peso mínimo %2").arg(peso(media.Quilos()), peso(minimo.Quilos()));
    if (media > maximo)
        return tr("Peso Inválido !!! %1 acima do peso máximo %2").arg(peso(media.Quilos()), peso(maximo.Quilos()));
    return std::nullopt;
}

QString Confirmacao::TextoProcessoCancelado()
{
    return tr("Problemas ao confirmar processo. Processo cancelado!");
}

QString Confirmacao::TituloErro()
{
    return tr(".:: Erro ::.");
}

QString Confirmacao::TextoCaixaNaoGravadaNaQueda()
{
    return tr("A conexão com o banco de dados caiu ao gravar a caixa e ela não foi gravada: confirme-a novamente.");
}

QString Confirmacao::TextoDescarteEtiquetas()
{
    return tr("Descarte as etiquetas impressas desta caixa: ela não foi gravada!");
}

} // namespace quelt::station

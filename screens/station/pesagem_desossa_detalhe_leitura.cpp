// The weighing station: a raw-material label code read by any channel, how
// its kind is told, the checks every code goes through, the stock label
// flow and the order the raw material leads to.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "devices/codigo_etiqueta.h"
#include "devices/layout_codigo_barras.h"
#include "frame/shared_routines.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/foco.h"
#include "screens/station/pesagem_desossa_detalhe.h"
#include "screens/station/core/etiqueta_carcaca.h"

namespace quelt::screens {

using station::EtiquetaCarcaca;
using station::EtiquetaInvalida;
using station::LadoDaEtiqueta;
using station::LeEtiquetaCarcaca;
using station::RegistroDaEtiqueta;
using station::TextoBloqueio;
using station::TextoDevolucaoEmAberto;
using station::TextoRastreioDivergente;
using station::EfeitoTela;
using station::FormaMensagem;
using station::MarcasFalha;
using station::Numero;
using station::Texto;
using station::ValorNumero;
using station::ValorTexto;

namespace {

const QChar kAspas(QLatin1Char('"'));

} // namespace

void TF_PesagemDesossaDetalhe::Recusa(FormaMensagem forma, const QString& texto, int tamanho, bool som,
                                      MarcasFalha marcas, std::vector<EfeitoTela> efeitos)
{
    station::Recusa r;
    r.mensagem = station::MensagemEstacao{forma, texto, tamanho, som, {}, {}};
    r.marcas = marcas;
    r.efeitos = std::move(efeitos);
    AplicaRecusa(r);
    desfecho_ = DesfechoLeitura::Recusada;
}

void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString& StringLida)
{
    Executa([this, StringLida] { DataPacketLeitorPacket(nullptr, StringLida); });
}

void TF_PesagemDesossaDetalhe::ProcessaCodigo()
{
    const QString codigo = estado_.unidade.CodBarra;
    desfecho_ = DesfechoLeitura::Nenhum;
    std::exception_ptr perda;
    auto* porta = parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor && ComPortLeitor->isOpen()
                      ? ComPortLeitor.get()
                      : nullptr;
    if (!codigo.isEmpty()) {
        // 3.1 Some readers pad with NULs while the code is processed.
        if (porta)
            porta->framer().setDiscardNul(true);
        // A code is refused unless a path takes it; the marks of the code
        // before are not this one's.
        desfecho_ = DesfechoLeitura::Recusada;
        estado_.erroUSB = false;
        estado_.v_erro = false;
        // A pallet left waiting for its weight does not steer this code: it
        // is given up before the code's order is looked for.
        const devices::TipoEtiqueta tipo = devices::TipoDaEtiqueta(codigo);
        if (tipo != devices::TipoEtiqueta::Pallet && tipo != devices::TipoEtiqueta::LoteAgrupado)
            LimpaPallets();
        bool fechamento = true;
        try {
            const bool carcaca = codigo.startsWith(QLatin1Char('R')) && !codigo.startsWith(QLatin1String("RP"));
            const bool agrupada = codigo.startsWith(QLatin1String("OP")) || codigo.startsWith(QLatin1String("RP"));
            if (carcaca)
                fechamento = ChecaEtiquetaCarcaca();
            else if (!agrupada && PodeFocar(Edit3))
                fechamento = ChecaEtiquetaCaixa();
            if (fechamento)
                ProcessaEtiquetaLida();
        } catch (const sql::ConnectionError&) {
            // The database was lost (the transaction it broke has unwound):
            // the code ends as refused, and the module tells the loss.
            perda = std::current_exception();
            desfecho_ = DesfechoLeitura::Recusada;
        } catch (const EtiquetaInvalida&) {
            // A label whose digits do not read as the numbers they stand for.
            estado_.unidade.CodBarra = codigo;
            Recusa(FormaMensagem::Dialogo, tr("Etiqueta inválida!"), 27, true, MarcasFalha{true, true, false, true},
                   {EfeitoTela::ReiniciaCampoEtiqueta});
            pnlMensagem->hide();
        }
        if (fechamento) {
            // 3.5-3.8
            if (!CheckBox2->isChecked()) {
                if (Modo() == 2)
                    focusNextChild();
                else if (PodeFocar(Edit2))
                    Edit2->setFocus();
            }
        }
        if (porta) {
            porta->clearBuffers();
            porta->framer().setDiscardNul(false);
        }
        if (fechamento) {
            if (!CheckBox2->isChecked() && Modo() == 2) {
                Edit6->setEnabled(true);
                Edit6->clear();
            }
            estado_.unidade.CodBarra.clear();
        }
    }
    // 4.
    if (CheckBox2->isChecked() && Modo() == 2 && !CheckBox2->isHidden()) {
        CheckBox2->setChecked(false);
        CheckBox2Click();
    }
    // Every refusal disarms: nothing of the refused unit or pallet stays to
    // be weighed.
    if (desfecho_ == DesfechoLeitura::Recusada) {
        LimpaPallets();
        Desarma();
        // The label field is left empty too: with the keyboard-type reader
        // it stays open, and leaving it would send the refused code again.
        if (!codigo.isEmpty() && Edit6->text().trimmed() == codigo)
            Edit6->clear();
    }
    if (perda) {
        estado_.pesagem.Pesando = false;
        std::rethrow_exception(perda);
    }
    // 5. The reading is open only for a unit (or a whole rack) that waits
    // for its weight.
    if (Modo() == 0 || Modo() == 3) {
        estado_.pesagem.Pesando = desfecho_ == DesfechoLeitura::Aguarda && !estado_.v_erro;
        estado_.pesagem.v_validar_nova_pesagem = true;
    }
}

bool TF_PesagemDesossaDetalhe::RecusaFormaMovimentacao()
{
    const auto& caixa = estado_.unidade.loteEntrada;
    if (!caixa || caixa->formaMovimentacao != QLatin1String("S") || caixa->movimentacaoProducao != QLatin1String("M"))
        return false;
    Edit3->setText(caixa->codigoProduto);
    Edit3Exit();
    Recusa(FormaMensagem::Dialogo,
           tr("Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!"), 20,
           false, MarcasFalha{}, {EfeitoTela::ReiniciaEntrada});
    return true;
}

bool TF_PesagemDesossaDetalhe::ChecaEtiquetaCarcaca()
{
    station::UnidadeLida& unidade = estado_.unidade;
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    // 3.2.1
    unidade.loteEntrada = dadosConfirmacao_->LeLoteEntrada(empresa, unidade.CodBarra);
    const auto& caixa = unidade.loteEntrada;
    // 3.2.2
    if (RecusaFormaMovimentacao())
        return false;
    // 3.2.3
    if (caixa && caixa->especieMovimento == QLatin1String("DEV") && caixa->liberado == 0) {
        Recusa(FormaMensagem::Dialogo, TextoDevolucaoEmAberto(), 20, false, MarcasFalha{}, {EfeitoTela::ReiniciaEntrada});
        return false;
    }
    // 3.2.4
    const double rastreio = ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    if (caixa && rastreio != 0 && rastreio != caixa->idRastreioOrigem) {
        Recusa(FormaMensagem::Dialogo, TextoRastreioDivergente(caixa->idRastreioOrigem), 20, false, MarcasFalha{},
               {EfeitoTela::ReiniciaEntrada});
        return false;
    }
    // 3.2.5
    const auto automatico =
        dadosLeitura_->VerificaQuarteioAutomatico(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("CODIGO_PRODUTO")));
    const std::optional<bool> quarteio = AplicaQuarteioAutomatico(automatico);
    if (!quarteio)
        return false;
    const bool quarteioAutomatico = *quarteio;
    // 3.2.6
    if (!caixa && !(station::ModoLeitor(Modo()) && quarteioAutomatico)) {
        Recusa(FormaMensagem::Dialogo, tr("Etiqueta não localizada no estoque!"), 20, false, MarcasFalha{},
               {EfeitoTela::ReiniciaEntrada});
        return false;
    }
    // 3.2.7 The carcass's order (a refusal there ends the code).
    const double registro = RegistroDaEtiqueta(unidade.CodBarra);
    estado_.v_erro = false;
    ValidaCarcacaOrdem(caixa ? caixa->sequencialProduto : automatico->sequencialProduto, registro);
    if (estado_.v_erro) {
        desfecho_ = DesfechoLeitura::Recusada;
        return true;
    }
    // 3.2.8
    if (!Edit6->text().trimmed().isEmpty() && ProcedenciaNaoPermitida()) {
        Edit6->clear();
        desfecho_ = DesfechoLeitura::Recusada;
        return false;
    }
    // 3.2.9
    LocalizaOrdemMateriaPrima();
    return true;
}

bool TF_PesagemDesossaDetalhe::ChecaEtiquetaCaixa()
{
    station::UnidadeLida& unidade = estado_.unidade;
    unidade.loteEntrada =
        dadosConfirmacao_->LeLoteEntrada(Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))), unidade.CodBarra);
    if (RecusaFormaMovimentacao())
        return false;
    if (!unidade.loteEntrada)
        return true;
    estado_.v_erro = false;
    LocalizaOrdemMateriaPrima();
    if (estado_.v_erro)
        return true;
    if (!Edit6->text().trimmed().isEmpty() && ProcedenciaNaoPermitida()) {
        Edit6->clear();
        desfecho_ = DesfechoLeitura::Recusada;
        return false;
    }
    Edit3->setText(unidade.loteEntrada->codigoProduto);
    VaiParaCampo(Edit3);
    Edit3Exit();
    return true;
}

void TF_PesagemDesossaDetalhe::ProcessaEtiquetaLida()
{
    station::UnidadeLida& unidade = estado_.unidade;
    const QString codigo = unidade.CodBarra;
    // 1.
    unidade.banda = 0;
    auto passo9 = [&] {
        if (!estado_.v_erro && objBalanca_.FPesoEstavel && estado_.vUltimoCodigoBarraConfirmado == unidade.CodBarra &&
            !unidade.CodBarra.isEmpty())
            estado_.pesagem.Nova_Pesagem = false;
    };
    // 2.
    if (codigo.isEmpty()) {
        passo9();
        return;
    }
    // 3.
    if (ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("IGNORA_LEITURA_ETIQUETA")) == 1) {
        Recusa(FormaMensagem::Painel,
               tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!")
                   .arg(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"))),
               14, true, MarcasFalha{});
        if (PodeFocar(edtTaraGancheira))
            edtTaraGancheira->setFocus();
        passo9();
        return;
    }
    // 4. A refusal of this code's first checks was already told.
    if (desfecho_ == DesfechoLeitura::Recusada && estado_.v_erro) {
        passo9();
        return;
    }
    estado_.v_erro = false;
    estado_.lendo_pallet = false;
    // 5.
    if (estado_.utiliza_rendimento != 1 && Texto(lista_.Ordem(QStringLiteral("SITUACAO"))) == QLatin1String("A")) {
        ui::DialogService::instance().warning(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        frame::HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        estado_.v_erro = true;
        desfecho_ = DesfechoLeitura::Recusada;
        passo9();
        return;
    }
    // 6. The ids of the last unit are forgotten.
    const auto caixaLida = unidade.loteEntrada;
    unidade = station::UnidadeLida();
    unidade.CodBarra = codigo;
    estado_.minimoMesesCronologia = 0;
    estado_.maximoMesesCronologia = 0;
    estado_.vLendoPallet = false;
    const devices::TipoEtiqueta tipo = devices::TipoDaEtiqueta(codigo);
    // 7.
    if (tipo == devices::TipoEtiqueta::Pallet)
        estado_.vLendoPallet = true;
    // 8.
    const int modo = Modo();
    switch (tipo) {
    case devices::TipoEtiqueta::Gancheira:
        if (modo == 2) {
            FluxoGancheira();
        } else {
            Recusa(FormaMensagem::Dialogo,
                   tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "), 20,
                   true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        }
        break;
    case devices::TipoEtiqueta::Pallet:
        FluxoPallet();
        break;
    case devices::TipoEtiqueta::LoteAgrupado:
        cdsPalletTendal_.clear();
        estado_.vLendoPalletTendal = false;
        if (modo == 3) {
            estado_.vLendoPalletAgrupadoPorLote = alimentarPalletAgrupadoPorLote();
            if (estado_.vLendoPalletAgrupadoPorLote)
                desfecho_ = DesfechoLeitura::Aguarda;
        } else {
            Recusa(FormaMensagem::Dialogo,
                   tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados "
                      "por Lote! "),
                   20, true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        }
        break;
    default:
        unidade.loteEntrada = caixaLida;
        FluxoEtiquetaEstoque();
        break;
    }
    // 9.
    passo9();
}

void TF_PesagemDesossaDetalhe::FluxoEtiquetaEstoque()
{
    station::UnidadeLida& unidade = estado_.unidade;
    const QString codigo = unidade.CodBarra;
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    const int modo = Modo();
    // 1, 2.
    devices::TLayoutCodigoBarras layout(empresa, dados_->DB());
    const QString numeroCaixa = layout.NumeroCaixaDaEtiqueta(codigo, false);
    unidade.loteEntrada = numeroCaixa.isEmpty() ? std::nullopt : dadosConfirmacao_->LeLoteEntrada(empresa, numeroCaixa);
    const auto caixa = unidade.loteEntrada;
    // 3.
    const std::optional<bool> quarteio = AplicaQuarteioAutomatico(
        dadosLeitura_->VerificaQuarteioAutomatico(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("CODIGO_PRODUTO"))));
    if (!quarteio)
        return;
    const bool quarteioAutomatico = *quarteio;
    // 4.
    if (!caixa && station::ModoLeitor(modo) && !quarteioAutomatico) {
        Recusa(FormaMensagem::Dialogo, tr("Etiqueta não localizada no estoque!"), 27, true, MarcasFalha{false},
               {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    if (caixa) {
        // 5-7.
        if (RecusaValidade(*caixa) || RecusaBloqueio(*caixa) || RecusaAlmoxarifadoDevolucao(*caixa))
            return;
        // 8.
        if (caixa->desmontarAutomatico == 1 && caixa->idPallet != 0)
            DesmontaPallet(caixa->idPallet);
    }
    const bool reclassifica = Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) != 0;
    auto recusaProduto = [&] {
        Recusa(FormaMensagem::Dialogo,
               tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2")
                   .arg(caixa->codigoProduto, caixa->descProduto),
               18, true, MarcasFalha{}, {EfeitoTela::LimpaCampoEtiqueta});
        estado_.pesagem.Pesando = false;
    };
    const bool carcaca = codigo.startsWith(QLatin1Char('R'));
    if (estado_.versaoControleEstoque != 2) {
        // 9.1
        if (caixa && caixa->codigoProduto != Edit3->text().trimmed() && !reclassifica) {
            recusaProduto();
            return;
        }
        // 9.2 The side after its letter is mapped: 1 or 2 is a traceability
        // label, any other digit a box label.
        if (!carcaca) {
            LeituraEtiquetaCaixa();
            return;
        }
        const int lado = LadoDaEtiqueta(codigo);
        if (lado == 1 || lado == 2)
            LeituraEtiquetaRastreabilidade();
        else
            LeituraEtiquetaCaixa();
        return;
    }
    // 10.1
    if (caixa) {
        if (!(reclassifica && !Edit3->text().trimmed().isEmpty()))
            Edit3->setText(caixa->codigoProduto);
        Edit3Exit();
        unidade.id_lote_entrada = caixa->idLoteEntrada;
        if (estado_.v_erro) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
    }
    // 10.2
    if (carcaca) {
        if (codigo.size() != 16) {
            Recusa(FormaMensagem::Dialogo, tr("Etiqueta Inválida!"), 16, true, MarcasFalha{false},
                   {EfeitoTela::LimpaCampoEtiqueta});
            return;
        }
        const EtiquetaCarcaca e = LeEtiquetaCarcaca(codigo);
        const auto quarteio = dadosLeitura_->BuscaProdutoQuarteio(empresa, e.banda, e.idRegistroAbate, e.tipoPeca, codigo);
        if (quarteio) {
            if (!(reclassifica && !Edit3->text().trimmed().isEmpty()))
                Edit3->setText(quarteio->first);
            Edit3Exit();
            Edit6->setText(codigo);
            if (estado_.v_erro) {
                desfecho_ = DesfechoLeitura::Recusada;
                return;
            }
        }
        unidade.id_lote_entrada = quarteio ? quarteio->second : 0;
    }
    // 10.3
    if (modo == 2 || Texto(lista_.Ordem(QStringLiteral("OPERACAO"))) == QLatin1String("R"))
        LeituraEtiquetaCaixa();
    else if (modo == 3 && (!carcaca || codigo.at(14) == QLatin1Char('0')))
        LeituraEtiquetaCaixa();
    else
        LeituraEtiquetaRastreabilidade();
    // 10.4
    if (caixa && caixa->codigoProduto != Edit3->text().trimmed() && !reclassifica && !quarteioAutomatico &&
        desfecho_ != DesfechoLeitura::Recusada)
        recusaProduto();
}

bool TF_PesagemDesossaDetalhe::RecusaValidade(const station::LoteEntrada& caixa)
{
    if (Numero(lista_.Linha(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA"))) != 1)
        return false;
    const QDate hoje = frame::DataHoraServidor().date();
    const QDate validade = caixa.dataValidade.toDate();
    if (validade.isValid() && hoje <= validade)
        return false;
    const QString data = validade.isValid() ? validade.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    Recusa(FormaMensagem::Dialogo,
           estado_.vLendoPallet
               ? tr("Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!").arg(data)
               : tr("Operação não permitida! Produto com data validade vencida (%1)! Verifique!").arg(data),
           20, true, MarcasFalha{false, true, false, false}, {EfeitoTela::LimpaCampoEtiqueta});
    return true;
}

bool TF_PesagemDesossaDetalhe::RecusaBloqueio(const station::LoteEntrada& caixa)
{
    if (caixa.bloqueado != 1)
        return false;
    Recusa(FormaMensagem::Dialogo, TextoBloqueio(dadosLeitura_->HistoricoBloqueio(caixa.idLoteEntrada), estado_.vLendoPallet),
           20, true, MarcasFalha{false, true, false, false}, {EfeitoTela::LimpaCampoEtiqueta});
    return true;
}

bool TF_PesagemDesossaDetalhe::RecusaAlmoxarifadoDevolucao(const station::LoteEntrada& caixa)
{
    const station::AlmoxarifadoDevolucao devolucao =
        dadosLeitura_->ParametrosVendas(Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))));
    if (caixa.codigoAlmoxarifado == 0 || devolucao.codigo == 0 || caixa.codigoAlmoxarifado != devolucao.codigo ||
        devolucao.devolucao != 1)
        return false;
    Recusa(FormaMensagem::Dialogo,
           tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: %1.\r É Necessário Finalizar o "
              "Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!")
               .arg(kAspas + devolucao.descricao + kAspas),
           18, true, MarcasFalha{false, true, false, false}, {EfeitoTela::LimpaCampoEtiqueta});
    return true;
}

void TF_PesagemDesossaDetalhe::TornaOrdemAtual(double idOrdemProducao)
{
    if (!dados_->Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao))
        return;
    cmbOrdemProducao->setCurrentIndex(cmbOrdemProducao->findData(idOrdemProducao));
    txtOrdemProducao->setText(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")));
    // The list's row follows, so every check reads the order being weighed.
    lista_.MoveParaOrdem(idOrdemProducao);
    estado_.numero_carcaca = dados_->NumeroPesagem(idOrdemProducao);
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::LocalizaOrdemMateriaPrima()
{
    if (Numero(lista_.Parametro(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA"))) != 1 || !estado_.unidade.loteEntrada)
        return;
    const auto ordens = dadosLeitura_->OrdensMateriaPrima(Numero(lista_.Linha(QStringLiteral("ID_LINHA_PRODUCAO"))),
                                                          lista_.Data(), estado_.unidade.loteEntrada->sequencialProduto);
    if (ordens.size() == 1 && ordens.front().idOrdemProducao != 0) {
        if (!estado_.ValidandoPallet)
            TornaOrdemAtual(ordens.front().idOrdemProducao);
        const bool reclassifica = Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) != 0;
        if (!(reclassifica && !Edit3->text().trimmed().isEmpty()))
            Edit3->setText(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("CODIGO_PRODUTO")));
        Edit3Exit();
    } else if (ordens.size() > 1) {
        QStringList descricoes;
        for (const auto& o : ordens)
            descricoes << o.descricao;
        Recusa(FormaMensagem::Dialogo,
               tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima %1")
                   .arg(descricoes.join(QStringLiteral(",\r"))),
               20, false, MarcasFalha{}, {EfeitoTela::ReiniciaEntrada});
    }
}

bool TF_PesagemDesossaDetalhe::ProcedenciaNaoPermitida()
{
    const auto& caixa = estado_.unidade.loteEntrada;
    const auto registro = dadosConfirmacao_->LeRegistroAbate(
        estado_.unidade.id_carcaca_pesagem, caixa ? std::optional<double>(caixa->idLoteEntrada) : std::nullopt, QString());
    if (Numero(lista_.Linha(QStringLiteral("ATIVAR_VALIDACAO_PROCEDENCIA"))) != 1)
        return false;
    if (ValidaProcedenciaOrdem(OrdemAtual(), registro ? Numero(registro->idDestinoProcedencia) : 0))
        return false;
    Edit6->setEnabled(true);
    desfecho_ = DesfechoLeitura::Recusada;
    return true;
}

std::optional<bool> TF_PesagemDesossaDetalhe::AplicaQuarteioAutomatico(
    const std::optional<station::QuarteioAutomatico>& automatico)
{
    if (!automatico || automatico->quarteioAutomatico != 1)
        return false;
    Edit3->setText(automatico->codigoProduto);
    Edit3Exit();
    if (!OrdemTendalAtiva())
        return std::nullopt;
    return true;
}

bool TF_PesagemDesossaDetalhe::OrdemTendalAtiva()
{
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    if (const auto tabela = dadosLeitura_->OrdemTendalAtiva(empresa)) {
        estado_.id_tabela_pcp_tendal = *tabela;
        return true;
    }
    estado_.id_tabela_pcp_tendal = 0;
    Recusa(FormaMensagem::Dialogo,
           tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal ativa  para a empresa %1 !")
               .arg(qint64(empresa)),
           27, true, MarcasFalha{false});
    return false;
}

} // namespace quelt::screens

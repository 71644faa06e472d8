// The weighing station: setup when shown, the entry modes and their
// switch, the production order switch.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QToolButton>

#include "frame/device_rotinas.h"
#include "frame/shared_routines.h"
#include "labels/port_ini.h"
#include "screens/labels/port_dialogs.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/espera_decodificacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/lista_balancas.h"
#include "screens/station/core/carga_estacao.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::Numero;
using station::Texto;
using station::ValorNumero;
using station::ValorId;
using station::Id;
using station::ValorTexto;

void TF_PesagemDesossaDetalhe::PreencheCombo(QComboBox* combo, const sql::Query& q, const QString& chave,
                                             const QString& texto)
{
    combo->clear();
    const int colunaChave = q.FieldIndex(chave);
    const int colunaTexto = q.FieldIndex(texto);
    if (!q.Active() || colunaChave < 0 || colunaTexto < 0)
        return;
    for (int row = 0; row < q.RecordCount(); ++row)
        combo->addItem(q.StringAt(row, colunaTexto), q.ValueAt(row, colunaChave));
    combo->setCurrentIndex(q.IsEmpty() ? -1 : q.RecNo());
}

void TF_PesagemDesossaDetalhe::FormShow()
{
    TCF_PesagemDesossaDetalhe::FormShow();
    // Shown once per order; a window system showing it again (maximising,
    // another desktop) must not run the setup twice.
    if (configurada_)
        return;
    configurada_ = true;
    Executa([this] { Setup(); });
}

void TF_PesagemDesossaDetalhe::Setup()
{
    // A maximised screen; nothing read yet.
    setWindowState(windowState() | Qt::WindowMaximized);
    estado_.vTaraCarretilha = station::Gramas();
    estado_.utiliza_rfid = false;
    btnOp->hide();

    // What the station works with (shared with the screenless station):
    // the line's started orders of the day positioned on the list's order,
    // the configuration, the company's parameters, the order's lot and the
    // next weighing number.
    station::CarregaEstacao(*dados_, lista_, estado_);
    const qint64 empresa = Id(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    const qint64 controlaTerminal = qint64(Numero(lista_.Parametro(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))));
    PreencheCombo(cmbOrdemProducao, *dados_->Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"),
                  QStringLiteral("DESCRICAO_OP"));

    // The terminal, when orders are tied to terminals.
    lblTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setText(lista_.AliasTerminal());

    // What a previous product showed is cleared.
    Label28->hide();
    Timer1.stop();
    Panel_Etiqueta->hide();
    estado_.vTaraBalancim = station::Gramas();

    // The terminal's scale items, the default first.
    dados_->AbreBalancas(empresa, lista_.NomeTerminal());
    PreencheCombo(cmbBalanca, *dados_->qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"),
                  QStringLiteral("DESCRICAO_BALANCA"));
    AplicaSeletorBalanca();
    frame::CarregaParametrizacaoPeriferico(parametroPeriferico, empresa, lista_.NomeTerminal(),
                                           int(ValorId(*dados_->qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))),
                                           dados_->DB());

    // The serial label reader (its port can be set up from the toolbar).
    B_ConfLeitor->setVisible(parametroPeriferico.TipoLeitor == QLatin1String("S"));
    if (parametroPeriferico.TerminalSemPortaSerial == 0 && parametroPeriferico.TipoLeitor == QLatin1String("S")) {
        if (!ComPortLeitor) {
            ComPortLeitor = std::make_unique<serial::SerialLink>(QStringLiteral("ComPortLeitor"));
            connect(ComPortLeitor.get(), &serial::DeviceLink::packetReceived, this, [this](const QByteArray& p) {
                const QString codigo = QString::fromLatin1(p);
                Executa([this, codigo] { DataPacketLeitorPacket(ComPortLeitor.get(), codigo); });
            });
        }
        frame::AbreLeitor(ComPortLeitor.get(), parametroPeriferico);
    }

    // One device per distinct scale port, built once.
    if (!balancas_->Construida()) {
        const auto portas = dados_->PortasBalanca(empresa, lista_.NomeTerminal());
        if (portas.empty())
            ui::DialogService::instance().warning(tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        balancas_->Constroi(portas);
    }

    // Storage addresses and the employee's rights.
    dados_->AbreEnderecamento(Id(lista_.Linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"))));
    PreencheCombo(DBLookupComboBox4, *dados_->Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
                  QStringLiteral("DESCRICAO"));
    funcionario_ = dados_->AbreFuncionario(frame::UsuarioBanco());

    // The default mode.
    cxRadioGroup1->SetItemIndex(station::ModoPadrao(lista_.Linha(QStringLiteral("FORMA_ENTRADA_PADRAO")),
                                                    !lista_.Ordem(QStringLiteral("DATA_ABATE")).isNull()));

    // The first printer.
    if (impressora_->ComboBox1->count() > 0)
        impressora_->ComboBox1->setCurrentIndex(0);

    // Manual mode only for employees allowed to weigh by hand.
    if (funcionario_.ModoManualPermitido()) {
        cxRadioGroup1->SetItemEnabled(1, true);
    } else {
        if (Modo() == 1)
            cxRadioGroup1->SetItemIndex(0);
        cxRadioGroup1->SetItemEnabled(1, false);
    }

    // Automatic confirmation.
    const bool automatica = funcionario_.PesagemAutomaticaVisivel(parametroPeriferico.protocoloBalancaPrix);
    CheckBox1->setVisible(automatica);
    CheckBox1->setChecked(automatica);

    // The hook rack's limit, the line's storage address and the connected user.
    SpinGancheira->setMaximum(std::max(1, int(ValorNumero(*dados_->Q_Parametros, QStringLiteral("PECAS_MAXIMA_GANCHEIRA")))));
    DBLookupComboBox4->setCurrentIndex(
        DBLookupComboBox4->findData(Numero(lista_.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")))));
    estado_.Usuario_conectado = frame::UsuarioBanco();
    SpeedButton10->setEnabled(false);

    // Tares.
    if (pnlRecipienteIndustrial->isHidden()) {
        NumEdit1->SetValue(3.3);
        edtTaraGancheira->SetValue(0);
        CarregaTaraFixa();
    }
    Label8->setText(QStringLiteral("0.0"));
    MostraTara();
    Label22->setText(Label19->text());
    B_Confirma->setEnabled(false);

    // The scale switch's file and the next weighing number.
    estado_.arquivo_balanca = Texto(frame::ValorConfiguracao(QStringLiteral("ARQUIVO_BALANCA_DESOSSA")));
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));

    // Hook racks off.
    AlternaGancheira(false);

    // Species, typing and quality.
    dados_->AbreEspecie(empresa, frame::UsuarioBanco(), Id(lista_.Ordem(QStringLiteral("ID_FAMILIA"))),
                        Texto(lista_.Ordem(QStringLiteral("ORIGEM"))));
    PreencheCombo(DBLookupComboBox1, *dados_->Q_Especie, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    dados_->AbreTipificacaoEQualidade();
    PreencheCombo(DBLookupComboBox2, *dados_->Q_SiglaTipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"),
                  QStringLiteral("SIGLA"));
    PreencheCombo(DBLookupComboBox3, *dados_->Q_QualidadeCarcaca, QStringLiteral("ID_QUALIDADE_CARCACA"),
                  QStringLiteral("DESCRICAO"));

    // The sound players beep when their file is missing (TMediaPlayer).

    // The order's weighings.
    AbrePrincipal();
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);

    // Lots.
    const bool rendimento = estado_.utiliza_rendimento == 1;
    Edit4->setEnabled(rendimento);
    SpeedButton12->setEnabled(rendimento);
    SpeedButton13->setEnabled(rendimento);
    (rendimento ? Edit4 : Edit3)->setFocus();
    const QString numeroLote = Texto(lista_.Ordem(QStringLiteral("NUMERO_LOTE")));
    if (!numeroLote.isEmpty() && numeroLote != QLatin1String("0")) {
        Edit4->setText(numeroLote);
        Label16->setText(Texto(lista_.Ordem(QStringLiteral("DESCRICAO_LOTE"))));
    }

    // The label printer last used at this station.
    const QString porta = labels::LerChaveIni(labels::ArquivoPortImpressoraIni(), objectName(),
                                              QStringLiteral("PORTIMPRESSORA"), impressora_->ComboBox1->currentText());
    if (!porta.isEmpty())
        impressora_->ComboBox1->setCurrentText(porta);

    // Grids refreshed, in the chosen entry mode.
    AtualizaGrids();
    AlternaGancheira(false);
    cxRadioGroup1Click();

    // Second generation: the product comes from the label unless the
    // order may take other products.
    const bool podeTrocarProduto =
        Texto(lista_.Ordem(QStringLiteral("OPERACAO"))) == QLatin1String("R") ||
        Texto(lista_.Ordem(QStringLiteral("FORMA_MOVIMENTACAO"))) == QLatin1String("S") ||
        Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
    if (estado_.versaoControleEstoque == 2) {
        cxRadioGroup1->hide();
        Label24->hide();
        SomenteLeitura(Edit4, true);
        SpeedButton12->setEnabled(false);
        ProdutoSomenteLeitura(!podeTrocarProduto);
    } else if (Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1) {
        ProdutoSomenteLeitura(false);
    }

    // The grid's label column is named after the operation.
    pnlMensagem->hide();
    modeloGrid->setHeaderData(8, Qt::Horizontal, Texto(lista_.Ordem(QStringLiteral("OPERACAO"))) == QLatin1String("R")
                                                     ? tr("Etiqueta Reprocesso")
                                                     : tr("Etiqueta Rastreabilidade"));

    // The list's order.
    dados_->Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), Numero(lista_.Ordem(QStringLiteral("ID_ORDEM_PRODUCAO"))));
    txtOrdemProducao->setText(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")));
    cmbOrdemProducao->setCurrentIndex(cmbOrdemProducao->findData(OrdemAtual()));
    estado_.nomeTerminal = frame::NomeEstacao();
    AtualizaGrids();

    // The buttons the line's and the company's settings allow.
    const bool retorno = Numero(lista_.Linha(QStringLiteral("UTILIZA_RETORNO_MATERIA_PRIMA"))) == 1;
    btnRetornarMateriaPrima->setVisible(retorno);
    btnRetornarMateriaPrima->setEnabled(retorno);
    pnlParar->setVisible(Numero(lista_.Parametro(QStringLiteral("UTILIZA_CONTROLE_PARADAS"))) == 1);
    pnlDadosEspecie->setVisible(Texto(lista_.Ordem(QStringLiteral("ORIGEM"))) != QLatin1String("I"));

    // Tare panels for the product entered (none yet).
    habilitaPaineisTara(Edit3->text());
    edtTaraGancheiraExit();
    setTaraRecipiente();

    // The destination's label layout and the graphics the layouts use.
    estado_.FpLayout = dados_->DestinoLayout(OrdemAtual());
    layoutsEmUso_ = dados_->LayoutsEmUso(OrdemAtual(), estado_.FpLayout,
                                         Numero(lista_.Linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"))));

    // The tare labels show the tares in force.
    cbGancheiraClick();
    AtualizaEstadoDispositivos();

    // The labels read back, and their preview at the printer's resolution.
    PreparaVerificacaoEtiqueta();
}

void TF_PesagemDesossaDetalhe::ProdutoSomenteLeitura(bool somenteLeitura)
{
    SomenteLeitura(Edit3, somenteLeitura);
    SpeedButton1->setEnabled(!somenteLeitura);
    if (!somenteLeitura && !CheckBox1->isHidden()) {
        CheckBox1->setEnabled(true);
        CheckBox1->setChecked(false);
    }
}

void TF_PesagemDesossaDetalhe::AplicaSeletorBalanca()
{
    const station::SeletorBalanca s = station::RegraSeletorBalanca(Modo(), dados_->qryBalanca->RecordCount());
    cmbBalanca->setVisible(s.visivel);
    lblBalanca->setVisible(s.visivel);
    if (s.visivel) {
        cmbBalanca->setEnabled(s.habilitado);
        QPalette p = cmbBalanca->palette();
        p.setColor(QPalette::Button, s.habilitado ? QColor(Qt::white) : palette().color(QPalette::Button));
        cmbBalanca->setPalette(p);
    }
}

void TF_PesagemDesossaDetalhe::cxRadioGroup1Click()
{
    const int modo = Modo();

    // The scale selector and the scale it shows.
    AplicaSeletorBalanca();
    if (!cmbBalanca->isHidden())
        cmbBalancaClick();

    // Manual weighing check box.
    if (funcionario_.permiteManual == 1) {
        switch (station::ChkPesagemManualNoModo(modo, funcionario_, estado_.versaoControleEstoque)) {
        case station::ManualNoModo::Mostra: ChkPesagemManual->show(); break;
        case station::ManualNoModo::EscondeEDesmarca:
            ChkPesagemManual->hide();
            if (ChkPesagemManual->isChecked()) {
                ChkPesagemManual->setChecked(false);
                ChkPesagemManualClick();
            }
            break;
        case station::ManualNoModo::Mantem: break;
        }
    }

    // The configuration the mode needs.
    if (const auto falta = station::VerificaConfiguracao(modo, parametroPeriferico, lista_.NomeTerminal())) {
        ui::DialogService::instance().error(*falta);
    } else {
        // Common settings.
        Panel_Etiqueta->hide();
        CheckBox2->setChecked(false);
        estado_.verifica_forma_entrada = modo != 1;
        pnlQtdManual->setVisible(modo == 1 && funcionario_.permiteManual == 1);
        const bool balanca = station::ModoBalanca(modo);
        Panel3->setVisible(balanca);
        cbGancheira->setEnabled(balanca);
        if (!balanca && cbGancheira->isChecked()) {
            cbGancheira->setChecked(false);
            cbGancheiraClick();
        }

        // Per mode.
        if (modo != 2) {
            Panel_Enderecamento->setVisible(modo == 0 || modo == 1);
            if ((modo == 0 || modo == 1) && parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor &&
                ComPortLeitor->isOpen()) {
                ComPortLeitor->framer().setDiscardNul(true);
                frame::FechaDispositivo(ComPortLeitor.get());
            }
            if (balanca) {
                b_Liga->setVisible(!estado_.arquivo_balanca.isEmpty());
                if (estado_.arquivo_balanca.isEmpty()) {
                    dados_->qryBalanca->First();
                    espera_->Descarta();
                    frame::CarregaParametrizacaoPeriferico(
                        parametroPeriferico, Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))),
                        lista_.NomeTerminal(),
                        int(ValorId(*dados_->qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))), dados_->DB());
                    if (parametroPeriferico.TerminalSemPortaSerial == 0) {
                        ConfiguraDecodificador();
                        AbreDispositivoBalanca();
                    }
                }
                estado_.pesagem.Pesando = false;
            }
            if (modo == 3)
                Panel_Etiqueta->show();
            if (modo == 0 || modo == 1)
                btnOp->hide();
            if (Texto(lista_.Ordem(QStringLiteral("FORMA_MOVIMENTACAO"))) == QLatin1String("L")) {
                Edit3->setText(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("CODIGO_PRODUTO")));
                Edit3Exit();
                btnOp->show();
            }
            SpeedButton10->setEnabled(modo == 0);
            if (modo == 1) {
                Panel9->hide();
                SetBotaoLeitura(true);
                SpeedButton10->setEnabled(true);
                SpeedButton10Click();
                if (cbGancheira->isChecked()) {
                    cbGancheira->setChecked(false);
                    cbGancheiraClick();
                }
            } else {
                Panel9->show();
                SetBotaoLeitura(false);
                SpeedButton10Click();
                SomenteLeitura(Edit2, true);
                RegraConfirma();
            }
            const bool taras = balanca && !estado_.tara_fixa;
            Label25->setEnabled(taras);
            NumEdit1->setEnabled(taras);
            edtTaraGancheira->setEnabled(taras);
        } else {
            Panel_Enderecamento->hide();
            Panel_Etiqueta->show();
            CheckBox1->setEnabled(false);
            SpeedButton10->setEnabled(false);
            estado_.pesagem.Pesando = false;
            SomenteLeitura(Edit2, true);
            Panel9->hide();
            b_Liga->setEnabled(false);
            SetBalancaLigada(false);
            if (parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor) {
                frame::AbreLeitor(ComPortLeitor.get(), parametroPeriferico);
                if (ComPortLeitor->isOpen())
                    ComPortLeitor->clearBuffers();
                ComPortLeitor->framer().setDiscardNul(false);
            }
        }
        if (station::ModoLeitor(modo) && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            CheckBox2->setChecked(true);
            CheckBox2->hide();
            Panel_Etiqueta->show();
            CheckBox2Click();
        } else {
            CheckBox2->show();
        }
        B_Confirma->setEnabled(modo == 1 || ChkPesagemManual->isChecked() || parametroPeriferico.protocoloBalancaPrix == 1);
        // Closing the reading above disarmed it; a box still on the scale
        // is not a new one because the mode changed.
        estado_.pesagem.ArmaAposTrocaDeModo(balanca);
    }

    // Tare panels for the product entered.
    habilitaPaineisTara(Edit3->text());
    edtTaraGancheiraExit();
    setTaraRecipiente();
    AtualizaEstadoDispositivos();
}

void TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick()
{
    const qint64 ordem = std::llround(cmbOrdemProducao->currentData().toDouble());
    if (!dados_->Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem))
        return;
    // The list follows; the totals and the grid show the new order.
    if (lista_.MoveParaOrdem(ordem))
        AtualizaGrids();
    // The order's next carcass number.
    estado_.numero_carcaca = dados_->NumeroPesagem(ordem);
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
    // Stock control version 2: the product comes from the label alone, unless the order reprocesses, moves by rail or the company reclassifies.
    if (estado_.versaoControleEstoque == 2) {
        const bool somenteEtiqueta = Texto(lista_.Ordem(QStringLiteral("OPERACAO"))) != QLatin1String("R") &&
                                     Texto(lista_.Ordem(QStringLiteral("FORMA_MOVIMENTACAO"))) != QLatin1String("S") &&
                                     Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) != 1;
        if (somenteEtiqueta) {
            Edit3->clear();
            ProdutoSomenteLeitura(true);
            Panel_Etiqueta->show();
        } else {
            ProdutoSomenteLeitura(false);
        }
    } else {
        Edit3->clear();
    }
    // The order's movement form, when it has one.
    const QString forma = Texto(lista_.Ordem(QStringLiteral("FORMA_MOVIMENTACAO")));
    if (!forma.isEmpty())
        estado_.vFormaMovimentacao = forma;
}

void TF_PesagemDesossaDetalhe::AplicaModoDasFlags(const QString& codigo)
{
    const auto [ignoraLeitura, ignoraConferencia] = dados_->FlagsOrdem(TabelaAtual(), codigo);
    const station::ModoDaOrdem m = station::ModoDasFlags(ignoraLeitura, ignoraConferencia, estado_.vFormaMovimentacao);
    B_ConfLeitor->setVisible(m.leitorVisivel);
    cxRadioGroup1->SetItemIndex(m.modo);
    lblMensagem->setText(m.aguardandoPesagem ? tr("Aguardando Pesagem") : QString());
    if (!CheckBox1->isHidden()) {
        const bool prix = parametroPeriferico.protocoloBalancaPrix == 1;
        if (m.automaticaMarcadaDesabilitada) {
            CheckBox1->setChecked(true);
            CheckBox1->setEnabled(prix);
        } else {
            CheckBox1->setEnabled(true);
            if (m.modo == 0 && !prix)
                CheckBox1->setChecked(true);
        }
    }
}

} // namespace quelt::screens

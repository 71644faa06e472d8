// The weighing station: creation, the ordered queue every event goes
// through, keys, closing, messages and the buttons the later parts of the
// station fill in.
#include "screens/station/pesagem_desossa_detalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "frame/error_handling.h"
#include "frame/device_rotinas.h"
#include "frame/module_lifecycle.h"
#include "labels/renderizador_zpl.h"
#include "screens/labels/impressao_etiqueta_interna_grf.h"
#include "screens/labels/port_dialogs.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/text/format_settings.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/global_lookups.h"
#include "screens/base/mensagem.h"
#include "screens/base/num_edit.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/base/sounds.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/leitura_etiqueta.h"
#include "screens/station/core/espera_decodificacao.h"
#include "screens/station/core/valores.h"
#include "screens/production/configuracao_porta_serial.h"
#include "screens/production/detector_ocioso.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/returns/pesagem_desossa_retorno.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/lista_balancas.h"

namespace quelt::screens {

namespace {

// One set of extensions for the whole program, not one per station. SetExtensoes replaces it
// entirely, and a reference obtained earlier from Extensao then shows the new set.
TF_PesagemDesossaDetalhe::Extensoes extensoes;

} // namespace

void TF_PesagemDesossaDetalhe::SetExtensoes(Extensoes e)
{
    extensoes = std::move(e);
}

const TF_PesagemDesossaDetalhe::Extensoes& TF_PesagemDesossaDetalhe::Extensao()
{
    return extensoes;
}

// leitura_ is built from references to the three data objects, the list and estado_, and it
// dereferences the pointers at once. C++ initialises members in the order the class declares them,
// not the order written here, so the data objects must stay declared ahead of leitura_. fila_
// hands an exception thrown by a queued operation to HandleException.
TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(station::ContextoLista& lista, QWidget* parent)
    : TCF_PesagemDesossaDetalhe(parent),
      lista_(lista),
      dados_(std::make_unique<station::DadosEstacao>(sql::Database::Shared())),
      dadosConfirmacao_(std::make_unique<station::DadosConfirmacao>(sql::Database::Shared())),
      dadosLeitura_(std::make_unique<station::DadosLeitura>(sql::Database::Shared())),
      fila_([this](const std::exception_ptr& e) { frame::HandleException(this, e); }),
      leitura_(std::make_unique<station::LeituraCodigo>(*dados_, *dadosConfirmacao_, *dadosLeitura_, lista_, estado_,
                                                        *this))
{
    // FormCreate comes first because conecta connects to balancas_, which is created there.
    FormCreate();
    conecta();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // The saved settings return when the object is destroyed, not when the window closes, so the
    // station's separators last as long as the object does.
    text::formatSettings() = formatoAnterior_;
}

void TF_PesagemDesossaDetalhe::FormCreate()
{
    // Scale strings and the weights shown use "." for decimals while the
    // station is open; the list gets its own conventions back afterwards.
    formatoAnterior_ = text::formatSettings();
    text::formatSettings().decimalSeparator = QLatin1Char('.');
    text::formatSettings().thousandSeparator = QLatin1Char(',');
    estado_.vUltimoCodigoBarraConfirmado.clear();
    // These helpers take the station as parent, so Qt deletes them with it and no delete is
    // needed.
    impressora_ = new labels::TF_PesagemQuarteioImpressora(this);
    balancas_ = new station::ListaBalancas(this);
    espera_ = new station::EsperaDecodificacao(this);
    PlayerOK = new TMediaPlayer(ArquivoSomOk(), this);
    PlayerErro = new TMediaPlayer(ArquivoSomErro(), this);
    // Both timers fire once, 3 seconds after being started, and must be started again for each new
    // wait.
    Timer1.setSingleShot(true);
    Timer1.setInterval(3000);
    esperaBalanca_.setSingleShot(true);
    esperaBalanca_.setInterval(3000);
    Label8->setText(QStringLiteral("0"));
    // The property says what the button does next: true opens a weighing, false means one is open
    // and the button closes it. b_pararClick relies on this reading.
    SpeedButton10->setProperty("abrir", true);
    estado_.id_tabela_pcp_tendal = 0;
}

void TF_PesagemDesossaDetalhe::Executa(std::function<void()> operacao)
{
    fila_.Executa(std::move(operacao));
}

void TF_PesagemDesossaDetalhe::conecta()
{
    // Every way in waits its turn in the station's queue.
    auto em = [this](auto handler) { return [this, handler] { Executa(handler); }; };
    // clicked is not emitted by setChecked. Code that flips one of the check boxes below must call
    // its handler itself, as the Digitacao key does.
    auto clique = [&](QAbstractButton* b, auto handler) { connect(b, &QAbstractButton::clicked, this, em(handler)); };

    clique(SpeedButton10, [this] { SpeedButton10Click(); });
    clique(SpeedButton9, [this] { SpeedButton9Click(); });
    clique(SpeedButton8, [this] { SpeedButton8Click(); });
    clique(SpeedButton7, [this] { SpeedButton7Click(); });
    clique(B_Confirma, [this] { B_ConfirmaClick(); });
    clique(btnUltimaEtiqueta, [this] { btnUltimaEtiquetaClick(); });
    clique(SpeedButton6, [this] { SpeedButton6Click(); });
    clique(SpeedButton5, [this] { SpeedButton5Click(); });
    clique(SpeedButton4, [this] { SpeedButton4Click(); });
    clique(SpeedButton2, [this] { SpeedButton2Click(); });
    clique(SpeedButton11, [this] { SpeedButton11Click(); });
    clique(btnEstornarEtiquetas, [this] { btnEstornarEtiquetasClick(); });
    clique(SpeedButton13, [this] { SpeedButton13Click(); });
    clique(b_parar, [this] { b_pararClick(); });
    clique(SpeedButton1, [this] { SpeedButton1Click(); });
    clique(SpeedButton12, [this] { SpeedButton12Click(); });
    clique(btnOp, [this] { btnOpClick(); });
    clique(B_ConfLeitor, [this] { B_ConfLeitorClick(); });
    clique(b_Impressora, [this] { b_ImpressoraClick(); });
    clique(btnRetornarMateriaPrima, [this] { btnRetornarMateriaPrimaClick(); });
    clique(B_CarregarGRF, [this] { B_CarregarGRFClick(); });
    clique(cbGancheira, [this] { cbGancheiraClick(); });
    clique(chkBalancim, [this] { chkBalancimClick(); });
    clique(ChkPesagemManual, [this] { ChkPesagemManualClick(); });
    clique(CheckBox2, [this] { CheckBox2Click(); });
    // The new state is captured at the click, since the box may have changed again by the time the
    // operation gets its turn.
    connect(b_Liga, &QCheckBox::clicked, this, [this](bool on) {
        Executa([this, on] { on ? b_LigaOn() : b_LigaOff(); });
    });
    connect(cxRadioGroup1, &TGrupoOpcoes::clicked, this, em([this] { cxRadioGroup1Click(); }));
    // activated answers to the operator's choice and not to setCurrentIndex, so filling or
    // resetting a combo from code does not run these handlers.
    connect(cmbOrdemProducao, &QComboBox::activated, this, em([this] { cmbOrdemProducaoClick(); }));
    connect(cmbBalanca, &QComboBox::activated, this, em([this] { cmbBalancaClick(); }));
    connect(cmbRecipienteIndustrial, &QComboBox::activated, this, em([this] { cmbRecipienteIndustrialCloseUp(); }));
    connect(&Timer1, &QTimer::timeout, this, em([this] { Timer1Timer(); }));
    connect(&esperaBalanca_, &QTimer::timeout, this, em([this] { FimEsperaBalanca(); }));
    // These two are called straight from the signal, without the queue wrapper used above, so they
    // can run between the request for a queued operation and its turn.
    connect(balancas_, &station::ListaBalancas::pacote, this, [this](const QByteArray& p) { RecebePacote(p); });
    connect(balancas_, &station::ListaBalancas::estadoMudou, this, [this] { AtualizaEstadoDispositivos(); });

    SetOnExit(Edit2, em([this] { Edit2Exit(); }));
    SetOnExit(Edit3, em([this] { Edit3Exit(); }));
    SetOnExit(Edit4, em([this] { Edit4Exit(); }));
    SetOnExit(Edit6, em([this] { Edit6Exit(); }));
    SetOnExit(NumEdit1, em([this] { NumEdit1Exit(); }));
    SetOnExit(edtTaraGancheira, em([this] { edtTaraGancheiraExit(); }));
    SetOnExit(edtVaras, em([this] { edtVarasExit(); }));
    SetOnExit(nEdtQtdManual, em([this] { nEdtQtdManualExit(); }));

    // Numbers typed with a decimal comma are read as the operator meant.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{NumEdit1, edtTaraGancheira, edtVaras, nEdtQtdManual}) {
        // setText does not emit textEdited, so the replacement does not call itself. One character
        // replaces one character, so the saved cursor position still fits: 12,5 becomes 12.5.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t.contains(QLatin1Char(','))) {
                const int cursor = e->cursorPosition();
                e->setText(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
                e->setCursorPosition(cursor);
            }
        });
    }
    ForcaCaixa(Edit6, CaixaTexto::Maiuscula);
}

int TF_PesagemDesossaDetalhe::Modo() const
{
    // The index is -1 while no mode is selected.
    return cxRadioGroup1->ItemIndex();
}

// Three of the tares are read from their fields in kilos and converted, while the container's
// comes as the total already kept in estado_. The values are matched with Taras by position, so
// their order here must not change on its own.
station::Taras TF_PesagemDesossaDetalhe::TarasAtuais() const
{
    auto gramas = [](const TNumEdit* e) { return station::Gramas::DeQuilos(e->Value()); };
    return {gramas(NumEdit1), gramas(edtTaraGancheira), estado_.vTaraTotalRecipiente, gramas(edtTaraBalancim)};
}

// This id and the one in TabelaAtual are read from Q_OrdemProducao at each call and not cached, so
// they follow the query.
qint64 TF_PesagemDesossaDetalhe::OrdemAtual() const
{
    return station::ValorId(*dados_->Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"));
}

qint64 TF_PesagemDesossaDetalhe::TabelaAtual() const
{
    return station::ValorId(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"));
}

QString TF_PesagemDesossaDetalhe::PortaImpressora() const
{
    return impressora_->Porta();
}

// Gathers the controls and estado_ into one set of values; what the operator changes afterwards
// does not reach it. Panels are tested with isHidden and not isVisible, because isVisible is also
// false when a parent is not on screen, whereas isHidden tells only whether the control itself was
// hidden.
station::InstantaneoPesagem TF_PesagemDesossaDetalhe::Instantaneo() const
{
    station::InstantaneoPesagem i;
    i.modo = Modo();
    i.formaEntrada = station::ValorModo(i.modo);
    i.idOrdemProducao = OrdemAtual();
    i.idTabelaPcp = TabelaAtual();
    i.codigoProduto = Edit3->text().trimmed();
    i.pesagemManual = ChkPesagemManual->isChecked();
    // Modes 1 and 2 and manual weighing take the weight from Edit2; the others take Peso_Gravar
    // from the scale's state.
    if (i.modo == 1 || i.modo == 2 || i.pesagemManual) {
        const auto digitado = station::Gramas::DeTexto(Edit2->text());
        // Text that is no weight leaves peso at zero with this flag false, so a zero has to be
        // read together with the flag.
        i.pesoDigitadoValido = digitado.has_value();
        i.peso = digitado.value_or(station::Gramas());
    } else {
        i.peso = estado_.pesagem.Peso_Gravar;
    }
    // The quantity typed by hand is offered only in mode 1 with its panel shown; a number left in
    // the field by another mode is thus not counted.
    i.unidades = station::ContaUnidades(cbGancheira->isChecked(), SpinGancheira->value(),
                                        i.modo == 1 && !pnlQtdManual->isHidden(), nEdtQtdManual->Value());
    i.taras = TarasAtuais();
    i.taraCarretilhaProduto = estado_.tara_carretilha_produto;
    i.taraGancheiraProduto = estado_.tara_gancheira_produto;
    if (!pnlRecipienteIndustrial->isHidden()) {
        i.idRecipienteIndustrial = std::llround(cmbRecipienteIndustrial->currentData(Qt::UserRole + 1).toDouble());
        // The container tare includes the part kept in vTaraTotalVara, which is taken off to get
        // the container alone: 12 kg in total with 2 kg of that part gives 10 kg. With the panel
        // hidden this whole group keeps its defaults.
        i.pesoRecipiente = i.taras.recipiente - estado_.vTaraTotalVara;
        i.varas = int(edtVaras->Value());
        i.taraTotalVara = estado_.vTaraTotalVara;
    }
    i.unidade = estado_.unidade;
    i.etiqueta = Edit6->text();
    i.idParametroLote = estado_.id_parametro_lote;
    // The ids pass through double and are rounded back to whole numbers. A combo with nothing
    // selected gives an invalid QVariant, which reads as 0.
    i.idEspecie = std::llround(DBLookupComboBox1->currentData().toDouble());
    i.idTipificacao = std::llround(DBLookupComboBox2->currentData().toDouble());
    i.idQualidade = std::llround(DBLookupComboBox3->currentData().toDouble());
    i.idEnderecoAlmoxarifado = std::llround(DBLookupComboBox4->currentData().toDouble());
    i.numeroCarcaca = estado_.numero_carcaca;
    i.novaPesagem = estado_.pesagem.Nova_Pesagem;
    i.descricaoProduto = Label13->text();
    i.gancheira = cbGancheira->isChecked();
    i.pecasGancheira = SpinGancheira->value();
    i.digitacaoEtiqueta = CheckBox2->isChecked();
    i.painelEtiquetaVisivel = !Panel_Etiqueta->isHidden();
    i.etiquetaPodeFocar = !Edit6->isHidden() && Edit6->isEnabled() && Edit6->focusPolicy() != Qt::NoFocus;
    i.confirmaHabilitado = B_Confirma->isEnabled();
    i.especieVisivel = !pnlDadosEspecie->isHidden();
    i.recipienteVisivel = !pnlRecipienteIndustrial->isHidden();
    i.quantidadeManualVisivel = !pnlQtdManual->isHidden();
    i.numeroLote = Edit4->text();
    i.restantes = totais_.Restantes();
    i.qtdeRestanteProduto = totais_.QtdeRestanteProduto();
    return i;
}

bool TF_PesagemDesossaDetalhe::KeyPreview(QWidget* target, QKeyEvent* event)
{
    const int tecla = event->key();
    // E is let in even as a plain letter, because modifiers are judged later by AcaoDaTecla. When
    // that answers Nenhuma, the letter goes on to the base class like other typing.
    const bool funcao = (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) || tecla == Qt::Key_E;
    // While SITUACAO is A the station claims none of these keys, the F3 searches included.
    if (funcao && station::Texto(lista_.Ordem(QStringLiteral("SITUACAO"))) != QLatin1String("A")) {
        // F3 inside the product, lot and label fields is their own search.
        if (tecla == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
            if (target == Edit3) {
                Executa([this] {
                    // Tested when the operation runs and not at the key press, since one queued
                    // earlier may have disabled the button. The key is consumed either way.
                    if (SpeedButton1->isEnabled())
                        SpeedButton1Click();
                });
                return true;
            }
            if (target == Edit4) {
                Executa([this] {
                    if (SpeedButton12->isEnabled())
                        SpeedButton12Click();
                });
                return true;
            }
            // With btnOp hidden this F3 is not a search and falls through to the general key
            // table.
            if (target == Edit6 && !btnOp->isHidden()) {
                Executa([this] { btnOpClick(); });
                return true;
            }
        }
        // Asked with both focus flags false, only to learn whether the key belongs to the station.
        // FormKeyDown asks again with the real state of the two fields, and acts on that second
        // answer.
        const station::AcaoTecla acao = station::AcaoDaTecla(tecla, event->modifiers(), Modo(), false, false);
        if (acao != station::AcaoTecla::Nenhuma) {
            // Copied out of the event, which may no longer exist when the queued operation runs.
            const auto mods = event->modifiers();
            Executa([this, tecla, mods] { FormKeyDown(tecla, mods); });
            return true;
        }
    }
    return TCF_PesagemDesossaDetalhe::KeyPreview(target, event);
}

bool TF_PesagemDesossaDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The entry is only observed: the event still goes to the base filter, and Edit3Enter waits
    // its turn in the queue.
    if (watched == Edit3 && event->type() == QEvent::FocusIn)
        Executa([this] { Edit3Enter(); });
    return TCF_PesagemDesossaDetalhe::eventFilter(watched, event);
}

void TF_PesagemDesossaDetalhe::FormKeyDown(int tecla, Qt::KeyboardModifiers mods)
{
    // Tested a second time because the order's situation may have changed while the key waited in
    // the queue.
    if (station::Texto(lista_.Ordem(QStringLiteral("SITUACAO"))) == QLatin1String("A"))
        return;
    auto podeFocar = [](QWidget* w) { return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; };
    using station::AcaoTecla;
    // The handlers are called directly, not through Executa, because KeyPreview already queued
    // this method as one operation.
    switch (station::AcaoDaTecla(tecla, mods, Modo(), podeFocar(Edit4), podeFocar(Edit3))) {
    case AcaoTecla::FocaLote: Edit4->setFocus(); break;
    case AcaoTecla::FocaProduto: Edit3->setFocus(); break;
    case AcaoTecla::Abrir: SpeedButton10Click(); break;
    case AcaoTecla::Produto: SpeedButton9Click(); break;
    case AcaoTecla::Especie: SpeedButton8Click(); break;
    case AcaoTecla::Tipificacao: SpeedButton7Click(); break;
    case AcaoTecla::Confirma: B_ConfirmaClick(); break;
    case AcaoTecla::Qualidade: SpeedButton6Click(); break;
    case AcaoTecla::Peso: SpeedButton5Click(); break;
    case AcaoTecla::Gancheira: SpeedButton4Click(); break;
    case AcaoTecla::Tara: SpeedButton2Click(); break;
    case AcaoTecla::EstornaUltima: SpeedButton11Click(); break;
    case AcaoTecla::EstornaEtiquetas: btnEstornarEtiquetasClick(); break;
    case AcaoTecla::Lote: SpeedButton13Click(); break;
    case AcaoTecla::Parar: b_pararClick(); break;
    case AcaoTecla::Digitacao:
        // setChecked emits no clicked, so the handler is called by hand after the flip.
        CheckBox2->setChecked(!CheckBox2->isChecked());
        CheckBox2Click();
        break;
    case AcaoTecla::CodigoBarras: {
        const auto codigo = ui::DialogService::instance().input(tr("Entrada da Desossa - Código de Barras"),
                                                                 tr("Código de Barras:"));
        // A cancelled or blank entry does nothing. The code is trimmed only for this test and
        // passed on as typed, to DataPacketLeitorPacket with a null first argument.
        if (codigo && !codigo->trimmed().isEmpty())
            DataPacketLeitorPacket(nullptr, *codigo);
        break;
    }
    case AcaoTecla::Nenhuma: break;
    }
}

void TF_PesagemDesossaDetalhe::B_SairClick()
{
    close();
}

bool TF_PesagemDesossaDetalhe::FormCloseQuery()
{
    // Closing is never refused; Pesando is lowered at this point, before FormClose releases the
    // devices.
    estado_.pesagem.Pesando = false;
    return true;
}

void TF_PesagemDesossaDetalhe::FormClose()
{
    // Nothing queued runs on a closed station; its devices are released
    // here, after the screen closed, not in the destructor.
    fila_.Encerra();
    DescartaLeituraEtiquetas();
    espera_->Descarta();
    Timer1.stop();
    // Only a reader of type S uses this port, and the pointer may still be null.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor)
        frame::FechaDispositivo(ComPortLeitor.get());
    balancas_->FechaTodos();
}

void TF_PesagemDesossaDetalhe::MensagemDialogo(const QString& texto, int tamanho)
{
    ExibeMensagem(texto, tamanho);
}

void TF_PesagemDesossaDetalhe::MensagemPainel(const QString& texto, int tamanho)
{
    // The dialog lives on the stack, which works because exec returns only once it is closed. Two
    // of its buttons are hidden before it is shown.
    TF_Mensagem mensagem(this);
    mensagem.SetMensagemPainel(texto, tamanho);
    mensagem.SpeedButton2->hide();
    mensagem.SpeedButton3->hide();
    ui::DialogService::instance().exec(mensagem);
}

// 0 plays the OK sound, every other value the error sound.
void TF_PesagemDesossaDetalhe::TocarSom(int Tipo)
{
    (Tipo == 0 ? PlayerOK : PlayerErro)->Play();
}

void TF_PesagemDesossaDetalhe::Desarma()
{
    FechaLeitura();
    // The box on the scale now belongs to nobody: it is taken only after
    // the scale has been emptied.
    estado_.pesagem.Nova_Pesagem = false;
    // The unit read before is replaced by an empty one, so the next confirmation cannot carry its
    // data.
    estado_.unidade = station::UnidadeLida();
    pnlMensagem->hide();
}

// ---- buttons whose work belongs to the later parts of the station ----

void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
    // The click waited in the queue, so the button may have been disabled in the meantime by an
    // operation ahead of it.
    if (!btnRetornarMateriaPrima->isEnabled())
        return;
    // The return screen reads the same scale and reader: the station lets
    // go of them while it is open and takes back those it had.
    const bool leitorAberto = ComPortLeitor && ComPortLeitor->isOpen();
    // Noted before anything is closed, because FechaTodos leaves Atual null and the answer would
    // be lost.
    const bool balancaAberta = balancas_->Atual() != nullptr;
    espera_->Descarta();
    if (leitorAberto)
        frame::FechaDispositivo(ComPortLeitor.get());
    balancas_->FechaTodos();
    // Holds an exception from the return screen so that the steps after the try block still run;
    // without it a failure there would leave the station with its reader and scale closed.
    std::exception_ptr falha;
    try {
        ExibePesagemRetorno(lista_, {parametroPeriferico, TarasAtuais().carretilha, PortaImpressora()}, this);
    } catch (...) {
        falha = std::current_exception();  // reported once the devices are back
    }
    if (leitorAberto) {
        frame::AbreLeitor(ComPortLeitor.get(), parametroPeriferico);
        // Bytes already waiting in the port are dropped, so that a leftover code is not taken as
        // one read for the station.
        if (ComPortLeitor->isOpen())
            ComPortLeitor->clearBuffers();
    }
    if (balancaAberta)
        AbreDispositivoBalanca();
    // What is on the scale now may be the material returned: the next box
    // is taken only after the scale was emptied.
    estado_.pesagem.Nova_Pesagem = false;
    AtualizaEstadoDispositivos();
    // Thrown again last, once Nova_Pesagem and the device status are set, so the error still
    // reaches the caller.
    if (falha)
        std::rethrow_exception(falha);
}

void TF_PesagemDesossaDetalhe::btnOpClick()
{
    // Only for a product moved by grouped lots (the button shows then).
    if (btnOp->isHidden())
        return;
    const std::optional<sql::BoundStatement> pesquisa = leitura_->PesquisaAgrupados();
    if (!pesquisa) {
        ui::DialogService::instance().warning(tr("Atenção! É necessário informar o produto. "));
        return;
    }
    // The focus moves to the label field before the search opens, so if the search is unavailable
    // or left without a choice the operator can type the label there.
    VaiParaCampo(Edit6);
    if (!F_PesquisaGlobal5)
        return;
    // The fourth column is the grouping label.
    const QVariant escolhido = F_PesquisaGlobal5->Open(*pesquisa, 4, 1, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    // The label chosen is read as the operator would type it.
    Edit6->setText(escolhido.toString().trimmed());
    // setText clears the modified flag, which typing would have set, so it is raised by hand
    // before the exit handler runs.
    Edit6->setModified(true);
    Edit6Exit();
}

void TF_PesagemDesossaDetalhe::b_pararClick()
{
    // The Parar key arrives here without going through the button, so whatever hides the button or
    // its panel has to stop the key too.
    if (pnlParar->isHidden() || b_parar->isHidden())
        return;
    // No box is taken during a stop: an open weighing is closed first, as
    // its button closes it.
    if (!SpeedButton10->property("abrir").toBool())
        SpeedButton10Click();
    lista_.AtivaParada(TabelaAtual());
}

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
    ui::DialogService::instance().exec(*impressora_);
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
    // The layouts in use now: units weighed since setup bring theirs.
    const qint64 layoutLinha = station::Id(lista_.Linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")));
    // The list is rebuilt at each opening from the current order, FpLayout and the line's own
    // layout id, and replaces the one kept from the last time.
    layoutsEmUso_ = dados_->LayoutsEmUso(OrdemAtual(), estado_.FpLayout, layoutLinha);
    labels::TF_ImpressaoEtiquetaInternaGRF grf(layoutsEmUso_, this);
    ui::DialogService::instance().exec(grf);
}

void TF_PesagemDesossaDetalhe::B_ConfLeitorClick()
{
    // The serial reader's port, closed while the operator sets it up, its
    // settings kept in "PORT.INI", then opened again as set, buffers
    // cleared. A port that does not open shows as disconnected.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || !ComPortLeitor)
        return;
    frame::FechaDispositivo(ComPortLeitor.get());
    TF_ConfiguracaoPortaSerial configuracao(*ComPortLeitor, this);
    ui::DialogService::instance().exec(configuracao);
    frame::GravaConfiguracaoPorta(ComPortLeitor.get());
    // Opens the port as the dialog left it. AbreLeitor, used after the return screen, works from
    // parametroPeriferico instead.
    if (ComPortLeitor->open())
        ComPortLeitor->clearBuffers();
    AtualizaEstadoDispositivos();
}

// The module's station factory: the station of the current order of the
// list whose "I&niciar" was pressed, whichever other lists are open.
QDialog* CriaPesagemDesossaDetalhe(TF_PesagemDesossa& lista, QWidget* owner)
{
    // The station's constructor needs a reference to the context, so the context is created first
    // without a parent and handed over afterwards. Qt deletes children after the station's own
    // destructor and members are done, so lista_ stays valid until then.
    auto* contexto = new station::ContextoListaPesagem(lista);
    auto* estacao = new TF_PesagemDesossaDetalhe(*contexto, owner);
    contexto->setParent(estacao);
    return estacao;
}

} // namespace quelt::screens

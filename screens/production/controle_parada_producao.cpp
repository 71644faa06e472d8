/*
 * Records production stops at a station: it finds or creates the stop, holds the screen until the
 * operator gives a reason, then closes the stop in the database. gerenciarParada prepares the
 * form, installs the idle detector and shows a stop left open. New stops come from
 * ativaParadaProducao or from the detector; both set dataInicial and meet in iniciaParada, which
 * leads to mostraParada. parada_ holds the stop while the screen is up, and FormCloseQuery lets
 * the window go once EncerraParada has saved the reason.
 */
#include "screens/production/controle_parada_producao.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/encerra_aplicacao.h"
#include "frame/error_handling.h"
#include "frame/terminal_parametros.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialog_service.h"
#include "screens/production/detector_ocioso.h"
#include "screens/production/grade_paineis.h"
#include "screens/production/registro_paradas.h"

namespace quelt::screens {

namespace {

QLabel* rotulo(QWidget* parent, const QString& name, const QString& text, int pontos, bool negrito = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

QToolButton* botaoLateral(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                          const QString& themeIcon, QStyle::StandardPixmap fallback)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(QIcon::fromTheme(themeIcon, parent->style()->standardIcon(fallback)));
    b->setIconSize(QSize(48, 48));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumSize(120, 96);
    // Takes no focus, so a click here leaves the keyboard in the grid that had it.
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = b->font();
    f.setPointSize(16);
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent)
    : TF_Single_Form5(parent), detector_(new production::DetectorOcioso(this))
{
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowTitle(tr("Controle Parada Produção"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(false);
    SetEnterMode(EnterMode::None);  // Enter chooses the panel under the cursor
    Panel_ToolBar->hide();          // the screen has its own toolbar at the left
    // The window and the side bar are matched by object name, so renaming either in setObjectName
    // loses its background. The yellow border shows which grid the keyboard is in.
    setStyleSheet(QStringLiteral(
        "QDialog#F_ControleParadaProducao { background: #8b0000; }"
        "QLabel { color: white; }"
        "QFrame#pnlBarraLateral { background: #5c0000; }"
        "QToolButton { color: white; background: #a31515; border: 2px solid #ffcccc; border-radius: 6px; }"
        "QToolButton:hover { background: #c62828; }"
        "QTableView { background: #ffcece; gridline-color: #8b0000; border: 2px solid #ffcccc; }"
        "QTableView:focus { border: 4px solid yellow; }"));

    auto* area = ClientArea();
    auto* principal = new QHBoxLayout(area);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    auto* barra = new QFrame(area);
    barra->setObjectName(QStringLiteral("pnlBarraLateral"));
    auto* barraLayout = new QVBoxLayout(barra);
    barraLayout->setContentsMargins(12, 12, 12, 12);
    barraLayout->setSpacing(12);
    SpeedButton1 = botaoLateral(barra, QStringLiteral("SpeedButton1"), tr("&Voltar"), tr("Fechar a tela"),
                                QStringLiteral("go-previous"), QStyle::SP_ArrowBack);
    B_Logoff = botaoLateral(barra, QStringLiteral("B_Logoff"), tr("&Logoff"), tr("Logoff na aplicação"),
                            QStringLiteral("system-log-out"), QStyle::SP_DialogCloseButton);
    barraLayout->addWidget(SpeedButton1);
    barraLayout->addWidget(B_Logoff);
    barraLayout->addStretch();
    principal->addWidget(barra);

    auto* conteudo = new QVBoxLayout;
    conteudo->setContentsMargins(16, 12, 16, 12);
    conteudo->setSpacing(10);
    principal->addLayout(conteudo, 1);

    lblTitulo = rotulo(area, QStringLiteral("lblTitulo"), tr("Estação de Trabalho Parada"), 30, true);
    lblTitulo->setAlignment(Qt::AlignCenter);
    conteudo->addWidget(lblTitulo);

    auto* grades = new QGridLayout;
    grades->setHorizontalSpacing(16);
    grades->setVerticalSpacing(8);
    auto* desde = new QHBoxLayout;
    desde->setSpacing(12);
    lblParadoDesde = rotulo(area, QStringLiteral("lblParadoDesde"), tr("Parado desde"), 18);
    lblDataHoraInicio = rotulo(area, QStringLiteral("lblDataHoraInicio"), QString(), 22, true);
    desde->addWidget(lblParadoDesde);
    desde->addWidget(lblDataHoraInicio, 1);
    grades->addLayout(desde, 0, 0, Qt::AlignBottom);
    lblCronometro = rotulo(area, QStringLiteral("lblCronometro"), QStringLiteral("00:00:00"), 40, true);
    lblCronometro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // Digits of equal width keep the clock from shifting sideways as it counts.
        QFont f = lblCronometro->font();
        f.setStyleHint(QFont::Monospace);
        f.setFamily(QStringLiteral("monospace"));
        lblCronometro->setFont(f);
    }
    grades->addWidget(lblCronometro, 0, 1);

    QFont fontePainel = font();
    fontePainel.setPointSize(16);
    fontePainel.setBold(true);
    DBCtrlGrid1 = new GradePaineis(5, 1, area);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setFont(fontePainel);
    DBCtrlGrid2 = new GradePaineis(5, 3, area);
    DBCtrlGrid2->setObjectName(QStringLiteral("DBCtrlGrid2"));
    DBCtrlGrid2->setFont(fontePainel);
    grades->addWidget(DBCtrlGrid1, 1, 0);
    grades->addWidget(DBCtrlGrid2, 1, 1);
    grades->setColumnStretch(0, 1);
    grades->setColumnStretch(1, 3);
    grades->setRowStretch(1, 1);
    conteudo->addLayout(grades, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setSpacing(24);
    // Builds one footer column, a small title over a bold value, and stores both labels in the
    // members passed by reference. The value starts empty and is filled by mostraParada; it wraps
    // so that a long description does not widen the window.
    auto campo = [&](QLabel*& titulo, QLabel*& valor, const QString& nomeTitulo, const QString& nomeValor,
                     const QString& texto) {
        auto* coluna = new QVBoxLayout;
        titulo = rotulo(area, nomeTitulo, texto, 14);
        valor = rotulo(area, nomeValor, QString(), 18, true);
        valor->setWordWrap(true);
        coluna->addWidget(titulo);
        coluna->addWidget(valor);
        rodape->addLayout(coluna, 1);
    };
    campo(lblLinhaProducao, lblDescricaoLinhaProducao, QStringLiteral("lblLinhaProducao"),
          QStringLiteral("lblDescricaoLinhaProducao"), tr("Linha de Produção"));
    campo(lblEstacaoTrabalho, lblDescricaoEstacaoTrabalho, QStringLiteral("lblEstacaoTrabalho"),
          QStringLiteral("lblDescricaoEstacaoTrabalho"), tr("Estação de Trabalho"));
    campo(lblOperador, lblDescricaoOperador, QStringLiteral("lblOperador"), QStringLiteral("lblDescricaoOperador"),
          tr("Operador"));
    conteudo->addLayout(rodape);

    cronoTimer = new QTimer(this);
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    // The tick only refreshes the label. The time shown is worked out afresh in cronoTimerTimer,
    // so a late or missed tick loses nothing. The timer starts in FormShow.
    cronoTimer->setInterval(1000);

    auto guard = [this](auto f) { return frame::Guarded(this, f); };
    connect(SpeedButton1, &QToolButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(B_Logoff, &QToolButton::clicked, this, guard([this] { B_LogoffClick(); }));
    connect(cronoTimer, &QTimer::timeout, this, guard([this] { cronoTimerTimer(); }));
    connect(detector_, &production::DetectorOcioso::Ocioso, this, guard([this] { TimerOciosoTimer(); }));
    connect(DBCtrlGrid1, &GradePaineis::Escolhido, this,
            guard([this](int posicao) { lblDescricaoCategoriaParadaClick(posicao); }));
    connect(DBCtrlGrid2, &GradePaineis::Escolhido, this,
            guard([this](int posicao) { lblDescricaoMotivoClick(posicao); }));
}

TF_ControleParadaProducao::~TF_ControleParadaProducao() = default;

// Creates the database access on first use and keeps it for the life of the form, so building the
// form alone does not ask for the shared connection.
production::RegistroParadas& TF_ControleParadaProducao::registro()
{
    if (!registro_)
        registro_ = std::make_unique<production::RegistroParadas>(sql::Database::Shared());
    return *registro_;
}

// Sets the context that later stops are recorded with, then shows a stop this terminal still has
// open. The idle interval is set before the detector is installed. Instala also comes before
// mostraParada, which does not return until the stop screen closes; the other way round, the
// detector would be missing all that time.
void TF_ControleParadaProducao::gerenciarParada(production::TPrograma programa, qint64 linhaProducaoDefault)
{
    nomeTerminal = frame::NomeEstacao().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;
    detector_->SetIntervalo(registro().IntervaloOcioso(registro().EmpresaSessao()));
    std::optional<production::Parada> aberta = registro().ParadaAberta(nomeTerminal);
    detector_->Instala();
    if (!aberta)
        return;
    // Called before the move on the next line, which empties the contents of aberta. From then on
    // parada_ is the one to use.
    registro().AssumeParada(*aberta);
    parada_ = std::move(aberta);
    dataInicial = parada_->dataHoraInicio;
    mostraParada();
}

// The new line counts for the next search for a plan in iniciaParada; a stop already on screen
// keeps the line it was recorded with.
void TF_ControleParadaProducao::atualizaLinhaProducao(qint64 novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    detector_->Interrompe();
}

void TF_ControleParadaProducao::setIdTabelaPCP(qint64 idTabelaPCP)
{
    vIdTabelaPCP = idTabelaPCP;
}

// A stop asked for by the operator begins now, by the server's clock and not the station's. While
// the screen is up the call does nothing, so dataInicial of the stop shown is not overwritten.
void TF_ControleParadaProducao::ativaParadaProducao()
{
    if (mostrando_)
        return;
    dataInicial = registro().HoraServidor();
    iniciaParada(Pedido::Operador);
}

// Starts a stop for lack of activity, dated back by the detector's interval in milliseconds: with
// 300000 and a server time of 10:05:00, the stop begins at 10:00:00. The screen check comes before
// the date is set, because the clock of a stop on display is counted from dataInicial.
void TF_ControleParadaProducao::TimerOciosoTimer()
{
    detector_->Interrompe();
    if (mostrando_)
        return;
    // The stop began with the last activity, one idle interval ago.
    dataInicial = registro().HoraServidor().addMSecs(-qint64(detector_->Intervalo()));
    iniciaParada(Pedido::Ociosidade);
}

// Expects dataInicial to be set by the caller. An open stop of this terminal wins over a new one
// and replaces dataInicial with its own start. Otherwise an active plan is needed, and the stop is
// inserted before anything is shown, so what the operator sees is already in the database. Without
// a plan, or when the insert fails, no screen opens.
void TF_ControleParadaProducao::iniciaParada(Pedido pedido)
{
    // Covers a stop asked for before gerenciarParada has stored the name.
    if (nomeTerminal.isEmpty())
        nomeTerminal = frame::NomeEstacao().trimmed();
    // One open stop per terminal: one found open (another session of this
    // terminal) is shown rather than a second one recorded over it.
    if (std::optional<production::Parada> aberta = registro().ParadaAberta(nomeTerminal)) {
        registro().AssumeParada(*aberta);
        parada_ = std::move(aberta);
        dataInicial = parada_->dataHoraInicio;
        mostraParada();
        return;
    }
    const std::optional<production::PlanoAtivo> plano =
        registro().PlanoDaParada(programaAtivo, nomeTerminal, vIdLinhaProducaoAtiva, vIdTabelaPCP);
    if (!plano) {
        // Only the operator's own request is answered with a message; a stop raised by idleness
        // ends here silently, or the warning would come up at an unattended station.
        if (pedido == Pedido::Operador)
            ui::DialogService::instance().warning(tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
        return;
    }
    // A lost connection is passed on and any other standard exception is told here. Either way
    // parada_ is not assigned, and mostraParada is not reached.
    try {
        parada_ = registro().InsereParada(programaAtivo, nomeTerminal, *plano, dataInicial);
    } catch (const sql::ConnectionError&) {
        throw;  // the session is gone: the error presenter says so
    } catch (const std::exception& e) {
        qWarning().noquote() << "production stop not recorded:" << e.what();
        ui::DialogService::instance().warning(tr("Erro na inserção da Parada!"));
        return;
    }
    mostraParada();
}

// Fills the screen from parada_ and dataInicial, which must both be set, and runs it until it
// closes. Choices left from an earlier stop are cleared, so each stop needs its own reason.
void TF_ControleParadaProducao::mostraParada()
{
    DBCtrlGrid1->SetOpcoes(registro().Categorias());
    // Lists the reasons of the first category at once, though none counts as chosen yet: the two
    // ids set to 0 below mean no choice, and FormCloseQuery refuses to close on either.
    carregaMotivos(0);
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    lblDataHoraInicio->setText(dataInicial.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    lblDescricaoLinhaProducao->setText(parada_->descricaoLinhaProducao);
    lblDescricaoEstacaoTrabalho->setText(parada_->descricaoEstacaoTrabalho);
    lblDescricaoOperador->setText(parada_->operador);
    // The server's time is read once and then carried forward by the local elapsed timer, so the
    // clock needs no query each second and ignores the station's own time. Both must be set before
    // the direct call, which puts the right time on screen without waiting for the first tick.
    horaServidorNaExibicao_ = registro().HoraServidor();
    desdeExibicao_.start();
    cronoTimerTimer();

    setWindowState(windowState() | Qt::WindowMaximized);
    mostrando_ = true;
    // Undoes the display state however exec ends, by return or by exception. If mostrando_ stayed
    // true, ativaParadaProducao and TimerOciosoTimer would ignore every later stop; if parada_
    // stayed set, FormCloseQuery would still ask for a reason.
    struct Fim {
        TF_ControleParadaProducao* tela;
        ~Fim()
        {
            tela->mostrando_ = false;
            tela->cronoTimer->stop();
            tela->parada_.reset();
        }
    } fim{this};
    ui::DialogService::instance().exec(*this);
}

// Loads the reasons of the category at this position. A position outside the list, as 0 is when
// there are no categories, gives an empty grid instead of a bad access. The chosen reason is
// dropped because it belonged to the list just replaced, and the position is kept so that the
// category click can tell whether a reload is needed.
void TF_ControleParadaProducao::carregaMotivos(int posicaoCategoria)
{
    const auto& categorias = DBCtrlGrid1->Modelo().Opcoes();
    DBCtrlGrid2->SetOpcoes(posicaoCategoria >= 0 && posicaoCategoria < int(categorias.size())
                               ? registro().Motivos(categorias[posicaoCategoria].id)
                               : std::vector<production::OpcaoParada>{});
    categoriaDosMotivos_ = posicaoCategoria;
    vUltimoMotivoParadaSelecioado = 0;
}

// Focus goes to the categories, so the choice can start from the keyboard.
void TF_ControleParadaProducao::FormShow()
{
    TF_Single_Form5::FormShow();
    cronoTimer->start();
    DBCtrlGrid1->setFocus();
}

// Adds the time the stop had lasted when the screen opened to the time since then. With a start at
// 10:00:00, a server time of 10:05:00 on opening and 2500 ms elapsed, that is 302500 ms, and the
// text is made from 302 whole seconds.
void TF_ControleParadaProducao::cronoTimerTimer()
{
    const qint64 ms = dataInicial.msecsTo(horaServidorNaExibicao_) + desdeExibicao_.elapsed();
    lblCronometro->setText(production::TextoCronometro(ms / 1000));
}

void TF_ControleParadaProducao::lblDescricaoCategoriaParadaClick(int posicao)
{
    const auto& categorias = DBCtrlGrid1->Modelo().Opcoes();
    if (posicao < 0 || posicao >= int(categorias.size()))
        return;
    vUltimaCategoriaParadaSelecionada = categorias[posicao].id;
    // Reloading only on a change keeps a reason already chosen. The first category's reasons are
    // listed from the start, so the operator may pick one of them first and then confirm that
    // category without losing it.
    if (posicao != categoriaDosMotivos_)
        carregaMotivos(posicao);
}

void TF_ControleParadaProducao::lblDescricaoMotivoClick(int posicao)
{
    // The position is looked up in the reasons now listed, which carregaMotivos may have replaced,
    // so one outside the list is ignored.
    const auto& motivos = DBCtrlGrid2->Modelo().Opcoes();
    if (posicao < 0 || posicao >= int(motivos.size()))
        return;
    vUltimoMotivoParadaSelecioado = motivos[posicao].id;
}

void TF_ControleParadaProducao::SpeedButton1Click()
{
    close();
}

// Decides whether the screen may close, and saves the reason as part of that decision. With a stop
// open it needs both a category and a reason, then waits for EncerraParada to succeed; a missing
// choice or a failed save keeps the screen up with parada_ and the choices intact, so closing
// again repeats the attempt.
bool TF_ControleParadaProducao::FormCloseQuery()
{
    // With no stop held there is nothing to save, and the form may close.
    if (!parada_)
        return true;
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        ui::DialogService::instance().warning(tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        return false;
    }
    try {
        registro().EncerraParada(*parada_, vUltimoMotivoParadaSelecioado);
    } catch (const sql::ConnectionError&) {
        throw;  // told by the error presenter; the screen stays open all the same
    } catch (const std::exception& e) {
        // The screen stays: the operator tries again, and no other stop can
        // start while this one is open.
        qWarning().noquote() << "production stop reason not saved:" << e.what();
        ui::DialogService::instance().error(tr("Erro ao gravar o motivo da parada!"));
        return false;
    }
    cronoTimer->stop();
    return true;
}

void TF_ControleParadaProducao::FormClose()
{
    cronoTimer->stop();
}

// Asks first, with No as the default, so a stray Enter does not end the session. It goes straight
// to EncerraAplicacao without asking for a reason.
void TF_ControleParadaProducao::B_LogoffClick()
{
    // The stop is already saved (open, with this session's operator) and
    // stays open: it is shown again when the list next opens.
    if (ui::DialogService::instance().question(tr("Confirma o Logoff da Aplicação?"), {},
                                               {ui::DialogButton::Yes, ui::DialogButton::No},
                                               ui::DialogButton::No) != ui::DialogButton::Yes)
        return;
    frame::EncerraAplicacao();
}

} // namespace quelt::screens

#include "frame/f_erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "frame/error_handling.h"
#include "frame/f_erro_queries.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialog_service.h"

namespace quelt {
namespace frame {
namespace {

const QString kMarcadorContabil = QStringLiteral("CTB_ONLINE");

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setModal(true);
    setMinimumSize(560, 300);
    setStyleSheet(QStringLiteral(
        "#F_Erro { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f6fb, stop:1 #d9dfeb);"
        " border: 2px solid #1f3c88; }"
        "#Memo1 { color: navy; font-size: 14pt; background: transparent; }"
        "#SpeedButton1 { font-size: 13pt; min-width: 120px; min-height: 40px; }"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));
    Image1->setAlignment(Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(SpeedButton1, &QPushButton::clicked, this, &TF_Erro::SpeedButton1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::Fechar1Click);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(Memo1->mapToGlobal(at)); });
    retranslateUi();
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::showEvent(QShowEvent* event)
{
    // Centred on the screen, whatever window owns it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TF_Erro::Translate(QObject* sender, const std::exception_ptr& error)
{
    Tipo tipo = Tipo::Comum;
    try {
        std::rethrow_exception(error);
    } catch (const sql::ConnectionError& e) {
        // 08001: a new connection could not be opened (the server is still
        // away); anything else: the session in use is gone.
        tipo = e.sqlState() == QLatin1String("08001") ? Tipo::BancoIndisponivel : Tipo::ConexaoPerdida;
    } catch (...) {
        // Any other kind: its text is presented as it is.
    }
    apresenta(sender, {ErrorText(error), tipo});
}

void TF_Erro::Translate(QObject* sender, const QString& errorText)
{
    apresenta(sender, {errorText, Tipo::Comum});
}

bool TF_Erro::jaInformado(const Erro& erro) const
{
    if (erro.tipo == Tipo::Comum)
        return false;
    if (apresentando_ && exibindo_ == erro.tipo)
        return true;
    for (const Erro& pendente : pendentes_)
        if (pendente.tipo == erro.tipo)
            return true;
    if (erro.tipo != Tipo::ConexaoPerdida)
        return false;
    const sql::Database* db = sql::Database::Find(QStringLiteral("Data_Base"));
    return db && db->Lost() && perdaInformada_ == db->Losses();
}

void TF_Erro::apresenta(QObject*, const Erro& erro)
{
    // One loss, one message: the rest of the work in progress and the
    // timers fail on the same loss, and the operator already knows.
    if (jaInformado(erro)) {
        qWarning().noquote() << "quelt: already told:" << erro.texto;
        return;
    }
    if (erro.tipo == Tipo::ConexaoPerdida) {
        const sql::Database* db = sql::Database::Find(QStringLiteral("Data_Base"));
        if (db && db->Lost())
            perdaInformada_ = db->Losses();
    }
    // An error raised while one is on screen (a timer, a device, the screen
    // behind) waits its turn: the operator reads every error, each whole.
    if (apresentando_) {
        pendentes_.push_back(erro);
        return;
    }
    apresentando_ = true;
    const auto fim = qScopeGuard([this] {
        apresentando_ = false;
        exibindo_ = Tipo::Comum;
        pendentes_.clear();
    });
    Erro atual = erro;
    for (;;) {
        exibindo_ = atual.tipo;
        mostra(atual);
        if (pendentes_.empty())
            break;
        atual = pendentes_.front();
        pendentes_.pop_front();
    }
}

void TF_Erro::mostra(const Erro& erro)
{
    if (erro.texto.contains(kMarcadorContabil, Qt::CaseSensitive)) {
        processarInconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = erro.texto;
    switch (erro.tipo) {
    case Tipo::ConexaoPerdida: Memo1->setPlainText(mensagemConexaoPerdida()); break;
    case Tipo::BancoIndisponivel: Memo1->setPlainText(mensagemBancoIndisponivel()); break;
    case Tipo::Comum: Memo1->setPlainText(operatorMessage(erro.texto)); break;
    }
    ui::DialogService::instance().exec(*this);
}

QString TF_Erro::mensagemConexaoPerdida()
{
    return tr("A conexão com o banco de dados foi perdida e o que estava sendo feito pode não ter sido gravado. "
              "Confira o último registro antes de repetir a operação: a conexão é refeita na próxima operação.");
}

QString TF_Erro::mensagemBancoIndisponivel()
{
    return tr("Não foi possível conectar ao banco de dados. Aguarde alguns instantes e repita a operação; "
              "se a mensagem continuar, chame o suporte.");
}

QString TF_Erro::operatorMessage(const QString& errorText)
{
    // Where the database has no wording (the function is not installed, it
    // knows no message for this text, or it cannot be asked) the raw text
    // is shown, so the operator always reads the original error.
    sql::Database* db = sql::Database::Find(QStringLiteral("Data_Base"));
    if (!db || !db->Handle())
        return errorText;
    if (!db->Connected())
        return mensagemConexaoPerdida();
    // In a transaction that already failed nothing but a rollback runs, and
    // rolling back is its owner's decision, not the presenter's.
    if (db->TransactionFailed())
        return errorText;
    try {
        // The existence test comes first so that a missing function never
        // aborts a transaction in progress.
        sql::Query exists(*db);
        exists.SetSQL(FErroQueries::ExisteMensagemErro());
        exists.Open();
        if (!exists.FieldByName(QStringLiteral("EXISTE")).AsBoolean())
            return errorText;
        sql::Query q(*db);
        q.SetSQL(FErroQueries::MensagemErro());
        q.ParamByName(QStringLiteral("1")).SetAsString(errorText);
        q.Open();
        const sql::Field& mensagem = q.FieldByName(QStringLiteral("MENSAGEM"));
        return mensagem.IsNull() ? errorText : mensagem.AsString();
    } catch (const sql::ConnectionError&) {
        return mensagemConexaoPerdida();
    } catch (const sql::SqlError&) {
        // The wording failed, not the operation: the error being presented
        // is the one to show; the wording's own failure adds nothing.
        return errorText;
    }
}

namespace {

ExibidorInconsistencias& exibidorInconsistencias()
{
    static ExibidorInconsistencias exibidor;
    return exibidor;
}

} // namespace

void SetExibidorInconsistencias(ExibidorInconsistencias exibidor)
{
    exibidorInconsistencias() = std::move(exibidor);
}

void TF_Erro::processarInconsistenciasContabeis()
{
    sql::Database& db = sql::Database::Shared();
    db.ExecuteDirect(FErroQueries::GravaInconsistencias());
    auto clear = [&db] {
        db.ExecuteDirect(FErroQueries::ZeraInconsistencias());
    };
    try {
        if (const ExibidorInconsistencias& exibe = exibidorInconsistencias())
            exibe(parentWidget());
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TF_Erro::Fechar1Click()
{
    done(QDialog::Accepted);
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

} // namespace frame
} // namespace quelt

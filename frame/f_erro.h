#pragma once

#include <QDialog>
#include <QString>
#include <deque>
#include <exception>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace quelt {
namespace frame {

// The presenter of unhandled errors. It asks the database for the
// operator's wording of the raw error text (pkg_erro.mensagem_erro), shows
// it, and keeps the raw text for support ("Copiar informações técnicas").
// Errors of the accounting integration ("CTB_ONLINE" in the text) list the
// accounting inconsistencies instead.
// Shows the accounting inconsistencies recorded for an accounting error
// (the screen "Inconsistências Contábeis", a screen of the screens'
// library, which registers it); without one they are recorded and cleared
// unseen.
using ExibidorInconsistencias = std::function<void(QWidget* parent)>;
void SetExibidorInconsistencias(ExibidorInconsistencias exibidor);

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // Raw text of the last error presented.
    QString sMensagemTecnica;

    // The handler of unhandled exceptions. A lost connection is shown as
    // such (mensagemConexaoPerdida) without asking the database, once per
    // loss of the shared connection: what fails after it on the same loss
    // (the rest of the work in progress, a timer) is not shown again. A
    // server that cannot be reached when the connection is replaced reads
    // mensagemBancoIndisponivel, not repeated while one is on screen.
    // Otherwise the database's wording, or the raw text when it cannot give
    // one. An error that arrives while another is shown is shown after it.
    void Translate(QObject* sender, const std::exception_ptr& error);
    void Translate(QObject* sender, const QString& errorText);

    static QString mensagemConexaoPerdida();
    static QString mensagemBancoIndisponivel();

    void Copiarinformaestcnicas1Click();
    void Fechar1Click();
    void SpeedButton1Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Tipo { Comum, ConexaoPerdida, BancoIndisponivel };
    struct Erro {
        QString texto;
        Tipo tipo = Tipo::Comum;
    };
    void apresenta(QObject* sender, const Erro& erro);
    // The operator was already told, or is being told, what this error says.
    bool jaInformado(const Erro& erro) const;
    void mostra(const Erro& erro);
    void retranslateUi();
    // The operator's wording; the raw text when the database has none.
    QString operatorMessage(const QString& errorText);
    void processarInconsistenciasContabeis();

    bool apresentando_ = false;
    Tipo exibindo_ = Tipo::Comum;
    std::deque<Erro> pendentes_;
    std::optional<quint64> perdaInformada_;  // the shared connection's loss last told
};

} // namespace frame
} // namespace quelt

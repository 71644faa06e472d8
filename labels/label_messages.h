#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <exception>
#include <functional>

namespace quelt::labels {

// Shows an operator message of the label code: text, font size, error sound.
// Runs on the user-interface thread.
using ExibidorMensagemEtiqueta = std::function<void(const QString& texto, int tamanhoFonte, bool somErro)>;

// The module installs how messages are shown (labels/ui installs the dialog
// service; the station's large message screen replaces it when it exists).
// Without one, messages only reach the log.
void DefinirExibidorMensagens(ExibidorMensagemEtiqueta exibidor);

// Shows a message through the installed way, on the user-interface thread:
// from another thread the caller waits until the operator closed it.
void ExibeMensagemEtiqueta(const QString& texto, int tamanhoFonte, bool somErro);

// While one lives, the messages this thread would show are kept instead, in
// order, and shown by Exibir(): a worker holding a transaction shows them
// only after it ended, so no row stays locked while the operator reads.
// The destructor shows nothing (a message is work that can fail): call
// Exibir() on every way out.
class MensagensAdiadas {
public:
    MensagensAdiadas();
    ~MensagensAdiadas();
    MensagensAdiadas(const MensagensAdiadas&) = delete;
    MensagensAdiadas& operator=(const MensagensAdiadas&) = delete;

    // Stops keeping and shows what was kept.
    void Exibir();
    // The texts kept so far, in order (a preview lists them instead).
    QStringList Textos() const;

private:
    struct Mensagem {
        QString texto;
        int tamanhoFonte;
        bool somErro;
    };
    friend void ExibeMensagemEtiqueta(const QString&, int, bool);
    QList<Mensagem> mensagens_;
    MensagensAdiadas* anterior_;
};

// "Etiqueta não impressa, faça a pesagem novamente.Layout (<id>) !
// Parametros: " with "NAME = value" of each parameter of the layout's query
// on its own line and their count: a layout whose query returned no row.
QString MensagemEtiquetaSemDados(const QString& idLayout, const QStringList& parametros);

// The operator's text of an error: an AppError's or SqlError's message, else what().
QString TextoDoErro(const std::exception& e);

} // namespace quelt::labels

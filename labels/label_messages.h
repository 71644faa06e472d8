#pragma once

#include <QString>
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

// "Etiqueta não impressa, faça a pesagem novamente.Layout (<id>) !
// Parametros: " with "NAME = value" of each parameter of the layout's query
// on its own line and their count: a layout whose query returned no row.
QString MensagemEtiquetaSemDados(const QString& idLayout, const QStringList& parametros);

// The operator's text of an error: an AppError's or SqlError's message, else what().
QString TextoDoErro(const std::exception& e);

} // namespace quelt::labels

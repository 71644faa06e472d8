#pragma once

#include <QString>

#include "labels/parametros_etiqueta.h"

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// Prints every label of a template layout (NOVO_LAYOUT = 1) to porta: the
// data query runs with the list's parameters and each row fills the template
// of the terminal's printer resolution (resolucao "1", "2", "3"; empty = read
// the terminal's setting for estacao). True when it ran to the end; every
// failure throws AppError (or SqlError) with the text the caller shows.
bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta, double idLayout,
                         sql::Database& db, const QString& estacao, const QString& resolucao = {});

// Sends one label text to a destination: "GENERIC" (any case) a raw spooler
// job, "TSPRN" the current printer, anything else a device or file (the text
// in UTF-8 and CR LF). A blank text sends nothing. Failures throw AppError
// "Problemas ao abrir conexão com a porta <porta> da impressora !".
void EnviarTextoPorta(const QString& texto, const QString& porta);

// A raw job to the first installed printer whose name contains nomeImpressora
// (else the current printer). False when the spooler could not be reached or
// refused the job; the reason goes to *erro.
bool ImprimirRaw(const QString& nomeImpressora, const QByteArray& bytes, QString* erro = nullptr);

} // namespace quelt::labels

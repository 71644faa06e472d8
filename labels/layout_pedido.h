#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "labels/etiqueta.h"

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// What printing one label of a request's layout came to.
enum class ResultadoLayout {
    Impresso,     // the label reached the destination
    NaoImpresso,  // the operator was told why
    SemLayout,    // the layout does not exist (told): the request ends
};

// One label of a request printed with its layout (idLayoutImpressao): a
// template layout (NOVO_LAYOUT 1) through the template engine, any other
// through the field-layout engine, each with the request's parameters.
// Every problem is told through the label messages. impressaoDll tells
// whether the field-layout engine sent the text directly.
ResultadoLayout ImprimirLayoutPedido(sql::Database& db, const TEtiqueta& etiqueta, const QString& estacao,
                                     bool& impressaoDll);

// A label as the printer would get it, composed without printing.
struct EtiquetaComposta {
    QByteArray comandos;     // the bytes a device or file destination would get
    QStringList mensagens;   // what the operator would have been told
    bool composta = false;   // the engines produced the label
};

// Composes one label of the request exactly as ImprimirLayoutPedido prints
// it, with nothing sent and nothing kept: the writes of printing (the
// layout's date of use) run in a transaction (a savepoint inside the
// caller's) that is rolled back, the messages are returned instead of
// shown. Throws only when the database is lost.
EtiquetaComposta ComporEtiqueta(sql::Database& db, const TEtiqueta& etiqueta, const QString& estacao);

// The graphic files (GRF) of the packages a layout uses, in order: what the
// printer holds once they were uploaded (the preview stores them first).
QList<QByteArray> ArquivosGrfDoLayout(sql::Database& db, qint64 idLayout);

} // namespace quelt::labels

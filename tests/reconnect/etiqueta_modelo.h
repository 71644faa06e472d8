#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>

#include <gtest/gtest.h>

#include "labels/gera_etiqueta_testeira.h"
#include "platform/sql/database.h"

namespace quelt::test {

// Prints box `numero` with the template layout 30 through the label worker
// of `db`, into a file of `dir` named after the box, waits for the worker
// and returns what reached the file (empty when nothing did).
inline QByteArray ImprimeEtiquetaModelo(sql::Database& db, const QTemporaryDir& dir, const QString& numero,
                                        const char* terminal)
{
    using namespace std::chrono_literals;
    labels::TEtiqueta e;
    e.idLayoutImpressao = 30;
    e.portaImpressora = dir.filePath(numero);
    e.numeroCaixa = numero;
    e.imprimeTesteira = true;
    e.qtdEtiquetas = 1;
    e.nomeTerminal = QString::fromLatin1(terminal);
    labels::TGeraEtiquetaTesteira::CriarEtq(e, db);
    EXPECT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(60s));
    QFile f(dir.filePath(numero));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace quelt::test

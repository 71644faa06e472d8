/*
 * Checks how station input is put off. One class runs an operation at once when idle and holds
 * what arrives meanwhile until it ends; the other delays strings for a set wait while the event
 * loop keeps running. Each test logs what ran in a list or counter, so that order or count is the
 * evidence.
 */
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "screens/station/core/espera_decodificacao.h"
#include "screens/station/core/fila_entrada.h"
#include "tests/devices/device_test_support.h"

using quelt::station::EsperaDecodificacao;
using quelt::station::FilaEntrada;

namespace {

TEST(FilaEntrada, WhatArrivesDuringAnOperationRunsAfterItInOrder)
{
    QStringList feito;
    FilaEntrada fila({});
    fila.Executa([&] {
        feito << QStringLiteral("inicio");
        // A scale string and a key arrive while a message box is open.
        fila.Executa([&] { feito << QStringLiteral("balanca"); });
        fila.Executa([&] { feito << QStringLiteral("tecla"); });
        EXPECT_TRUE(fila.Ocupada());
        EXPECT_EQ(fila.Pendentes(), 2u);
        feito << QStringLiteral("fim");
    });
    EXPECT_EQ(feito, (QStringList{"inicio", "fim", "balanca", "tecla"}));
    EXPECT_FALSE(fila.Ocupada());
}

TEST(FilaEntrada, AFailingOperationIsReportedAndTheNextOnesStillRun)
{
    QStringList feito;
    int erros = 0;
    FilaEntrada fila([&](const std::exception_ptr&) { ++erros; });
    // The throw must end in the handler and not escape Executa; otherwise the queued "depois"
    // would be lost.
    fila.Executa([&] {
        fila.Executa([&] { throw std::runtime_error("falhou"); });
        fila.Executa([&] { feito << QStringLiteral("depois"); });
    });
    EXPECT_EQ(erros, 1);
    EXPECT_EQ(feito, (QStringList{"depois"}));
    EXPECT_FALSE(fila.Ocupada());
}

TEST(FilaEntrada, AClosedStationRunsNothingMore)
{
    int rodou = 0;
    FilaEntrada fila({});
    fila.Executa([&] {
        // Already queued when Encerra is called, yet it must not run: closing drops what waits as
        // well as what comes later.
        fila.Executa([&] { ++rodou; });
        fila.Encerra();
    });
    fila.Executa([&] { ++rodou; });
    EXPECT_EQ(rodou, 0);
}

TEST(EsperaDecodificacao, StringsWaitWithoutHoldingTheScreenAndKeepTheirOrder)
{
    QStringList feito;
    EsperaDecodificacao espera;
    espera.SetEspera(40);
    espera.Recebe([&] { feito << QStringLiteral("a"); });
    espera.Recebe([&] { feito << QStringLiteral("b"); });
    // The event loop keeps running meanwhile: this runs first.
    QTimer::singleShot(0, [&] { feito << QStringLiteral("tela"); });
    // With a wait set, Recebe only stores the work and returns.
    EXPECT_TRUE(feito.isEmpty());
    ASSERT_TRUE(quelt::test::waitUntil([&] { return feito.size() == 3; }));
    EXPECT_EQ(feito, (QStringList{"tela", "a", "b"}));
}

TEST(EsperaDecodificacao, WithoutAWaitAStringIsHandledAsItArrives)
{
    int feito = 0;
    EsperaDecodificacao espera;
    espera.Recebe([&] { ++feito; });
    EXPECT_EQ(feito, 1);
    espera.SetEspera(1000);
    espera.Recebe([&] { ++feito; });
    // Dropped before its wait ends, so the second string leaves the count at 1 and nothing
    // pending.
    espera.Descarta();
    QCoreApplication::processEvents();
    EXPECT_EQ(feito, 1);
    EXPECT_EQ(espera.Pendentes(), 0u);
}

} // namespace

/*
 * Drives the print and preview buttons of TF_Print_Form5 with handlers that click again or throw,
 * and checks that BotaoClicado stays set while a handler runs and is cleared afterwards.
 */
#include <QToolButton>
#include <stdexcept>

#include <gtest/gtest.h>

#include "screens/base/print_form5.h"

using namespace quelt::screens;

TEST(PrintForm, ASecondClickWhileTheFirstRunsDoesNothing)
{
    TF_Print_Form5 screen;
    int prints = 0;
    bool flagWhileRunning = false;
    screen.EventoImprimeFilho = [&] {
        ++prints;
        flagWhileRunning = screen.BotaoClicado;
        screen.B_Imprime->click();    // the impatient operator
        screen.B_Visualiza->click();  // guarded by the same flag
    };
    int previews = 0;
    screen.EventoVisualizaFilho = [&] { ++previews; };
    screen.B_Imprime->click();
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(flagWhileRunning);
    EXPECT_FALSE(screen.BotaoClicado);
    screen.B_Visualiza->click();
    EXPECT_EQ(previews, 1);
}

TEST(PrintForm, TheGuardIsClearedWhenTheActionFails)
{
    TF_Print_Form5 screen;
    screen.EventoImprimeFilho = [] { throw std::runtime_error("printer offline"); };
    // Calls the slot directly instead of clicking, so the exception reaches the test without
    // passing through Qt's signal delivery.
    EXPECT_THROW(screen.B_ImprimeClick(), std::runtime_error);
    EXPECT_FALSE(screen.BotaoClicado);
}

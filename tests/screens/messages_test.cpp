/*
 * Opens the message screens and checks their layout, the keys and buttons that close them and the
 * sounds they make. HeardSounds takes the place of the player and records file names, while
 * ScriptedDialogs runs a callback on a screen opened by ExibeMensagem or ExibeMensagemPadrao, both
 * of which return only after it closes. Two tests also follow F_Mensagem, the pointer to the
 * message now showing, which has to be null again when the outermost one ends.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "screens/base/mensagem.h"
#include "screens/base/mensagem_padrao.h"
#include "screens/base/modal_result.h"
#include "screens/base/sounds.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// Records the sounds instead of playing them.
struct HeardSounds {
    QStringList played;  // file names; "" for the beep
    HeardSounds()
    {
        // The observer is global and holds this object's address, so the destructor has to clear
        // it; a sound played later would otherwise write to a dead list.
        SetObservadorSom([this](const QString& file) { played << file; });
    }
    ~HeardSounds() { SetObservadorSom(nullptr); }
};

// Collects the labels of the detail layout, so that a test can check that none of them shows
// beside a wrapped message.
QList<QLabel*> detailLabels(TF_Mensagem& f)
{
    return {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6,
            f.Label7, f.Label8, f.Label9, f.Label10, f.Label11};
}

} // namespace

TEST(Sounds, ShippedFilesAreDefaultsAndAMissingFileBeeps)
{
    HeardSounds heard;
    for (const QString& file : {ArquivoSomErro(), ArquivoSomOk()}) {
        QFile wav(file);
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << file.toStdString();
        // A WAV file starts with "RIFF", four bytes of size and "WAVE", which makes exactly 12
        // bytes; that is why the end of the block can be compared.
        const QByteArray header = wav.read(12);
        EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE"));
    }
    TMediaPlayer present(ArquivoSomErro());
    TMediaPlayer missing(QStringLiteral("/nonexistent/Erro.wav"));
    EXPECT_TRUE(present.Enabled());
    EXPECT_FALSE(missing.Enabled());
    present.Play();
    // Play on a disabled player is not silent: it reports an empty name, which stands for the
    // beep.
    missing.Play();
    EXPECT_EQ(heard.played, (QStringList{ArquivoSomErro(), QString()}));
}

TEST(Messages, ExibeMensagemWrapsALongTextAndKeepsTheDetailsHidden)
{
    HeardSounds heard;
    test::ScriptedDialogs dialogs;
    const QString text = QString("Etiqueta inválida, ou não Efetuada a Entrada na Desossa! ").repeated(6);
    dialogs.thenShownScreen([&](QDialog& screen) {
        auto& f = static_cast<TF_Mensagem&>(screen);
        EXPECT_EQ(&f, F_Mensagem);
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_TRUE(f.lblPnlMsg->isVisible());
        EXPECT_EQ(f.lblPnlMsg->font().pointSize(), 22);
        EXPECT_TRUE(f.lblPnlMsg->wordWrap());
        EXPECT_GT(f.lblPnlMsg->height(), 2 * f.lblPnlMsg->fontMetrics().height()) << "several lines";
        EXPECT_LE(f.lblPnlMsg->width(), f.width());
        for (QLabel* l : detailLabels(f))
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
        QTest::keyClick(&f, Qt::Key_Escape);  // does not close the message
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(&f, Qt::Key_F5);
    });
    ExibeMensagem(text, 22);
    EXPECT_EQ(dialogs.asked().at(0).text, text);
    EXPECT_EQ(F_Mensagem, nullptr) << "released afterwards";
    EXPECT_EQ(heard.played, QStringList{ArquivoSomErro()});
}

TEST(Messages, AMessageOpenedWhileAnotherShowsDoesNotTakeItAway)
{
    HeardSounds heard;
    test::ScriptedDialogs dialogs;
    TF_Mensagem* outer = nullptr;
    dialogs.thenShownScreen([&](QDialog& screen) {
        outer = F_Mensagem;
        // Runs inside the first message's callback and takes the second one from the queue. When
        // it returns, F_Mensagem must point to the first message again, not to null.
        ExibeMensagem("segunda", 20);
        EXPECT_EQ(F_Mensagem, outer);
        EXPECT_EQ(static_cast<TF_Mensagem&>(screen).lblPnlMsg->text(), "primeira");
    });
    dialogs.thenShownScreen([&](QDialog& screen) { EXPECT_NE(&screen, outer); });
    ExibeMensagem("primeira", 20);
    EXPECT_EQ(F_Mensagem, nullptr);
    EXPECT_EQ(dialogs.texts(), (QStringList{"primeira", "segunda"}));
}

TEST(Messages, APanelCaptionHidesTheSecondLayoutABlankOneKeepsTheCallersChoice)
{
    HeardSounds heard;
    {
        TF_Mensagem f;
        // Shown on purpose before the caption is set: the caption has to hide it again, together
        // with pnlMsgLinhas.
        f.Label2->show();
        f.SetMensagemPainel("Produto não pertence à ordem!", 20);
        f.SpeedButton2->hide();
        f.SpeedButton3->hide();
        f.show();
        EXPECT_FALSE(f.pnlMsgLinhas->isVisible());
        EXPECT_FALSE(f.Label2->isVisible());
        EXPECT_TRUE(f.Panel1->CaptionLabel()->isVisible());
        f.SpeedButton1->click();
        EXPECT_EQ(f.result(), mrOk);
    }
    {
        TF_Mensagem f;
        // No caption is set in this block, so what the caller showed and hid must survive show().
        f.pnlMsgLinhas->hide();
        f.Label1->setText("Confirma?");
        f.Label1->show();
        f.Label2->show();
        f.show();
        EXPECT_TRUE(f.Label1->isVisible());
        EXPECT_TRUE(f.Label2->isVisible());
        EXPECT_FALSE(f.pnlMsgLinhas->isVisible());
        f.SpeedButton3->click();
        EXPECT_EQ(f.result(), mrCancel);
    }
    // HeardSounds spans both blocks, so its two entries are one sound for each screen shown.
    EXPECT_EQ(heard.played.size(), 2) << "every message sounds";
}

TEST(Messages, ExibeMensagemPadraoShowsOnlyOkWithTheTrimmedText)
{
    for (bool sound : {true, false}) {
        // Made anew in each round, so the count starts from zero: one sound when asked for, none
        // otherwise.
        HeardSounds heard;
        test::ScriptedDialogs dialogs;
        dialogs.thenShownScreen([&](QDialog& screen) {
            auto& f = static_cast<TF_MensagemPadrao&>(screen);
            EXPECT_EQ(f.lblMsg->text(), "Peso fora da faixa");
            EXPECT_EQ(f.lblMsg->font().pointSize(), 26);
            EXPECT_TRUE(f.btnOk->isVisible());
            EXPECT_FALSE(f.btnSim->isVisible());
            EXPECT_FALSE(f.btnNao->isVisible());
            EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
            f.btnOk->click();
        });
        ExibeMensagemPadrao("  Peso fora da faixa \n", 26, sound);
        EXPECT_EQ(dialogs.asked().at(0).caption, "Mensagem");
        EXPECT_EQ(heard.played.size(), sound ? 1 : 0);
    }
}

#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include "frame/f_erro.h"
#include "platform/ui/dialog_service.h"

namespace quelt::test {

// Records what the module shows while it lives, however many times (a
// cascade is seen, not cut short), answering each with OK: F_Erro by the
// text of its memo, any other dialog by its text, or as a failure of the
// test when only errors are expected.
class DialogosMostrados : public ui::DialogResponder {
public:
    enum class Outros { Registrados, Falham };

    explicit DialogosMostrados(Outros outros) : outros_(outros), previous_(ui::DialogService::instance().setResponder(this)) {}
    ~DialogosMostrados() override { ui::DialogService::instance().setResponder(previous_); }

    ui::DialogAnswer answer(const ui::DialogRequest& request) override
    {
        if (request.screenName == QLatin1String("F_Erro"))
            textos << static_cast<frame::TF_Erro*>(request.screen)->Memo1->toPlainText();
        else if (outros_ == Outros::Registrados)
            textos << request.text;
        else
            ADD_FAILURE() << "unexpected dialog: " << request.text.toStdString();
        return {ui::DialogButton::Ok, {}, int(QDialog::Accepted)};
    }

    QStringList textos;

private:
    Outros outros_;
    ui::DialogResponder* previous_;
};

} // namespace quelt::test

#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>

#include "platform/ui/dialog_service.h"

namespace quelt::tools {

// Draws the next message a screen shows under the name given for it;
// a standard box is drawn as the real one would look.
class Fotografo : public ui::DialogResponder {
public:
    explicit Fotografo(const std::function<void(QWidget&, const QString&)>& salva)
        : salva_(salva), anterior_(ui::DialogService::instance().setResponder(this))
    {
    }
    ~Fotografo() override { ui::DialogService::instance().setResponder(anterior_); }
    Fotografo(const Fotografo&) = delete;
    Fotografo& operator=(const Fotografo&) = delete;

    QString proximo;

    ui::DialogAnswer answer(const ui::DialogRequest& request) override
    {
        if (!proximo.isEmpty()) {
            if (request.screen) {
                salva_(*request.screen, proximo);
                request.screen->hide();
            } else {
                QMessageBox caixa(QMessageBox::Critical, request.caption, request.text, QMessageBox::Ok);
                salva_(caixa, proximo);
            }
            proximo.clear();
        }
        return {ui::DialogButton::Ok, {}, 0};
    }

private:
    std::function<void(QWidget&, const QString&)> salva_;
    ui::DialogResponder* anterior_;
};

} // namespace quelt::tools

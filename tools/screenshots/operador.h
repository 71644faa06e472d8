#pragma once

#include "platform/ui/dialog_service.h"

namespace quelt::tools {

// Stands in for the operator while a screen is prepared for its picture:
// messages on the way (a missing device, a fixed tare) are answered with OK,
// without a picture.
class Operador : public ui::DialogResponder {
public:
    Operador() : anterior_(ui::DialogService::instance().setResponder(this)) {}
    ~Operador() override { ui::DialogService::instance().setResponder(anterior_); }
    Operador(const Operador&) = delete;
    Operador& operator=(const Operador&) = delete;
    ui::DialogAnswer answer(const ui::DialogRequest&) override { return {ui::DialogButton::Ok, {}, 1}; }

private:
    ui::DialogResponder* anterior_;
};

} // namespace quelt::tools

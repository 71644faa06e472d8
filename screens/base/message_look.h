#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// What the large operator message screens share.
namespace quelt::screens {

// The dynamic property holding a message screen's text, which the dialog
// service reports to whoever answers in place of the operator.
inline constexpr char kMessageTextProperty[] = "messageText";

// Wide enough for a sentence at 20+ points; longer texts wrap.
inline constexpr int kLarguraMensagem = 640;

void SetTamanhoFonte(QWidget* widget, int pointSize);
// A large button, readable at arm's length.
QPushButton* MessageButton(QWidget* parent, const QString& objectName, const QString& caption);
// The buttons side by side, in this order, centred under the message.
QHBoxLayout* MessageButtonRow(std::initializer_list<QPushButton*> buttons);
// The frame of a borderless message: a thick dark border on a light panel.
void MessageFrame(QWidget* panel);

} // namespace quelt::screens

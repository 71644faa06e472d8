/*
 * Two dialogs that let the operator choose or type a printer port and keep it in the file
 * ArquivoPortIni names. Both build the same editable list through ListaDePortas.
 * TF_PesagemQuarteioImpressora reads its key in the constructor and writes it on closing;
 * TF_PortaImpressao reads when shown and writes on OK, and ends with mrOk only once the write has
 * succeeded.
 */
#include "screens/labels/port_dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/error_handling.h"
#include "labels/port_ini.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/modal_result.h"

namespace quelt::labels {

namespace {

// Serves both as the window's object name and as the section name in the file, so changing it
// loses sight of a port already saved.
const char kSecaoImpressora[] = "F_PesagemQuarteioImpressora";

// A group holding an editable list of destinations, filling the client area.
QComboBox* ListaDePortas(QWidget* area, QGroupBox*& group, const QString& title, const QStringList& items)
{
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(16, 12, 16, 16);
    group = new QGroupBox(title, area);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* inner = new QVBoxLayout(group);
    auto* combo = new QComboBox(group);
    combo->setObjectName(QStringLiteral("ComboBox1"));
    combo->setEditable(true);
    // Typed text is read through currentText; pressing Enter does not add it to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setMinimumWidth(320);
    inner->addWidget(combo);
    layout->addWidget(group);
    layout->addStretch(1);
    return combo;
}

} // namespace

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QString::fromLatin1(kSecaoImpressora));
    setWindowTitle(tr("Impressora"));
    ComboBox1 = ListaDePortas(ClientArea(), GroupBox1, tr("Porta Impressora"),
                              {"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"});
    // Item 0, "PRN", becomes the current text first, because the next statement hands that text to
    // LerChaveIni as the value to fall back on.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(LerChaveIni(ArquivoPortIni(), QString::fromLatin1(kSecaoImpressora),
                                       QStringLiteral("PORT"), ComboBox1->currentText()));
}

QString TF_PesagemQuarteioImpressora::Porta() const { return ComboBox1->currentText(); }

void TF_PesagemQuarteioImpressora::FormClose()
{
    // A failed write is only reported here; Porta still gives the choice made on screen.
    if (!GravarChaveIni(ArquivoPortIni(), QString::fromLatin1(kSecaoImpressora), QStringLiteral("PORT"), Porta()))
        ui::DialogService::instance().error(
            tr("Não foi possível gravar a porta da impressora no arquivo \"%1\"!").arg(ArquivoPortIni()));
}

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("F_PortaImpressao"));
    setWindowTitle(tr("Porta Impressão"));
    SetKeyPreview(true);
    SetEnterMode(EnterMode::Dialog);
    b_OK = AddToolButton(QStringLiteral("b_OK"), tr("&OK"), tr("Confirma a Porta de Impressão"),
                         QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    connect(b_OK, &QToolButton::clicked, this, frame::Guarded(this, [this] { b_OKClick(); }));
    ComboBox1 = ListaDePortas(ClientArea(), GroupBox1, tr("Porta"),
                              {"PRN", "TSPRN", "GENERIC", "LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2", "COM3",
                               "COM4"});
    // Leaves the text empty, so that without a saved port b_OKClick refuses instead of taking the
    // first entry unnoticed.
    ComboBox1->setCurrentIndex(-1);
}

void TF_PortaImpressao::FormShow()
{
    if (const auto porta = LerPortaImpressao())
        ComboBox1->setEditText(*porta);
    ComboBox1->setFocus();
}

void TF_PortaImpressao::b_OKClick()
{
    // The text is taken as typed, so a name outside the list is accepted and only empty text is
    // refused. A refusal or a failed write returns before done, which keeps the dialog open for
    // another try.
    const QString porta = ComboBox1->currentText();
    if (porta.isEmpty()) {
        ui::DialogService::instance().error(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    if (!GravarPortaImpressao(porta)) {
        ui::DialogService::instance().error(
            tr("Não foi possível gravar a porta de impressão no arquivo \"%1\"!").arg(ArquivoPortIni()));
        return;
    }
    done(screens::mrOk);
}

} // namespace quelt::labels

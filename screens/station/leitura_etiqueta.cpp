/*
 * Keeps the labels read for a rack in a vector, mirrors them in a two-column table and derives
 * three counters from the vector's size and qtd_registros. A label typed by hand goes out through
 * the lerCodigoBarra callback; it enters the list only when Acrescenta is called, which also
 * recognises it and clears the field. FormCloseQuery lets the window go only after one of the two
 * buttons has set a flag, which it uses up.
 */
#include "screens/station/leitura_etiqueta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/codigo_etiqueta.h"
#include "screens/base/mensagem.h"
#include "screens/base/modal_result.h"

namespace quelt::screens {
namespace {

QString contador(int n)
{
    // The sign is written outside the padding so that it takes none of the three digits: 7 gives
    // 007 and -7 gives -007. Restantes goes negative when more labels are read than the rack
    // holds.
    return n < 0 ? QStringLiteral("-%1").arg(-n, 3, 10, QLatin1Char('0')) : QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QLabel* numeroGrande(QWidget* parent, const QString& nome)
{
    auto* l = new QLabel(QStringLiteral("000"), parent);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setPointSize(28);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(Estacao estacao, QWidget* parent)
    : TFilter5(parent), estacao_(std::move(estacao))
{
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    setWindowTitle(tr("Etiquetas Lidas"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    SetKeyPreview(true);

    auto* corpo = new QVBoxLayout(ClientArea());
    auto* contadores = new QGridLayout;
    const QStringList titulos{tr("Gancheira"), tr("Lidas"), tr("Restantes")};
    lblGancheira = numeroGrande(ClientArea(), QStringLiteral("lblGancheira"));
    lblLidas = numeroGrande(ClientArea(), QStringLiteral("lblLidas"));
    lblRestantes = numeroGrande(ClientArea(), QStringLiteral("lblRestantes"));
    const QList<QLabel*> numeros{lblGancheira, lblLidas, lblRestantes};
    for (int i = 0; i < 3; ++i) {
        auto* titulo = new QLabel(titulos[i], ClientArea());
        titulo->setAlignment(Qt::AlignCenter);
        contadores->addWidget(titulo, 0, i);
        contadores->addWidget(numeros[i], 1, i);
    }
    corpo->addLayout(contadores);

    DTVEtq = new QStandardItemModel(0, 2, this);
    DTVEtq->setHorizontalHeaderLabels({tr("Ordem"), tr("Código de Barras")});
    grdEtq = new QTableView(ClientArea());
    grdEtq->setObjectName(QStringLiteral("grdEtq"));
    grdEtq->setModel(DTVEtq);
    grdEtq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEtq->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEtq->setAlternatingRowColors(true);
    grdEtq->verticalHeader()->hide();
    grdEtq->horizontalHeader()->setStretchLastSection(true);
    corpo->addWidget(grdEtq, 1);

    auto* manual = new QGridLayout;
    cbCodBarManual = new QCheckBox(tr("F12 - Manual "), ClientArea());
    cbCodBarManual->setObjectName(QStringLiteral("cbCodBarManual"));
    auto* rotulo = new QLabel(tr("Etiqueta Manual"), ClientArea());
    edtCodBarManual = new QLineEdit(ClientArea());
    edtCodBarManual->setObjectName(QStringLiteral("edtCodBarManual"));
    edtCodBarManual->setMaxLength(40);
    edtCodBarManual->setEnabled(false);
    // setText does not emit textEdited, so the rewrite in capitals does not call itself. It does
    // move the cursor to the end, hence the position saved and put back.
    connect(edtCodBarManual, &QLineEdit::textEdited, edtCodBarManual, [this](const QString& t) {
        const int cursor = edtCodBarManual->cursorPosition();
        edtCodBarManual->setText(t.toUpper());
        edtCodBarManual->setCursorPosition(cursor);
    });
    manual->addWidget(rotulo, 0, 0);
    manual->addWidget(edtCodBarManual, 0, 1);
    manual->addWidget(cbCodBarManual, 0, 2);
    corpo->addLayout(manual);

    // Bound to clicked, which setChecked does not emit; FormShow and the F12 key therefore call
    // the handler themselves after changing the box.
    connect(cbCodBarManual, &QCheckBox::clicked, this, [this] { cbCodBarManualClick(); });
    resize(520, 460);
    // qtd_registros is still 0 here, so the counters start at 000. Assigning it later changes
    // nothing on screen until this method runs again.
    AtualizaResumoEtiquetas();
}

bool TF_PesagemDesossaLeituraEtiqueta::Contem(const QString& codigo) const
{
    // An exact comparison, case included, with the text as stored, that is after Acrescenta cut it
    // to 40 characters.
    for (const EtiquetaLida& l : linhas_)
        if (l.CODBAR_ETIQUETA == codigo)
            return true;
    return false;
}

void TF_PesagemDesossaLeituraEtiqueta::Acrescenta(EtiquetaLida linha)
{
    // The place is worked out before the row is pushed: with 4 rows held the new one becomes 5,
    // whatever number the caller had filled in.
    linha.ID_ETIQUETA = Linhas() + 1;
    linha.CODBAR_ETIQUETA = linha.CODBAR_ETIQUETA.left(40);
    linhas_.push_back(linha);
    auto* ordem = new QStandardItem(QString::number(linha.ID_ETIQUETA));
    ordem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DTVEtq->appendRow({ordem, new QStandardItem(linha.CODBAR_ETIQUETA)});
    grdEtq->scrollToBottom();
    AtualizaResumoEtiquetas();
    // The station keeps a traceability label with its side as a digit.
    if (!enviada_.isEmpty() && (linha.CODBAR_ETIQUETA == enviada_ ||
                                linha.CODBAR_ETIQUETA == devices::ReescreveEtiquetaRastreabilidade(enviada_)))
        etiquetaDigitadaAceita();
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    // With 10 pieces on the rack and 4 labels read the three show 010, 004 and 006.
    lblGancheira->setText(contador(qtd_registros));
    lblLidas->setText(contador(Linhas()));
    lblRestantes->setText(contador(qtd_registros - Linhas()));
    // The counters are on screen before the next label is read.
    lblRestantes->parentWidget()->repaint();
}

void TF_PesagemDesossaLeituraEtiqueta::FormShow()
{
    // A callback left unset counts as not forced. When forced, the box is checked and locked,
    // which also stops F12; a later show that finds no forcing unlocks it but leaves the check
    // mark as it was.
    const bool forcado = estacao_.manualForcado && estacao_.manualForcado();
    if (forcado) {
        cbCodBarManual->setChecked(true);
        cbCodBarManual->setEnabled(false);
        cbCodBarManualClick();
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick()
{
    // Switching manual entry off drops the text in the field but not enviada_, so a label already
    // sent is still recognised when the station takes it.
    edtCodBarManual->setEnabled(cbCodBarManual->isChecked());
    if (cbCodBarManual->isChecked())
        edtCodBarManual->setFocus();
    else
        edtCodBarManual->clear();
}

void TF_PesagemDesossaLeituraEtiqueta::enviaEtiquetaDigitada()
{
    const QString texto = edtCodBarManual->text().trimmed();
    if (texto.isEmpty() || !estacao_.lerCodigoBarra)
        return;
    // Stored before the call, because the station may take the label during it: Acrescenta then
    // runs inside lerCodigoBarra and compares the new row with this text.
    enviada_ = texto;
    estacao_.lerCodigoBarra(texto);
}

void TF_PesagemDesossaLeituraEtiqueta::etiquetaDigitadaAceita()
{
    // What the operator typed after sending it is not this label's.
    if (edtCodBarManual->text().trimmed() == enviada_)
        edtCodBarManual->clear();
    // Emptied so that the same code arriving again later is not mistaken for the typed one.
    enviada_.clear();
    const bool forcado = estacao_.manualForcado && estacao_.manualForcado();
    if (edtCodBarManual->isEnabled() && cbCodBarManual->isChecked() && forcado && isVisible())
        edtCodBarManual->setFocus();
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click()
{
    SaiDoControle();
    // Only a shortage blocks: with 10 pieces, 9 labels bring the message and keep the window open,
    // 10 or more go on.
    if (Linhas() < qtd_registros) {
        ExibeMensagem(tr("Foram lidas %1 etiquetas. Porém foi informado %2 peças na gancheira!\rCancele a operação ou "
                         "complete a leitura!")
                          .arg(Linhas())
                          .arg(qtd_registros),
                      20);
        return;
    }
    // Has to come before done, since a close query that finds the flag down is answered with the
    // message and a refusal.
    resultadoEscolhido_ = true;
    done(mrOk);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click()
{
    resultadoEscolhido_ = true;
    done(mrCancel);
    if (estacao_.cancelada)
        estacao_.cancelada();
}

bool TF_PesagemDesossaLeituraEtiqueta::FormCloseQuery()
{
    // Lowered as it is read, so one button press allows one close and a window shown again starts
    // without permission.
    if (resultadoEscolhido_) {
        resultadoEscolhido_ = false;
        return true;
    }
    ExibeMensagem(tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair desse "
                     "tela!"),
                  20);
    return false;
}

bool TF_PesagemDesossaLeituraEtiqueta::KeyPreview(QWidget* target, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out because the numeric Enter carries it. Enter with Shift,
    // Ctrl or Alt goes on to the base class, while a plain Enter is consumed here even if the
    // field is empty.
    if (enter && target == edtCodBarManual && !(event->modifiers() & ~Qt::KeypadModifier)) {
        enviaEtiquetaDigitada();
        return true;
    }
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        // With the box locked by forced entry F12 changes nothing, but the key is still reported
        // as handled.
        if (cbCodBarManual->isEnabled()) {
            cbCodBarManual->setChecked(!cbCodBarManual->isChecked());
            cbCodBarManualClick();
        }
        return true;
    }
    return TFilter5::KeyPreview(target, event);
}

} // namespace quelt::screens

/*
 * Shows a label preview: the picture of the first label at the left and, at the right, the list
 * ListaDaPrevia makes for it. Mostra replaces both parts, so it can be called again with another
 * drawing. TF_PreviaEtiqueta puts the same panel in a dialog and sets the size before showing the
 * drawing, because a new size counts only from the next Mostra.
 */
#include "screens/labels/previa_etiqueta_tela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "labels/previa_etiqueta.h"
#include "labels/renderizador_zpl.h"

namespace quelt::labels {

QuadroPreviaEtiqueta::QuadroPreviaEtiqueta(QWidget* parent) : QWidget(parent)
{
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    lblEtiqueta = new QLabel(this);
    lblEtiqueta->setObjectName(QStringLiteral("lblEtiqueta"));
    lblEtiqueta->setAlignment(Qt::AlignCenter);
    lblEtiqueta->setMinimumSize(160, 120);
    lstNaoDesenhados = new QListWidget(this);
    lstNaoDesenhados->setObjectName(QStringLiteral("lstNaoDesenhados"));
    lstNaoDesenhados->setFocusPolicy(Qt::NoFocus);
    lstNaoDesenhados->setMinimumWidth(220);
    QFont f = lstNaoDesenhados->font();
    f.setPointSize(12);
    lstNaoDesenhados->setFont(f);
    linha->addWidget(lblEtiqueta, 3);
    linha->addWidget(lstNaoDesenhados, 2);
}

void QuadroPreviaEtiqueta::DefineTamanho(int pixels)
{
    // Sizes under 80 are raised: 20 gives 80, while 640 stays 640. A picture already on screen
    // keeps its size until Mostra runs again.
    tamanho_ = std::max(pixels, 80);
}

void QuadroPreviaEtiqueta::Mostra(const DesenhoZpl& desenho)
{
    lstNaoDesenhados->clear();
    // Index 0 asks for the first label's list; -1 stands for no label, and the list is asked for
    // even then.
    lstNaoDesenhados->addItems(ListaDaPrevia(desenho, desenho.etiquetas.isEmpty() ? -1 : 0));
    if (desenho.etiquetas.isEmpty()) {
        lblEtiqueta->setPixmap({});
        lblEtiqueta->setText(tr("Sem etiqueta"));
        return;
    }
    // The text is cleared before the picture is set: a QLabel holds one or the other, and setting
    // the text afterwards would remove the picture.
    lblEtiqueta->setText({});
    const QPixmap figura = QPixmap::fromImage(Miniatura(desenho.etiquetas[0].imagem, tamanho_, tamanho_));
    lblEtiqueta->setPixmap(figura);
    // The whole label shows: a cut picture would hide what the printer prints.
    lblEtiqueta->setMinimumSize(figura.size());
}

TF_PreviaEtiqueta::TF_PreviaEtiqueta(const DesenhoZpl& desenho, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_PreviaEtiqueta"));
    setWindowTitle(tr("Etiqueta"));
    auto* coluna = new QVBoxLayout(this);
    Quadro = new QuadroPreviaEtiqueta(this);
    Quadro->DefineTamanho(640);
    Quadro->Mostra(desenho);
    coluna->addWidget(Quadro, 1);
    auto* fechar = new QPushButton(tr("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    fechar->setDefault(true);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    coluna->addWidget(fechar, 0, Qt::AlignRight);
    resize(1100, 720);
}

} // namespace quelt::labels

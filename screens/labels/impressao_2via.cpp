/*
 * Asks the operator for the reason for a second copy of a box label, while showing the label's
 * data and, when a request was supplied, a drawing of it. On show, the form loads the label and
 * closes itself with mrCancel if there is none. The typed code is turned into a description by
 * edtMotivoExit, and the text it leaves in txtMotivo is the state that confirming and the Enter
 * key rely on. Errors go through one message box that the form owns and reuses.
 */
#include "screens/labels/impressao_2via.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "labels/etiqueta_queries.h"
#include "frame/error_handling.h"
#include "frame/terminal_parametros.h"
#include "labels/label_routines.h"
#include "labels/layout_pedido.h"
#include "labels/renderizador_zpl.h"
#include "labels/segunda_via.h"
#include "screens/labels/previa_etiqueta_tela.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/message_look.h"
#include "screens/base/modal_result.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/base/global_lookups.h"
#include "screens/base/sounds.h"

namespace quelt::labels {

using screens::mrCancel;
using screens::mrOk;

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    Panel1->setMinimumWidth(screens::kLarguraMensagem);
    Panel1->setMinimumHeight(120);
    Panel1->setStyleSheet(QStringLiteral("color: #8b0000; font-weight: bold;"));
    screens::SetTamanhoFonte(Panel1, 16);
    layout->addWidget(Panel1, 1);
    screens::MessageFrame(this);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // All three buttons are built here, and Exibe then picks the visible ones. "&Sim" and "&OK"
    // both close with mrOk, so a caller cannot tell them apart by the result.
    SpeedButton2 = screens::MessageButton(this, QStringLiteral("SpeedButton2"), tr("&Sim"));
    SpeedButton1 = screens::MessageButton(this, QStringLiteral("SpeedButton1"), tr("&OK"));
    SpeedButton3 = screens::MessageButton(this, QStringLiteral("SpeedButton3"), tr("&Não"));
    for (auto* b : {SpeedButton2, SpeedButton1, SpeedButton3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    SpeedButton1->setDefault(true);

    // Esc answers "&Não".
    auto* nao = new QAction(this);
    nao->setObjectName(QStringLiteral("Nao1"));
    nao->setShortcut(Qt::Key_Escape);
    // The action is in no menu, so it must be added to the dialog for its shortcut to work. It
    // does not depend on SpeedButton3, so Esc also closes the box when Exibe has hidden that
    // button.
    addAction(nao);
    connect(nao, &QAction::triggered, this, [this] { done(mrCancel); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // The path is read once, here; a sound chosen later in the settings does not reach this player
    // unless SetFileName is called.
    PlayerErro = new screens::TMediaPlayer(screens::ArquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
}

void TF_ImpressaoEtiquetasMensagem::Exibe(const QString& text)
{
    Panel1->setText(text);
    setProperty(screens::kMessageTextProperty, text);
    // Visibility is set on each call because the same box is shown again and again.
    SpeedButton2->hide();
    SpeedButton3->hide();
    SpeedButton1->show();
    ui::DialogService::instance().exec(*this);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Play does not wait for the sound to end, so the message appears without delay.
    PlayerErro->Play();
}

TF_Impressao2Via::TF_Impressao2Via(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_Impressao2Via"));
    setWindowTitle(tr("Impressão Segunda Via "));
    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(16, 12, 16, 16);

    auto* motivo = new QHBoxLayout();
    Label1 = new QLabel(tr("Motivo"), ClientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    edtMotivo = new QLineEdit(ClientArea());
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->setMaximumWidth(120);
    Label1->setBuddy(edtMotivo);
    btnMotivo = new QToolButton(ClientArea());
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setText(QStringLiteral("…"));
    btnMotivo->setToolTip(tr("Pesquisa o motivo (F3)"));
    // Clicking the button leaves the keyboard focus in edtMotivo, so the click alone does not
    // count as leaving the field.
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo = new QLabel(QStringLiteral("-"), ClientArea());
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    txtMotivo->setMinimumWidth(320);
    motivo->addWidget(Label1);
    motivo->addWidget(edtMotivo);
    motivo->addWidget(btnMotivo);
    motivo->addWidget(txtMotivo, 1);
    layout->addLayout(motivo);

    GroupBox1 = new QGroupBox(tr("Detalhes da Etiqueta"), ClientArea());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* form = new QFormLayout(GroupBox1);
    // The first value of each pair is the field name that mostraDetalhes reads from Q_Etiqueta and
    // also the end of the label's object name. A new pair is enough to show another field,
    // provided the query returns it.
    const std::pair<const char*, QString> campos[] = {
        {"DESCRICAO_PRODUTO", tr("Produto")},  {"NUMERO_LOTE", tr("Lote")},
        {"QUANTIDADE", tr("Quantidade")},      {"PESO_BRUTO", tr("Peso Bruto")},
        {"TARA_TOTAL", tr("Tara")},            {"PESO_LIQUIDO", tr("Peso Líquido")},
        {"USUARIO_CRIACAO", tr("Usuário")},    {"DATA_PRODUCAO", tr("Data de Produção")},
        {"NUMERO_CAIXA", tr("Número de Série")}};
    for (const auto& [campo, titulo] : campos) {
        auto* valor = new QLabel(GroupBox1);
        valor->setObjectName(QStringLiteral("DBText_") + QLatin1String(campo));
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(titulo, valor);
        detalhes_.emplace_back(QLatin1String(campo), valor);
    }
    auto* detalhesEPrevia = new QHBoxLayout();
    detalhesEPrevia->addWidget(GroupBox1, 1);
    pnlPrevia = new QuadroPreviaEtiqueta(ClientArea());
    pnlPrevia->setObjectName(QStringLiteral("pnlPrevia"));
    pnlPrevia->DefineTamanho(360);
    // Stays hidden until mostraPrevia has a drawing, so without a request the details take the
    // whole width.
    pnlPrevia->hide();
    detalhesEPrevia->addWidget(pnlPrevia, 2);
    layout->addLayout(detalhesEPrevia, 1);

    F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);

    connect(btnMotivo, &QToolButton::clicked, this, frame::Guarded(this, [this] { btnMotivoClick(); }));
    SetOnExit(edtMotivo, [this] { edtMotivoExit(); });
}

// Defined here because the header only forward-declares sql::Query, and deleting it through the
// unique_ptr needs the complete type.
TF_Impressao2Via::~TF_Impressao2Via() = default;

void TF_Impressao2Via::FormShow()
{
    // The query object is created on the first show and kept for later ones; it is prepared with
    // the current idLoteEntrada each time before opening.
    if (!Q_Etiqueta)
        Q_Etiqueta = std::make_unique<sql::Query>(sql::Database::Shared());
    PrepararEtiquetaSegundaVia(*Q_Etiqueta, idLoteEntrada);
    Q_Etiqueta->Open();
    // With no row there is nothing to show, so the form closes with mrCancel and returns before
    // the details and the preview are read.
    if (Q_Etiqueta->IsEmpty()) {
        F_ImpressaoEtiquetasMensagem->Exibe(tr("Número de Etiqueta inexistente ou já expedida!") + QLatin1Char('\r') +
                                            tr("Caso a etiqueta for expedida, utilize a reimpressão."));
        done(mrCancel);
        return;
    }
    QApplication::beep();
    mostraDetalhes();
    mostraPrevia();
    edtMotivo->setFocus();
}

void TF_Impressao2Via::mostraPrevia()
{
    if (!etiquetaReimpressa)
        return;
    sql::Database& db = Q_Etiqueta->DB();
    // The terminal named in the request wins, and this station is the fallback. The same name goes
    // into composing the label and into finding the printer resolution, so the commands and the
    // drawing scale belong to the same terminal.
    const QString estacao = etiquetaReimpressa->nomeTerminal.isEmpty() ? frame::NomeEstacao()
                                                                        : etiquetaReimpressa->nomeTerminal;
    // The reprint's label as the worker composes it for the printer.
    const EtiquetaComposta composta = ComporEtiqueta(db, *etiquetaReimpressa, estacao);
    RenderizadorZpl renderizador(RenderizadorZpl::DpiDaResolucao(ResolucaoImpressoraTerminal(db, estacao)));
    // The layout's graphics must be stored before Desenha runs, so that commands recalling them
    // find them.
    for (const QByteArray& grf : ArquivosGrfDoLayout(db, etiquetaReimpressa->idLayoutImpressao))
        renderizador.ArmazenaGraficos(grf);
    DesenhoZpl desenho = renderizador.Desenha(composta.comandos);
    // What composing it would have told the operator stands in the list too.
    desenho.naoDesenhados = composta.mensagens + desenho.naoDesenhados;
    pnlPrevia->Mostra(desenho);
    pnlPrevia->show();
    // The window only grows: a width of 800 becomes 1000, and 1200 stays. The preview is shown
    // first so that sizeHint takes it into account.
    resize(std::max(width(), 1000), std::max(height(), sizeHint().height()));
}

void TF_Impressao2Via::mostraDetalhes()
{
    for (const auto& [campo, valor] : detalhes_)
        valor->setText(Q_Etiqueta->FieldByName(campo).DisplayText());
}

void TF_Impressao2Via::btnMotivoClick()
{
    edtMotivo->setFocus();
    // The lookup dialog is shared through a global pointer and created by whichever screen needs
    // it first.
    if (!screens::F_PesquisaGlobal5)
        screens::CriaPesquisaGlobal5(nullptr);
    // The code of the reason chosen; searched by its description, from the
    // first letters typed.
    const QVariant codigo =
        screens::F_PesquisaGlobal5->Open(EtiquetaQueries::PesquisaMotivoSegundaVia(), 1, 2, 1, screens::pgWordSearch);
    // Without a choice, the code already typed and its description stay as they are.
    if (codigo.isNull())
        return;
    edtMotivo->setText(codigo.toString());
    // Setting the text does not look up the description, so the exit handler is called directly.
    edtMotivoExit();
}

// Leaves one of three results in txtMotivo: "-" when no reason was given, the description when the
// code is known, and an empty text when it is not. SpeedButton2Click and KeyPreview test for the
// empty text, so this distinction must be kept.
void TF_Impressao2Via::edtMotivoExit()
{
    if (!MotivoSegundaViaInformado(edtMotivo->text())) {
        edtMotivo->clear();
        txtMotivo->setText(QStringLiteral("-"));
        return;
    }
    const QVariant descricao =
        DescricaoMotivoSegundaVia(sql::Database::Shared(), edtMotivo->text());
    if (!descricao.isNull()) {
        txtMotivo->setText(descricao.toString());
        return;
    }
    F_ImpressaoEtiquetasMensagem->Exibe(tr("Motivo Impressão 2ª Via não Localizado!"));
    // Only the description is emptied; the unknown code stays in the field for the operator to
    // correct.
    txtMotivo->clear();
    edtMotivo->setFocus();
}

void TF_Impressao2Via::SpeedButton2Click()
{
    // Checked again because the form can be confirmed while the focus is still in the field, with
    // txtMotivo describing an earlier code.
    edtMotivoExit();
    // Both tests are needed: without a reason txtMotivo holds "-", which is not empty, and with an
    // unknown code the field is filled but txtMotivo is empty.
    if (MotivoSegundaViaInformado(edtMotivo->text()) && !txtMotivo->text().isEmpty()) {
        done(mrOk);
        return;
    }
    F_ImpressaoEtiquetasMensagem->Exibe(tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
}

bool TF_Impressao2Via::KeyPreview(QWidget* target, QKeyEvent* event)
{
    if (target == edtMotivo) {
        if (event->key() == Qt::Key_F3) {
            // Guarded returns a callable, hence the second pair of parentheses that runs it at
            // once.
            frame::Guarded(this, [this] { btnMotivoClick(); })();
            return true;
        }
        // Enter runs the same check as leaving the field. A known code, or none at all (where
        // txtMotivo is "-"), goes on to the base class's key handling.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            frame::Guarded(this, [this] { edtMotivoExit(); })();
            // An unknown reason keeps the operator in the field.
            if (txtMotivo->text().isEmpty())
                return true;
        }
    }
    return TFilter5::KeyPreview(target, event);
}

} // namespace quelt::labels

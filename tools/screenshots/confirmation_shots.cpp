// Confirming a box at the demo terminal's station: "Peso Confirmado!", and
// every kind of message a refused or failed confirmation shows.
#include "tools/screenshots/confirmation_shots.h"
#include "tools/screenshots/fotografo.h"
#include "tools/screenshots/station_shots.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "screens/labels/port_dialogs.h"
#include "platform/sql/database.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/station/pesagem_desossa_detalhe.h"
#include "screens/station/core/verificacao_etiqueta.h"

namespace quelt::tools {

using screens::TF_PesagemDesossaDetalhe;

namespace {

void confirma(TF_PesagemDesossaDetalhe& e, qint64 gramas)
{
    e.Estado().pesagem.Peso_Gravar = station::Gramas(gramas);
    e.Estado().pesagem.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_ConfirmaClick();
}

} // namespace

void FotografaConfirmacao(const std::function<void(QWidget&, const QString&)>& salva)
{
    Fotografo fotografo(salva);
    sql::Database& db = sql::Database::Shared();
    // The demo line asks for its entry label (a layout of the demo).
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1, "
                                    "id_layout_etq_entrada_desossa = 9003 WHERE id_linha_producao = 1"));
    auto estacao = [&](const std::function<void(TF_PesagemDesossaDetalhe&)>& fotos) {
        NaEstacaoDemo([&](TF_PesagemDesossaDetalhe& e) {
            auto* porta = e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1;
            porta->setEditText(QStringLiteral("/dev/null"));
            e.NumEdit1->SetValue(0);
            e.Executa([&e] { e.NumEdit1Exit(); });
            e.Edit3->setText(QStringLiteral("1002"));
            e.Executa([&e] { e.Edit3Exit(); });
            fotos(e);
        });
    };

    estacao([&](TF_PesagemDesossaDetalhe& e) {
        // A box recorded and its label printed.
        confirma(e, 18450);
        salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_peso_confirmado"));

        // A weight above the product's maximum: the logged weighing message.
        fotografo.proximo = QStringLiteral("TF_MensagensPesagemDesossa_peso_invalido");
        confirma(e, 45000);

        // The label cannot be written: everything is undone, the failure box.
        e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(
            QStringLiteral("/nonexistent/etiqueta.txt"));
        fotografo.proximo = QStringLiteral("Erro_confirmacao_etiqueta");
        confirma(e, 18450);

        // No product: the message screen's multi-line message.
        e.Edit3->clear();
        fotografo.proximo = QStringLiteral("TF_Mensagem_confirmacao_produto");
        confirma(e, 18450);
    });

    // Labels read back from the bench: the last label beside the grid, a
    // box's label verified, then the first box's label read where the
    // second's was expected.
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET verifica_etiqueta = 1"));
    estacao([&](TF_PesagemDesossaDetalhe& e) {
        confirma(e, 18450);
        const QString primeira = e.Verificacao() && e.Verificacao()->Pendente() ? e.Verificacao()->Pendente()->codigo
                                                                                 : QString();
        e.LerCodigoBarraAcumulado(primeira);
        confirma(e, 17900);
        salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_ultima_etiqueta"));
        fotografo.proximo = QStringLiteral("Etiqueta_trocada");
        e.LerCodigoBarraAcumulado(primeira);
        salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_etiqueta_trocada"));
        fotografo.proximo = QStringLiteral("TF_PreviaEtiqueta");
        e.btnUltimaEtiquetaClick();
    });
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET verifica_etiqueta = NULL"));

    // The line names no layout: the box is recorded, the message screen's
    // top panel says why it has no label.
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.linha_producao SET id_layout_etq_entrada_desossa = NULL "
                                    "WHERE id_linha_producao = 1"));
    estacao([&](TF_PesagemDesossaDetalhe& e) {
        fotografo.proximo = QStringLiteral("TF_Mensagem_confirmacao_sem_layout");
        confirma(e, 18450);
    });
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.linha_producao SET localiza_op_said_prod_codbarra = 0 "
                                    "WHERE id_linha_producao = 1"));
}

} // namespace quelt::tools

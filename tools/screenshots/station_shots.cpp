// The weighing station on the demo terminal, in each entry mode with the
// live weight of the simulated scale (scripts/screenshots starts it on the
// demo terminal's port), and with its tare panels.
#include "tools/screenshots/station_shots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "screens/base/num_edit.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/pesagem_desossa_detalhe.h"
#include "tools/screenshots/operador.h"

namespace quelt::tools {

using screens::TF_PesagemDesossaDetalhe;

namespace {

// Lets the simulated scale's strings arrive until the weight shows.
void esperaPeso(TF_PesagemDesossaDetalhe& e)
{
    QDeadlineTimer prazo(3000);
    const QString antes = e.Label8->text();
    while (!prazo.hasExpired() && (e.Label8->text() == antes || e.Label8->text() == QLatin1String("0.000"))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void modo(TF_PesagemDesossaDetalhe& e, int indice)
{
    e.cxRadioGroup1->SetItemIndex(indice);
    e.Executa([&e] { e.cxRadioGroup1Click(); });
}

void produto(TF_PesagemDesossaDetalhe& e, const QString& codigo)
{
    e.Edit3->setText(codigo);
    e.Executa([&e] { e.Edit3Exit(); });
}

void abreLeitura(TF_PesagemDesossaDetalhe& e)
{
    if (!e.Estado().pesagem.Pesando) {
        e.SpeedButton10->setEnabled(true);
        e.SpeedButton10->setProperty("abrir", true);
        e.Executa([&e] { e.SpeedButton10Click(); });
    }
}

// The station in each mode, its tares and a container.
void fotografa(TF_PesagemDesossaDetalhe& e, const std::function<void(QWidget&, const QString&)>& salva)
{
    // "Balança": the product opens the reading; the scale shows the box.
    produto(e, QStringLiteral("1002"));
    abreLeitura(e);
    esperaPeso(e);
    salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_balanca"));

    // The hook rack with its tare (F8) and the rocker.
    e.Executa([&e] { e.SpeedButton4Click(); });
    e.SpinGancheira->setValue(3);
    e.chkBalancim->setChecked(true);
    e.Executa([&e] { e.chkBalancimClick(); });
    abreLeitura(e);
    esperaPeso(e);
    salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_gancheira"));
    e.Executa([&e] { e.SpeedButton4Click(); });
    e.chkBalancim->setChecked(false);
    e.Executa([&e] { e.chkBalancimClick(); });

    // "Manual": the weight and the pieces typed.
    modo(e, 1);
    e.Edit2->setText(QStringLiteral("24,750"));
    e.nEdtQtdManual->SetValue(2);
    salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_manual"));

    // "Leitor": the label field.
    modo(e, 2);
    e.Edit6->setText(QStringLiteral("000123456789012"));
    salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_leitor"));

    // "Leitor e Balança": a unit read waits for its weight.
    modo(e, 3);
    e.Edit6->setText(QStringLiteral("000123456789012"));
    e.lblMensagem->setText(QCoreApplication::translate("TF_PesagemDesossaDetalhe", "Aguardando Pesagem"));
    e.pnlMensagem->show();
    abreLeitura(e);
    esperaPeso(e);
    salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_leitor_balanca"));

    // A product weighed in an industrial container with rods.
    modo(e, 0);
    e.cmbOrdemProducao->setCurrentIndex(e.cmbOrdemProducao->findData(8.0));
    e.Executa([&e] { e.cmbOrdemProducaoClick(); });
    produto(e, QStringLiteral("1003"));
    e.edtVaras->SetValue(4);
    e.Executa([&e] { e.edtVarasExit(); });
    abreLeitura(e);
    esperaPeso(e);
    salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_recipiente"));
}

} // namespace

void NaListaDemo(const std::function<void(station::ContextoListaPesagem&)>& fotos, qint64 ordem)
{
    screens::TF_PesagemDesossa lista;
    lista.resize(1366, 768);
    lista.show();
    QCoreApplication::processEvents();
    if (!lista.MoveParaOrdem(ordem))
        return;
    station::ContextoListaPesagem contexto(lista);
    fotos(contexto);
}

void NaEstacaoDemo(const std::function<void(TF_PesagemDesossaDetalhe&)>& fotos, qint64 ordem)
{
    NaListaDemo(
        [&](station::ContextoListaPesagem& contexto) {
            TF_PesagemDesossaDetalhe e(contexto);
            e.resize(1366, 768);
            e.show();
            QCoreApplication::processEvents();
            fotos(e);
            e.close();
        },
        ordem);
}

void FotografaEstacao(const std::function<void(QWidget&, const QString&)>& salva)
{
    Operador operador;
    NaEstacaoDemo([&](TF_PesagemDesossaDetalhe& e) { fotografa(e, salva); });
}

} // namespace quelt::tools

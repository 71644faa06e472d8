// The weighing station: reversing the order's last weighing (F10) and the
// labels read in the label reversal dialog (Alt+F10).
#include <QLineEdit>
#include <QPushButton>

#include "frame/device_rotinas.h"
#include "platform/serial/serial_link.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/modal_result.h"
#include "screens/station/pesagem_desossa_detalhe_estorno.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_estorno.h"
#include "screens/station/core/leitura_estorno.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {
namespace {

// The station as the label reversal dialog sees it.
class EstornoDaEstacao : public station::EstacaoEstorno {
public:
    explicit EstornoDaEstacao(TF_PesagemDesossaDetalhe& estacao) : estacao_(estacao) {}

    station::TEtiqueta& Etiqueta() override { return estacao_.Etiqueta; }
    void TocarSom(int tipo) override { estacao_.TocarSom(tipo); }
    station::DesfechoEstorno estornarEtiquetas(const std::vector<station::TEtiqueta>& etiquetas) override
    {
        return estacao_.estornarEtiquetas(etiquetas);
    }

private:
    TF_PesagemDesossaDetalhe& estacao_;
};

} // namespace

station::DesfechoEstorno TF_PesagemDesossaDetalhe::estornarEtiquetas(station::TEtiqueta E)
{
    return estornarEtiquetas(std::vector<station::TEtiqueta>{std::move(E)});
}

station::DesfechoEstorno TF_PesagemDesossaDetalhe::estornarEtiquetas(const std::vector<station::TEtiqueta>& etiquetas)
{
    const station::DesfechoEstorno desfecho = station::EstornaEtiquetas(dados_->DB(), etiquetas);
    switch (desfecho.resultado) {
    case station::ResultadoEstorno::NaoConfirmado:
        return desfecho;
    case station::ResultadoEstorno::Estornado:
        break;
    case station::ResultadoEstorno::NaoEncontrada:
    case station::ResultadoEstorno::Expedida:
    case station::ResultadoEstorno::ComRetorno:
    case station::ResultadoEstorno::QuarteioConsumido:
        TocarSom(1);
        MensagemDialogo(station::MensagemEstorno(desfecho), 27);
        return desfecho;
    }
    // The product of an automatic quarter is the station's product again.
    if (desfecho.quarteioAutomatico && !desfecho.codigoProduto.isEmpty()) {
        Edit3->setText(desfecho.codigoProduto);
        Edit3Exit();
    }
    AtualizaGrids();
    estado_.numero_carcaca = dados_->NumeroPesagem(OrdemAtual());
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
    return desfecho;
}

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
    // The weighing is closed first.
    SetBalancaLigada(false);
    SetBotaoLeitura(false);
    SpeedButton10Click();
    // The operator confirms.
    auto& dialogos = ui::DialogService::instance();
    if (dialogos.question(tr("Deseja estornar a ultima pesagem?")) != ui::DialogButton::Yes)
        return;
    // The order's last weighing (at this production place, when the line uses one).
    station::DadosEstorno dados(dados_->DB());
    const qint64 idLocal = lista_.UsandoLocalProducao() ? lista_.LocalProducao() : 0;
    const std::optional<station::UltimaPesagem> ultima = dados.UltimoPeso(OrdemAtual(), idLocal);
    std::vector<station::TEtiqueta> etiquetas;
    if (ultima) {
        if (const std::optional<QString> gancheira = dados.VerificaEtqGancheira(ultima->etiquetaRastreabilidade)) {
            // The whole hook rack: each box with its own weighing, all
            // of them found before any is reversed.
            if (dialogos.question(tr("Esta etiqueta está na gancheira %1. Serão estornadas todas as etiquetas desta "
                                     "gancheira.\rDeseja continuar?")
                                      .arg(*gancheira)) != ui::DialogButton::Yes)
                return;
            station::EtiquetasDaGancheira caixas = station::LeEtiquetasDaGancheira(dados, *gancheira, OrdemAtual());
            if (!caixas.completa()) {
                TocarSom(1);
                MensagemDialogo(station::MensagemGancheiraIncompleta(), 27);
                return;
            }
            etiquetas = std::move(caixas.etiquetas);
        } else if (std::optional<station::TEtiqueta> e = dados.EtiquetaDaPesagem(ultima->idPesagemDesossa)) {
            // The weighing with the box it consumed, live or not.
            etiquetas.push_back(*e);
        }
    }
    for (station::TEtiqueta& e : etiquetas) {
        e.tipoEstorno = station::TTipoEstorno::UltimaPesagem;
        e.ConfimadoEstorno = true;
    }
    if (!etiquetas.empty()) {
        station::LimparEtiqueta(Etiqueta);
        estornarEtiquetas(etiquetas);
        return;
    }
    // Nothing left to reverse (another station reversed it): 6. the next
    // number as the database holds it.
    AtualizaGrids();
    estado_.numero_carcaca = dados_->NumeroPesagem(OrdemAtual());
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
    // The dialog reads the terminal's reader itself.
    const bool leitorAberto =
        parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor && ComPortLeitor->isOpen();
    if (leitorAberto)
        frame::FechaDispositivo(ComPortLeitor.get());
    estado_.UltimaTag = QStringLiteral("0");
    std::exception_ptr falha;
    try {
        EstornoDaEstacao estacao(*this);
        TF_PesagemDesossaDetalheEstorno dialogo(estacao, lista_, this);
        const int resultado = ui::DialogService::instance().exec(dialogo);
        // Only a box this dialog found and the operator confirmed with OK;
        // the record is spent either way, so it can never be replayed.
        const station::TEtiqueta etiqueta = Etiqueta;
        station::LimparEtiqueta(Etiqueta);
        if (resultado == mrOk && etiqueta.ConfimadoEstorno)
            estornarEtiquetas(etiqueta);
    } catch (...) {
        falha = std::current_exception();  // reported once the reader is back
    }
    station::LimparEtiqueta(Etiqueta);
    if (leitorAberto) {
        frame::AbreLeitor(ComPortLeitor.get(), parametroPeriferico);
        if (ComPortLeitor->isOpen())
            ComPortLeitor->clearBuffers();
    }
    AtualizaEstadoDispositivos();
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace quelt::screens

#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <optional>

#include "screens/base/global_forms.h"
#include "screens/production/parada_producao.h"

class QLabel;
class QTimer;
class QToolButton;

namespace quelt::production {
class DetectorOcioso;
class RegistroParadas;
} // namespace quelt::production

namespace quelt::screens {

class GradePaineis;

// The production stop controller as the list and the weighing station use
// it (the list owns it; tests may put another in its place).
class ControleParadaProducao {
public:
    virtual ~ControleParadaProducao() = default;
    // Starts watching the terminal: the company's idle time, the stop left
    // open by an earlier session (shown at once), the idle detection.
    virtual void gerenciarParada(production::TPrograma programa, qint64 linhaProducaoDefault) = 0;
    // The operator chose another line; the idle countdown starts again at
    // the next idle moment.
    virtual void atualizaLinhaProducao(qint64 novaLinha) = 0;
    // The plan the next stop refers to (0: the plan weighed last today).
    virtual void setIdTabelaPCP(qint64 idTabelaPCP) = 0;
    // A stop on the operator's request, from now.
    virtual void ativaParadaProducao() = 0;
};

// The production stop controller and its full-screen stop screen
// "Controle Parada Produção". Created hidden by the production entry list
// and released with it. While a stop is open the screen covers everything
// and closes only once a category and a reason are chosen and saved.
//
// The weighing station reaches it through F_ControleParadaProducao():
// "Alt+F12-Parar" calls setIdTabelaPCP(the order's plan) and then
// ativaParadaProducao(); a confirmation that should count as activity posts
// production::SinalizaAtividade(station window).
class TF_ControleParadaProducao : public TF_Single_Form5, public ControleParadaProducao {
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget* parent = nullptr);
    ~TF_ControleParadaProducao() override;

    void gerenciarParada(production::TPrograma programa, qint64 linhaProducaoDefault) override;
    void atualizaLinhaProducao(qint64 novaLinha) override;
    void setIdTabelaPCP(qint64 idTabelaPCP) override;
    void ativaParadaProducao() override;

    production::TPrograma programaAtivo = production::TPrograma::EntradaProducao;
    QString nomeTerminal;
    qint64 vIdLinhaProducaoAtiva = 0;
    qint64 vIdTabelaPCP = 0;
    // Start of the stop being shown.
    QDateTime dataInicial;
    // The choices, 0 = none.
    qint64 vUltimaCategoriaParadaSelecionada = 0;
    qint64 vUltimoMotivoParadaSelecioado = 0;

    // The stop being shown, if any.
    const std::optional<production::Parada>& ParadaAtual() const { return parada_; }
    // The stop screen is showing.
    bool Mostrando() const { return mostrando_; }
    production::DetectorOcioso& Detector() const { return *detector_; }

    // Controls.
    QLabel* lblTitulo = nullptr;
    QLabel* lblParadoDesde = nullptr;
    QLabel* lblDataHoraInicio = nullptr;
    GradePaineis* DBCtrlGrid1 = nullptr;  // categories
    QLabel* lblCronometro = nullptr;
    GradePaineis* DBCtrlGrid2 = nullptr;  // reasons of the category
    QLabel* lblLinhaProducao = nullptr;
    QLabel* lblDescricaoLinhaProducao = nullptr;
    QLabel* lblEstacaoTrabalho = nullptr;
    QLabel* lblDescricaoEstacaoTrabalho = nullptr;
    QLabel* lblOperador = nullptr;
    QLabel* lblDescricaoOperador = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "&Voltar"
    QToolButton* B_Logoff = nullptr;
    QTimer* cronoTimer = nullptr;

    // Handlers.
    void SpeedButton1Click();
    void B_LogoffClick();
    void TimerOciosoTimer();
    void cronoTimerTimer();
    void lblDescricaoCategoriaParadaClick(int posicao);
    void lblDescricaoMotivoClick(int posicao);

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    enum class Pedido { Operador, Ociosidade };
    void iniciaParada(Pedido pedido);
    void mostraParada();
    void carregaMotivos(int posicaoCategoria);
    production::RegistroParadas& registro();

    production::DetectorOcioso* detector_;
    std::unique_ptr<production::RegistroParadas> registro_;
    std::optional<production::Parada> parada_;
    int categoriaDosMotivos_ = -1;  // the category whose reasons are shown
    // The stopwatch counts from the server's clock read at show, moved on by
    // the local monotonic clock: no statement each second.
    QDateTime horaServidorNaExibicao_;
    QElapsedTimer desdeExibicao_;
    bool mostrando_ = false;
};

// The controller of the production entry list now open, or null.
ControleParadaProducao* F_ControleParadaProducao();

} // namespace quelt::screens

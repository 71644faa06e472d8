#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QVariant>
#include <memory>

#include "screens/base/global_forms.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace quelt::production {
class ResumoDia;
}

namespace quelt::sql {
class Query;
}

namespace quelt::screens {

class ControleParadaProducao;
class GraficoQuilosHora;

// Layout of the production entry list: controls only, no behaviour.
class TCF_PesagemDesossa : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TCF_PesagemDesossa(QWidget* parent = nullptr);

    QFrame* pnlIniciar = nullptr;
    QPushButton* btnIniciar = nullptr;
    QFrame* pnlParar = nullptr;
    QPushButton* btnParar = nullptr;
    QToolButton* B_Encerra = nullptr;
    QToolButton* B_EncerrarOP = nullptr;

    QLabel* lblLinha = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    QLabel* lblProcesso = nullptr;
    QComboBox* cmbProcessos = nullptr;
    QLabel* lblData = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QLabel* lblTerminal = nullptr;
    QLineEdit* txtTerminal = nullptr;
    QFrame* pnlFiltraSituacao = nullptr;
    QCheckBox* chkProgramada = nullptr;
    QCheckBox* chkIniciado = nullptr;
    QCheckBox* chkEncerrada = nullptr;
    QFrame* pnlLegenda = nullptr;
    QLabel* lblLegendaProgramado = nullptr;
    QLabel* lblLegendaIniciada = nullptr;

    QFrame* pnlBandas = nullptr;
    QTreeView* cxGrid1DBBandedTableView1 = nullptr;
    QLabel* lblRodapeProgramada = nullptr;
    QLabel* lblRodapeRealizada = nullptr;
    GraficoQuilosHora* grfQuilosHora = nullptr;  // the line's kilograms per hour
    QPlainTextEdit* DBMemo1 = nullptr;
};

class TF_PesagemDesossa;

// Opens the weighing station for the current order of the list whose button
// was pressed (that list is its context while it runs); nothing (null)
// until the station is built.
using EstacaoPesagemFactory = QDialog* (*)(TF_PesagemDesossa& lista, QWidget* owner);
void SetEstacaoPesagemFactory(EstacaoPesagemFactory factory);
// Opens the weighing report of the current order of the list that asks.
using ImpressaoPesagemFactory = QDialog* (*)(TF_PesagemDesossa& lista, QWidget* owner);
void SetImpressaoPesagemFactory(ImpressaoPesagemFactory factory);

// The production entry list "Entrada Produção".
class TF_PesagemDesossa : public TCF_PesagemDesossa {
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget* parent = nullptr);
    ~TF_PesagemDesossa() override;

    // What the screens opened from the list read while they run: the
    // current rows of its queries and the terminal context. The list does
    // not refresh while such a screen is open.
    const sql::Query& PesagemDesossa() const { return *Q_PesagemDesossa; }
    const sql::Query& Linha() const { return *Q_Linha; }
    const sql::Query& Processo() const { return *Q_Processo; }
    const sql::Query& Parametros() const { return *Q_Parametros; }
    const sql::Query& ParametroBalanca() const { return *Q_Parametro_Balanca; }
    QDate Data() const;
    // The station moves the list to the order it switches to; false when
    // the order is not in the list.
    bool MoveParaOrdem(qint64 idOrdemProducao);

    QVariant v_utiliza_rendimento;
    double numero_decimais = 2;
    bool parametro_balanca = false;
    bool UsandoLocalProducao = false;
    bool OpIniciada = false;
    int LocalProducao = 0;
    QString NomeTerminal;
    QString AliasTerminal;

    // Replaces the stop controller (owned by the list).
    void SetControleParadaProducao(std::unique_ptr<ControleParadaProducao> controle);
    ControleParadaProducao& F_ControleParadaProducao() { return *controleParada_; }

    // Handlers.
    void B_LocalizaClick() override;
    void btnIniciarClick();
    void btnPararClick();
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void b_imprimeClick();
    void DBLookupComboBox2CloseUp();
    void cmbProcessosCloseUp();
    void AdrockDateTimeEdit1Exit();

    // Grid column of a field of the order list (-1 when none).
    int ColunaDoCampo(const QString& fieldName) const;
    // The day at a glance of the orders listed, as of the last refresh.
    const production::ResumoDia& Resumo() const { return *resumo_; }

protected:
    void FormShow() override;

private:
    std::unique_ptr<sql::Query> Q_Linha;
    std::unique_ptr<sql::Query> Q_LinhaPadrao;
    std::unique_ptr<sql::Query> Q_Processo;
    std::unique_ptr<sql::Query> Q_Parametros;
    std::unique_ptr<sql::Query> Q_Parametro_Balanca;
    std::unique_ptr<sql::Query> Q_PesagemDesossa;
    std::unique_ptr<sql::Query> Q_ResumoDia;
    std::unique_ptr<production::ResumoDia> resumo_;
    QDateTime agoraServidor_;  // the server's time read by the last refresh
    std::unique_ptr<ControleParadaProducao> controleParada_;
    QStandardItemModel* modelo_ = nullptr;
    bool mostrando_ = false;   // the show step is choosing line and date
    bool telaAberta_ = false;  // a screen opened from the list is running
    bool cabecalho_ = false;   // a plan's header row is current: no order is

    void abreEstacao();
    void MudancaLinha();
    void LayoutLinha();
    bool DataFuturaRecusada();
    void MensagemSemLocal();
    void Atualiza();
    void LeResumo();
    void PreencheGrade();
    void AjustaColunas();
    void LinhaAtualMudou();
    qint64 LinhaAtual() const;
    QString CampoAtual(const QString& field) const;
};

// The list most recently opened, or null.
TF_PesagemDesossa* F_PesagemDesossa();

// Creates the list for the module (the module's list factory).
QDialog* CriaPesagemDesossa(QWidget* owner);

} // namespace quelt::screens

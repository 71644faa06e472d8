/*
 * Lists one line's production orders for a day and lets the operator open the weighing station,
 * stop the line, close an order or end a plan. FormShow loads lines and settings; refreshes pass
 * through B_LocalizaClick, which checks the date before Atualiza reopens the list, computes the
 * day's figures and rebuilds the grid. Grid items carry record numbers of the list query, and
 * LinhaAtualMudou makes the selected one current, so the buttons read their order from the query.
 * Flags hold refreshes back while the form loads or a screen opened from it uses the list.
 */
#include "screens/production/pesagem_desossa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include "frame/error_handling.h"
#include "frame/module_lifecycle.h"
#include "frame/shared_routines.h"
#include "frame/terminal_parametros.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/production/barra_progresso_delegate.h"
#include "screens/production/controle_parada_producao.h"
#include "screens/production/dados_resumo_dia.h"
#include "screens/production/grafico_quilos_hora.h"
#include "screens/production/login_liberacao.h"
#include "screens/production/pesagem_desossa_queries.h"
#include "screens/production/resumo_dia.h"

namespace quelt::screens {

namespace {

// Both stay null until their setters run. Until then abreEstacao makes its checks and opens
// nothing, and b_imprimeClick returns at once.
EstacaoPesagemFactory estacaoFactory = nullptr;
ImpressaoPesagemFactory impressaoFactory = nullptr;

// Grid columns: band, caption, field. Hidden columns last.
struct Coluna {
    int banda;
    const char* titulo;
    const char* campo;
};
// An entry's position here is its column in the model. PreencheGrade reads the field from the
// order list unless colunaDoResumo names it, so a new entry needs either a field in that query or
// a name there and its text in textoDoResumo. Bands 0 to 2 index kBandas and the widths in
// AjustaColunas; -1 keeps a column hidden and out of both.
const Coluna kColunas[] = {
    {0, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "O. P."), "ID_TABELA_PCP"},
    {0, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Procedência"), "DESCRICAO_LOCAL"},
    {0, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Descrição OP"), "DESCRICAO_TABELA_PCP"},
    {0, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Produto"), "CODIGO_PRODUTO"},
    {0, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Descrição"), "DESCRICAO_PRODUTO"},
    {1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Programada"), "QUANTIDADE"},
    {1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Realizada"), "PESADAS"},
    {1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Und."), "CODIGO_UNIDADE_MEDIDA"},
    {1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Ritmo/h"), "RITMO_HORA"},
    {1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Previsão"), "PREVISAO"},
    {1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Rend."), "RENDIMENTO"},
    {2, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Data Abate"), "DATA_ABATE"},
    {2, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Placa"), "PLACA"},
    {2, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Situação"), "SITUACAO_TABELA_PCP"},
    {2, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Situação"), "SITUACAO_OP"},
    {-1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Situação"), "SITUACAO"},
    {-1, QT_TRANSLATE_NOOP("TF_PesagemDesossa", "O. P."), "DESC_QUEBRA"},
};
const char* const kBandas[] = {"", QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Quantidade"), ""};
constexpr int kRowRole = Qt::UserRole + 1;  // row of the order list, -1 on group rows
const QString kMascaraQuantidade = QStringLiteral("##,###,##0");

QString tx(const char* text)
{
    return QCoreApplication::translate("TF_PesagemDesossa", text);
}

// Columns of the day at a glance, computed from the rows (not fields of the order list).
bool colunaDoResumo(const char* campo)
{
    for (const char* c : {"RITMO_HORA", "PREVISAO", "RENDIMENTO"})
        if (qstrcmp(campo, c) == 0)
            return true;
    return false;
}

// The text of a column of the day at a glance for one order.
QString textoDoResumo(const char* campo, const production::FigurasOrdem& f, const QString& unidade,
                      const QDateTime& agora)
{
    if (qstrcmp(campo, "RITMO_HORA") == 0) {
        // An order without a plan shows a pace only once it has one, while with a plan a pace of 0
        // is written out. A pace of 12.34 is rounded to one decimal in KG and to a whole number in
        // other units.
        if (f.meta == production::SituacaoMeta::SemPlano && f.ritmoHora <= 0)
            return {};
        const bool quilos = unidade == QLatin1String("KG");
        return text::FormatFloat(quilos ? QStringLiteral("#,##0.0") : QStringLiteral("#,##0"), f.ritmoHora) +
               QLatin1Char(' ') + unidade;
    }
    if (qstrcmp(campo, "PREVISAO") == 0) {
        switch (f.meta) {
        case production::SituacaoMeta::SemPlano:
            return {};
        case production::SituacaoMeta::Atingida:
            return tx(QT_TRANSLATE_NOOP("TF_PesagemDesossa", "Atingida"));
        case production::SituacaoMeta::SemRitmo:
            return QStringLiteral("—");
        case production::SituacaoMeta::AAtingir:
            // The date is left out only when the forecast falls on the day of the figures: seen at
            // 14:00 on 3 March, 16:30 that day reads "16:30" and 01:15 the next day reads "04/03
            // 01:15".
            return f.previsao.toString(f.previsao.date() == agora.date() ? QStringLiteral("HH:mm")
                                                                           : QStringLiteral("dd/MM HH:mm"));
        }
    }
    // The value is an optional fraction: 0.725 is shown as 72.5 percent, and no value gives an
    // empty cell.
    if (qstrcmp(campo, "RENDIMENTO") == 0 && f.rendimento)
        return text::FormatFloat(QStringLiteral("#,##0.0"), *f.rendimento * 100) + QLatin1Char('%');
    return {};
}

std::unique_ptr<sql::Query> novaQuery(const QString& text)
{
    // The query comes back with its text set but not opened; the method that needs it sets the
    // parameters and opens it, closing it first when it is reused.
    auto q = std::make_unique<sql::Query>(sql::Database::Shared());
    q->SetSQL(text);
    return q;
}

} // namespace

void SetEstacaoPesagemFactory(EstacaoPesagemFactory factory)
{
    estacaoFactory = factory;
}

void SetImpressaoPesagemFactory(ImpressaoPesagemFactory factory)
{
    impressaoFactory = factory;
}

TF_PesagemDesossa* F_PesagemDesossa()
{
    // The cast gives null when the current production list is some other screen or there is none,
    // so the result must be tested before use.
    return qobject_cast<TF_PesagemDesossa*>(frame::CurrentProductionList());
}

ControleParadaProducao* F_ControleParadaProducao()
{
    TF_PesagemDesossa* lista = F_PesagemDesossa();
    return lista ? &lista->F_ControleParadaProducao() : nullptr;
}

QDialog* CriaPesagemDesossa(QWidget* owner)
{
    return new TF_PesagemDesossa(owner);
}

TF_PesagemDesossa::TF_PesagemDesossa(QWidget* parent)
    : TCF_PesagemDesossa(parent), controleParada_(std::make_unique<TF_ControleParadaProducao>(this))
{
    using Q = production::PesagemDesossaQueries;
    Q_Linha = novaQuery(Q::Linha());
    Q_LinhaPadrao = novaQuery(Q::LinhaPadrao());
    Q_Processo = novaQuery(Q::Processo());
    Q_Parametros = novaQuery(Q::Parametros());
    Q_Parametro_Balanca = novaQuery(Q::ParametroBalanca());
    Q_PesagemDesossa = novaQuery(Q::PesagemDesossa());
    Q_PesagemDesossa->Prepare();  // refreshed all day
    Q_ResumoDia = novaQuery(Q::ResumoDia());
    Q_ResumoDia->Prepare();
    // PreencheGrade uses resumo_ without a null test, so an empty one has to exist before the
    // first refresh.
    resumo_ = std::make_unique<production::ResumoDia>(std::vector<production::OrdemDoDia>{},
                                                      std::vector<production::PesagensMinuto>{},
                                                      std::vector<production::MateriaPrimaConsumida>{}, QDateTime());

    modelo_ = new QStandardItemModel(this);
    cxGrid1DBBandedTableView1->setModel(modelo_);
    QStringList titulos;
    for (const Coluna& c : kColunas)
        titulos << tx(c.titulo);
    modelo_->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        cxGrid1DBBandedTableView1->setColumnHidden(i, kColunas[i].banda < 0);
    cxGrid1DBBandedTableView1->header()->setStretchLastSection(false);
    // A view does not take ownership of a delegate set for a column; this one is deleted through
    // its parent, the view.
    cxGrid1DBBandedTableView1->setItemDelegateForColumn(ColunaDoCampo(QStringLiteral("PESADAS")),
                                                        new BarraProgressoDelegate(cxGrid1DBBandedTableView1));

    auto guard = [this](auto f) { return frame::Guarded(this, f); };
    // activated fires only when the user picks an entry, so filling a box or setting its index
    // from code refreshes nothing, and such code has to call MudancaLinha itself. The check boxes
    // use clicked, which likewise ignores changes made from code.
    connect(DBLookupComboBox2, &QComboBox::activated, this, guard([this] { DBLookupComboBox2CloseUp(); }));
    connect(cmbProcessos, &QComboBox::activated, this, guard([this] { cmbProcessosCloseUp(); }));
    // setDate raises dateChanged too, so the flag keeps a date set while FormShow is still loading
    // from refreshing a half-prepared form.
    connect(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, guard([this] {
                if (!mostrando_)
                    B_LocalizaClick();
            }));
    SetOnExit(AdrockDateTimeEdit1, [this] { AdrockDateTimeEdit1Exit(); });
    for (QCheckBox* box : {chkProgramada, chkIniciado, chkEncerrada})
        connect(box, &QCheckBox::clicked, this, guard([this] { B_LocalizaClick(); }));
    connect(btnIniciar, &QPushButton::clicked, this, guard([this] { btnIniciarClick(); }));
    connect(b_detalhe, &QToolButton::clicked, this, guard([this] { btnIniciarClick(); }));
    // Plan header rows carry -1 under kRowRole, so a double click on one opens no station.
    connect(cxGrid1DBBandedTableView1, &QTreeView::doubleClicked, this, guard([this](const QModelIndex& index) {
                if (index.siblingAtColumn(0).data(kRowRole).toInt() >= 0)
                    btnIniciarClick();
            }));
    connect(btnParar, &QPushButton::clicked, this, guard([this] { btnPararClick(); }));
    connect(B_Encerra, &QToolButton::clicked, this, guard([this] { B_EncerraClick(); }));
    connect(B_EncerrarOP, &QToolButton::clicked, this, guard([this] { B_EncerrarOPClick(); }));
    connect(b_imprime, &QToolButton::clicked, this, guard([this] { b_imprimeClick(); }));
    // Has to follow setModel, which creates the selection model used here. PreencheGrade empties
    // and refills the same model, so the connection lasts through refreshes.
    connect(cxGrid1DBBandedTableView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guard([this] { LinhaAtualMudou(); }));
}

// Defined here, where the included headers make the types held by the unique_ptr members complete.
TF_PesagemDesossa::~TF_PesagemDesossa() = default;

void TF_PesagemDesossa::SetControleParadaProducao(std::unique_ptr<ControleParadaProducao> controle)
{
    // A null argument restores the standard control instead of clearing the pointer, because the
    // other methods call through controleParada_ without a test.
    controleParada_ = controle ? std::move(controle) : std::make_unique<TF_ControleParadaProducao>(this);
}

QDate TF_PesagemDesossa::Data() const
{
    return AdrockDateTimeEdit1->date();
}

qint64 TF_PesagemDesossa::LinhaAtual() const
{
    // 0 stands for no line. as_const selects the const FieldByName: inside a const method the
    // smart pointer still hands out a non-const query.
    return Q_Linha->Active() && !Q_Linha->IsEmpty()
               ? std::as_const(*Q_Linha).FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger()
               : 0;
}

QString TF_PesagemDesossa::CampoAtual(const QString& field) const
{
    const sql::Query& q = *Q_PesagemDesossa;
    // With no record the text is empty, so a status comparison fails and a number taken from it
    // becomes 0. The record is the query's, not the grid's: on a plan's header row it is still an
    // order read earlier, which is why cabecalho_ exists.
    return q.Active() && !q.IsEmpty() ? q.FieldByName(field).AsString() : QString();
}

// The steps build on each other: the line gives the company, the company decides whether sites
// count, line and site are parameters of the refresh, and the refresh opens the parameters that
// decide on the stop panel.
void TF_PesagemDesossa::FormShow()
{
    TCF_PesagemDesossa::FormShow();
    // Holds refreshes back until line and site are known; it is cleared just before the one
    // refresh that is meant to run.
    mostrando_ = true;
    // Kept in capitals for later queries: it goes as TERMINAL to the order list and as ESTACAO to
    // the scale settings.
    NomeTerminal = frame::NomeEstacao().toUpper();

    Q_Linha->Close();
    Q_Linha->ParamByName(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))
        .SetValue(frame::ValorConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")));
    Q_Linha->Open();
    DBLookupComboBox2->clear();
    // Entries are added in record order, so entry n of the box is record n of Q_Linha and the
    // index can be given to SetRecNo as it is. Sorting the box would break this.
    for (Q_Linha->First(); !Q_Linha->Eof(); Q_Linha->Next())
        DBLookupComboBox2->addItem(Q_Linha->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                                   Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger());
    Q_Linha->First();

    Q_LinhaPadrao->Close();
    Q_LinhaPadrao->ParamByName(QStringLiteral("codigo_empresa")).SetValue(frame::EmpresaAtual());
    Q_LinhaPadrao->Open();
    const qint64 linhaPadrao =
        Q_LinhaPadrao->IsEmpty() ? 0 : Q_LinhaPadrao->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger();
    // findData gives -1 when the default line is not among those listed, or when there is no
    // default and 0 is looked up; the first line then stays current.
    const int indicePadrao = DBLookupComboBox2->findData(linhaPadrao);
    if (indicePadrao >= 0) {
        DBLookupComboBox2->setCurrentIndex(indicePadrao);
        Q_Linha->SetRecNo(indicePadrao);
        MudancaLinha();
    }
    // Needed when no default line was found, since MudancaLinha has then not laid out the form.
    LayoutLinha();

    UsandoLocalProducao = false;
    const QString empresa = Q_Linha->IsEmpty() ? QString() : Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString();
    // Without a line there is no company whose sites count. Databases
    // without the production-site objects (older versions of the schema)
    // mean no sites; any other failure is a real one and goes on.
    if (!empresa.isEmpty()) {
        try {
            sql::Query q(sql::Database::Shared());
            q.SetSQL(production::PesagemDesossaQueries::ProducaoPorLocal());
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(empresa);
            q.Open();
            UsandoLocalProducao = !q.IsEmpty() && q.FieldByName(QStringLiteral("PRODUCAO_POR_LOCAL")).AsInteger() == 1;
        } catch (const sql::UndefinedObjectError&) {
            UsandoLocalProducao = false;
        }
    }
    if (UsandoLocalProducao) {
        // LocalProducao ends in one of three states: 0 when sites are not in use, -1 when they are
        // but the user has none, in which case Atualiza lists nothing, and otherwise the id of the
        // user's site.
        LocalProducao = -1;
        try {
            sql::Query q(sql::Database::Shared());
            q.SetSQL(production::PesagemDesossaQueries::LocalProducaoUsuario());
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsString(empresa);
            q.ParamByName(QStringLiteral("USUARIO")).SetAsString(frame::UsuarioBanco());
            q.Open();
            if (!q.IsEmpty())
                LocalProducao = int(q.FieldByName(QStringLiteral("ID_LOCAL_PRODUCAO")).AsInteger());
        } catch (const sql::UndefinedObjectError&) {
            LocalProducao = -1;
        }
    } else {
        LocalProducao = 0;
    }

    mostrando_ = false;
    const QDate hoje = QDate::currentDate();
    // setDate signals only when the date changes. If the box already holds today, the refresh is
    // called directly; if not, dateChanged runs it. Either way it happens once, and mostrando_
    // must be false by now.
    if (AdrockDateTimeEdit1->date() == hoje)
        B_LocalizaClick();
    else
        AdrockDateTimeEdit1->setDate(hoje);  // runs the first refresh

    v_utiliza_rendimento = frame::ValorConfiguracao(QStringLiteral("utiliza_rendimento"));
    const bool rendimento = v_utiliza_rendimento.toInt() == 1;
    B_Encerra->setVisible(!rendimento);
    cxGrid1DBBandedTableView1->setColumnHidden(ColunaDoCampo(QStringLiteral("SITUACAO_TABELA_PCP")), !rendimento);
    lblLegendaProgramado->setText(rendimento ? tr("Programado") : tr("Pendente"));
    lblLegendaIniciada->setVisible(rendimento);

    // Reads the record that Atualiza opened during the refresh above, so it cannot move before it.
    // A refresh that stopped early, for want of a line for instance, can leave the query closed,
    // and the panel is then hidden.
    pnlParar->setVisible(Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                         Q_Parametros->FieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).AsInteger() == 1);
    // Stops are watched on the line the list works on: the company's
    // default line, or the first line listed when it has none (a company
    // whose lines are not of the deboning process).
    if (!pnlParar->isHidden())
        controleParada_->gerenciarParada(production::TPrograma::EntradaProducao, LinhaAtual());
}

void TF_PesagemDesossa::MudancaLinha()
{
    LayoutLinha();
    // isHidden reads the panel's own flag, whereas isVisible would also be false while the form
    // itself is off the screen. The stop control is told of a new line only when the panel is in
    // use.
    if (!pnlParar->isHidden())
        controleParada_->atualizaLinhaProducao(LinhaAtual());
}

void TF_PesagemDesossa::LayoutLinha()
{
    // With no line there is no record to take the layout from, so the controls that depend on one
    // are hidden.
    if (!Q_Linha->Active() || Q_Linha->IsEmpty()) {
        lblProcesso->hide();
        cmbProcessos->hide();
        pnlFiltraSituacao->hide();
        return;
    }
    const bool etapas = Q_Linha->FieldByName(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).AsInteger() == 1;
    lblProcesso->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
    // Steps belong to a line, so the box is refilled and both it and Q_Processo are put on the
    // first step, which keeps index and record number equal. Index -1 leaves the box blank when
    // the line has none.
    if (etapas) {
        Q_Processo->Close();
        Q_Processo->ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(LinhaAtual());
        Q_Processo->Open();
        cmbProcessos->clear();
        for (Q_Processo->First(); !Q_Processo->Eof(); Q_Processo->Next())
            cmbProcessos->addItem(Q_Processo->FieldByName(QStringLiteral("DESCRICAO_PROCESSO")).AsString(),
                                  Q_Processo->FieldByName(QStringLiteral("ID_PROCESSO")).AsInteger());
        Q_Processo->First();
        cmbProcessos->setCurrentIndex(Q_Processo->IsEmpty() ? -1 : 0);
    }
    cxGrid1DBBandedTableView1->setColumnHidden(
        ColunaDoCampo(QStringLiteral("CODIGO_UNIDADE_MEDIDA")),
        Q_Linha->FieldByName(QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO")).AsInteger() != 1);
    // Only lines of type 'I' offer the status filter. Atualiza reads this panel's hidden flag to
    // decide whether the check boxes count.
    pnlFiltraSituacao->setVisible(Q_Linha->FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString() == QLatin1String("I"));
}

void TF_PesagemDesossa::DBLookupComboBox2CloseUp()
{
    const int index = DBLookupComboBox2->currentIndex();
    // Picking the line that is already current skips the layout, which would put the step box back
    // on its first entry, and just refreshes.
    if (index >= 0 && index != Q_Linha->RecNo()) {
        Q_Linha->SetRecNo(index);
        MudancaLinha();
    }
    B_LocalizaClick();
}

void TF_PesagemDesossa::cmbProcessosCloseUp()
{
    // Box entries follow the records of Q_Processo, so the index is the record number; Atualiza
    // then takes the step's id from the current record.
    if (cmbProcessos->currentIndex() >= 0)
        Q_Processo->SetRecNo(cmbProcessos->currentIndex());
    B_LocalizaClick();
}

bool TF_PesagemDesossa::DataFuturaRecusada()
{
    // Besides testing the date, this stores the server's time, which LeResumo uses as the moment
    // of the figures, so it has to run before Atualiza. The server's day decides, not the
    // terminal's clock: with the server on the 10th, the 10th passes and the 11th is refused.
    agoraServidor_ = frame::DataHoraServidor();
    if (AdrockDateTimeEdit1->date() <= agoraServidor_.date())
        return false;
    ui::DialogService::instance().error(tr("Data ordem não pode ser maior que a atual !"));
    AdrockDateTimeEdit1->setFocus();
    return true;
}

void TF_PesagemDesossa::AdrockDateTimeEdit1Exit()
{
    // Only warns when the box is left; the result is dropped because no refresh follows here.
    DataFuturaRecusada();
}

void TF_PesagemDesossa::MensagemSemLocal()
{
    ui::DialogService::instance().error(tr("Nenhum \"Local de Produção\" cadastrado para o usuário %1.\r"
                                           " Informe o Local de Produção nos Parâmetros para continuar !")
                                            .arg(frame::UsuarioBanco()));
}

void TF_PesagemDesossa::B_LocalizaClick()
{
    TCF_PesagemDesossa::B_LocalizaClick();  // leaves the focused control
    if (mostrando_ || telaAberta_)
        return;  // the screens opened from the list read its rows until they close
    if (DataFuturaRecusada())
        return;
    Atualiza();
}

void TF_PesagemDesossa::Atualiza()
{
    // The old list is closed and the grid emptied first, so that a return or an error further down
    // does not leave the orders of another line or day on screen.
    Q_PesagemDesossa->Close();
    LeResumo();
    // Enabled again only over a list that was read whole.
    btnIniciar->setEnabled(false);
    PreencheGrade();
    if (UsandoLocalProducao && LocalProducao == -1) {
        MensagemSemLocal();
        return;
    }
    if (!Q_Linha->Active() || Q_Linha->IsEmpty())
        return;
    const QVariant empresa = Q_Linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_Parametros->Open();
    // A company without a parameter row counts as 0: the order list gets 0 and the terminal's
    // label and name are hidden.
    const qint64 controlaTerminal =
        Q_Parametros->IsEmpty() ? 0 : Q_Parametros->FieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).AsInteger();
    lblTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setVisible(controlaTerminal != 0);

    auto& q = *Q_PesagemDesossa;
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(LinhaAtual());
    q.ParamByName(QStringLiteral("DATA_DESOSSA")).SetAsDate(AdrockDateTimeEdit1->date());
    q.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(LocalProducao);
    q.ParamByName(QStringLiteral("TERMINAL")).SetAsString(NomeTerminal);
    q.ParamByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).SetAsInteger(controlaTerminal);
    // A hidden step box means the line has no steps, while Q_Processo may still hold those of the
    // line before; 0 is sent then instead of a stale id.
    const bool comProcesso = !cmbProcessos->isHidden() && Q_Processo->Active() && !Q_Processo->IsEmpty();
    q.ParamByName(QStringLiteral("ID_PROCESSO"))
        .SetAsInteger(comProcesso ? Q_Processo->FieldByName(QStringLiteral("ID_PROCESSO")).AsInteger() : 0);
    const bool filtra = !pnlFiltraSituacao->isHidden();
    q.ParamByName(QStringLiteral("FILTRA_SITUACAO")).SetAsInteger(filtra ? 1 : 0);
    // A status that is not wanted is sent as "X" in place of its name. With the filter on and only
    // chkIniciado ticked, the three parameters are "X", "Ativa", "X"; with the filter off they are
    // "X" throughout and FILTRA_SITUACAO is 0.
    auto situacao = [filtra](QCheckBox* box, const QString& texto) {
        return filtra && box->isChecked() ? texto : QStringLiteral("X");
    };
    q.ParamByName(QStringLiteral("PROGRAMADA")).SetAsString(situacao(chkProgramada, QStringLiteral("Programada")));
    q.ParamByName(QStringLiteral("ATIVA")).SetAsString(situacao(chkIniciado, QStringLiteral("Ativa")));
    q.ParamByName(QStringLiteral("DESATIVADA")).SetAsString(situacao(chkEncerrada, QStringLiteral("Desativada")));
    q.Open();
    btnIniciar->setEnabled(!q.IsEmpty());
    // Replaces the empty figures made at the top, now that the list has rows, and has to come
    // before the second PreencheGrade, which looks each order up in them.
    LeResumo();

    // Reset before the query runs, so that an error does not leave the flag of an earlier refresh.
    // Without a row for this company and terminal the alias is empty and two decimals apply; a row
    // with a null number of decimals also gives two.
    parametro_balanca = false;
    Q_Parametro_Balanca->Close();
    Q_Parametro_Balanca->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametro_Balanca->ParamByName(QStringLiteral("ESTACAO")).SetAsString(NomeTerminal);
    Q_Parametro_Balanca->Open();
    if (Q_Parametro_Balanca->IsEmpty()) {
        AliasTerminal.clear();
        numero_decimais = 2;
    } else {
        AliasTerminal = Q_Parametro_Balanca->FieldByName(QStringLiteral("NOME_ALIAS")).AsString();
        parametro_balanca = true;
        const sql::Field& decimais = Q_Parametro_Balanca->FieldByName(QStringLiteral("NUMERO_DECIMAIS"));
        numero_decimais = decimais.IsNull() ? 2 : decimais.AsFloat();
    }
    if (!txtTerminal->isHidden())
        txtTerminal->setText(AliasTerminal);

    // Set before PreencheGrade, which reads this column's state for the footer and measures the
    // band captions over the columns that are shown.
    cxGrid1DBBandedTableView1->setColumnHidden(
        ColunaDoCampo(QStringLiteral("QUANTIDADE")),
        Q_Linha->FieldByName(QStringLiteral("EXIBIR_QNTD_PROG_ENT_PROD")).AsInteger() != 1);
    PreencheGrade();
}

// The day at a glance of the orders listed: one more statement over the
// orders the list read (none when it read none), figures as of the
// server's time of this refresh.
void TF_PesagemDesossa::LeResumo()
{
    std::vector<production::OrdemDoDia> ordens = production::OrdensDaLista(*Q_PesagemDesossa);
    production::LinhasResumoDia linhas;
    // An empty list runs no statement, yet resumo_ is still replaced below, so figures of the
    // previous list do not remain.
    if (!ordens.empty()) {
        auto& r = *Q_ResumoDia;
        r.Close();
        r.ParamByName(QStringLiteral("ORDENS")).SetAsString(production::ArrayDeOrdens(ordens));
        r.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(LocalProducao);
        r.Open();
        linhas = production::LeLinhasResumoDia(r);
        r.Close();
    }
    resumo_ = std::make_unique<production::ResumoDia>(std::move(ordens), std::move(linhas.minutos),
                                                      std::move(linhas.consumo), agoraServidor_);
}

int TF_PesagemDesossa::ColunaDoCampo(const QString& fieldName) const
{
    // The comparison is exact, case included, and -1 stands for a name that is not in kColunas.
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        if (fieldName == QLatin1String(kColunas[i].campo))
            return i;
    return -1;
}

// Rebuilds the grid from the order list: the columns the line's type shows,
// groups by plan for lines of type 'I', row colours and footer sums.
void TF_PesagemDesossa::PreencheGrade()
{
    // removeRows keeps the captions and the model itself, and with it the selection connection of
    // the constructor; clear would drop the captions as well. The model deletes the items it
    // removes.
    modelo_->removeRows(0, modelo_->rowCount());
    auto& q = *Q_PesagemDesossa;
    const QString tipo = Q_Linha->Active() && !Q_Linha->IsEmpty()
                             ? Q_Linha->FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString()
                             : QString();
    // Without a line the type is empty, which acts as an ungrouped line: plan columns shown,
    // slaughter date and plate hidden.
    const bool agrupa = tipo == QLatin1String("I");
    auto esconde = [this](const char* campo, bool hidden) {
        cxGrid1DBBandedTableView1->setColumnHidden(ColunaDoCampo(QLatin1String(campo)), hidden);
    };
    esconde("DATA_ABATE", tipo != QLatin1String("D"));
    esconde("PLACA", tipo != QLatin1String("D"));
    esconde("ID_TABELA_PCP", agrupa);
    esconde("DESCRICAO_TABELA_PCP", agrupa);
    esconde("SITUACAO_OP", !agrupa);
    // Grouped lines show SITUACAO_OP instead of this column. On the others it follows
    // utiliza_rendimento, which FormShow reads only after its first refresh; while the value is
    // still invalid the column stays shown, and FormShow then sets it.
    if (agrupa)
        esconde("SITUACAO_TABELA_PCP", true);
    else
        esconde("SITUACAO_TABELA_PCP", v_utiliza_rendimento.isValid() && v_utiliza_rendimento.toInt() != 1);
    B_EncerrarOP->setVisible(agrupa);

    double somaProgramada = 0;
    double somaRealizada = 0;
    if (q.Active()) {
        const bool rendimento = v_utiliza_rendimento.isValid() && v_utiliza_rendimento.toInt() != 0;
        QStandardItem* grupo = nullptr;
        QString quebra;
        // row is the record number in the list query and is stored on each cell of the order, so
        // the way back from grid to record does not depend on grouping. The numbers hold only for
        // this opening of the list: reopening it calls for a new grid.
        for (int row = 0; row < q.RecordCount(); ++row) {
            auto valor = [&](const char* campo) { return q.ValueAt(row, q.FieldIndex(QLatin1String(campo))); };
            const QString situacao = valor("SITUACAO").toString();
            const QString situacaoPlano = valor("SITUACAO_TABELA_PCP").toString();
            // Closed orders ('A') are gray. Orders in 'P' are black, except that with
            // utiliza_rendimento on, a plan that is Iniciada makes them green. Other combinations
            // leave the colour invalid, and the cell keeps the view's own text colour.
            QColor cor;
            if (situacao == QLatin1String("A"))
                cor = Qt::gray;
            else if (situacao == QLatin1String("P") && !rendimento)
                cor = Qt::black;
            else if (situacao == QLatin1String("P") && situacaoPlano == QLatin1String("Programada"))
                cor = Qt::black;
            else if (situacao == QLatin1String("P") && situacaoPlano == QLatin1String("Iniciada"))
                cor = QColor(0, 128, 0);

            // Null when the day's figures hold nothing for this order, hence the tests further
            // down. The id is read as a double and rounded to give the integer key.
            const production::FigurasOrdem* figuras =
                resumo_->Ordem(std::llround(valor("ID_ORDEM_PRODUCAO").toDouble()));
            const QString unidade = valor("CODIGO_UNIDADE_MEDIDA").isNull()
                                        ? QStringLiteral("UN")
                                        : valor("CODIGO_UNIDADE_MEDIDA").toString();

            QList<QStandardItem*> items;
            for (const Coluna& c : kColunas) {
                const bool doResumo = colunaDoResumo(c.campo);
                // Computed columns are not fields of the list, so they must not be looked up
                // there; their text comes from the figures instead.
                const QVariant v = doResumo ? QVariant() : valor(c.campo);
                QString texto;
                const QString campo = QLatin1String(c.campo);
                if (doResumo)
                    texto = figuras ? textoDoResumo(c.campo, *figuras, unidade, resumo_->Agora()) : QString();
                else if (campo == QLatin1String("QUANTIDADE") || campo == QLatin1String("PESADAS"))
                    texto = text::FormatFloat(kMascaraQuantidade, v.toDouble());
                else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                    texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                else
                    texto = v.toString();
                auto* item = new QStandardItem(texto);
                item->setData(row, kRowRole);
                if (campo == QLatin1String("QUANTIDADE") || campo == QLatin1String("PESADAS") ||
                    campo == QLatin1String("ID_TABELA_PCP") || doResumo)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The share for the bar travels in a role of its own beside the formatted text. An
                // order without a progress value leaves the role unset.
                if (campo == QLatin1String("PESADAS") && figuras && figuras->progresso)
                    item->setData(*figuras->progresso, BarraProgressoDelegate::Papel);
                if (cor.isValid())
                    item->setForeground(cor);
                items << item;
            }
            // Added from the query's numbers, not from the rounded cell texts, and also while the
            // planned column is hidden.
            somaProgramada += valor("QUANTIDADE").toDouble();
            somaRealizada += valor("PESADAS").toDouble();
            if (agrupa) {
                const QString desc = valor("DESC_QUEBRA").toString();
                // A header starts whenever the caption differs from the row before, so the
                // grouping relies on the query's order: captions A, A, B give two headers, but A,
                // B, A would give three. The test for null covers a first row whose caption is
                // empty, which would otherwise equal the initial quebra.
                if (!grupo || desc != quebra) {
                    quebra = desc;
                    // The plan's columns are hidden on these lines: the
                    // caption goes in the first column shown.
                    QList<QStandardItem*> cabecalho;
                    for (int c = 0; c < int(std::size(kColunas)); ++c) {
                        auto* item = new QStandardItem(
                            c == ColunaDoCampo(QStringLiteral("DESCRICAO_LOCAL")) ? desc : QString());
                        // This mark keeps LinhaAtualMudou and MoveParaOrdem from taking a header
                        // for an order, since record numbers start at 0.
                        item->setData(-1, kRowRole);
                        QFont f = item->font();
                        f.setBold(true);
                        item->setFont(f);
                        cabecalho << item;
                    }
                    // In a tree view child rows hang from the item in column 0, so the header's
                    // first cell receives the orders. After appendRow the model owns it, and the
                    // pointer stays good until the rows are next removed.
                    grupo = cabecalho.first();
                    modelo_->appendRow(cabecalho);
                }
                grupo->appendRow(items);
            } else {
                modelo_->appendRow(items);
            }
        }
    }
    if (agrupa)
        cxGrid1DBBandedTableView1->expandAll();
    cxGrid1DBBandedTableView1->setRootIsDecorated(agrupa);
    const bool mostraProgramada = !cxGrid1DBBandedTableView1->isColumnHidden(ColunaDoCampo(QStringLiteral("QUANTIDADE")));
    lblRodapeProgramada->setVisible(mostraProgramada);
    lblRodapeProgramada->setText(tr("Programada: %1").arg(text::FormatFloat(QStringLiteral("0"), somaProgramada)));
    lblRodapeRealizada->setText(tr("Realizada: %1").arg(text::FormatFloat(QStringLiteral("0"), somaRealizada)));
    grfQuilosHora->SetSerie(resumo_->QuilosPorHora(), resumo_->QuilosUltimaHora());
    AjustaColunas();

    // The first order becomes the current row.
    QModelIndex primeiro = modelo_->index(0, 0);
    // On grouped lines the first top-level row is a plan header, so the order is its first child.
    if (agrupa && primeiro.isValid())
        primeiro = modelo_->index(0, 0, primeiro);
    if (primeiro.isValid())
        cxGrid1DBBandedTableView1->setCurrentIndex(primeiro);
    // Called directly because an empty list sets no current row, and the print button and the
    // remarks must still be brought up to date.
    LinhaAtualMudou();
}

void TF_PesagemDesossa::AjustaColunas()
{
    auto* header = cxGrid1DBBandedTableView1->header();
    // The widths have to be settled first, as the band captions below are measured from them.
    header->resizeSections(QHeaderView::ResizeToContents);
    // Band captions over their columns.
    delete pnlBandas->layout();
    // Deleting a layout does not delete the widgets it arranged, so the old labels go separately;
    // otherwise they would pile up with each refresh.
    qDeleteAll(pnlBandas->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    int larguras[3] = {0, 0, 0};
    // Hidden columns add nothing, and entries of band -1 are skipped because they would index
    // outside larguras. Two visible columns of 80 and 120 in band 0, for example, give a caption
    // 200 wide, and the next band starts at x = 200.
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        if (kColunas[i].banda >= 0 && !cxGrid1DBBandedTableView1->isColumnHidden(i))
            larguras[kColunas[i].banda] += header->sectionSize(i);
    int x = 0;
    for (int b = 0; b < 3; ++b) {
        auto* label = new QLabel(tx(kBandas[b]), pnlBandas);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setGeometry(x, 0, larguras[b], 26);
        // A band whose columns are all hidden has width 0 and shows no caption.
        label->setVisible(larguras[b] > 0);
        x += larguras[b];
    }
    pnlBandas->setFixedHeight(26);
}

void TF_PesagemDesossa::LinhaAtualMudou()
{
    const QModelIndex atual = cxGrid1DBBandedTableView1->currentIndex();
    // An invalid index gives 0 here, not -1, because an empty QVariant converts to 0. That is the
    // number of a real record, so validity is tested separately before the query is moved.
    const int row = atual.siblingAtColumn(0).data(kRowRole).toInt();
    auto& q = *Q_PesagemDesossa;
    // A plan's header row (lines of type 'I') names no order; the order
    // read before it must not stay the one the buttons act on.
    cabecalho_ = atual.isValid() && row < 0;
    if (q.Active() && row >= 0 && row < q.RecordCount() && atual.isValid())
        q.SetRecNo(row);
    const bool temLinha = q.Active() && !q.IsEmpty() && !cabecalho_;
    // Printing is offered only for an order already closed, status 'A'.
    b_imprime->setEnabled(temLinha && CampoAtual(QStringLiteral("SITUACAO")) == QLatin1String("A"));
    DBMemo1->setPlainText(temLinha ? CampoAtual(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")) : QString());
}

bool TF_PesagemDesossa::MoveParaOrdem(qint64 idOrdemProducao)
{
    auto& q = *Q_PesagemDesossa;
    // Locate moves the query itself; what follows only brings the grid's current row to the same
    // record.
    if (!q.Active() || !q.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao))
        return false;
    const int row = q.RecNo();
    // Searches by the stored record number and goes down into plan headers, whose own -1 does not
    // match. If the first plan holds records 0 and 1 and the second holds 2, record 2 is found as
    // the first child of the second header. std::function gives the lambda a name it can call
    // itself by.
    std::function<bool(const QModelIndex&)> procura = [&](const QModelIndex& parent) {
        for (int i = 0; i < modelo_->rowCount(parent); ++i) {
            const QModelIndex index = modelo_->index(i, 0, parent);
            if (index.data(kRowRole).toInt() == row) {
                cxGrid1DBBandedTableView1->setCurrentIndex(index);
                return true;
            }
            if (procura(index))
                return true;
        }
        return false;
    };
    procura({});
    // True even if no grid row matched, since the query already stands on the order.
    return true;
}

void TF_PesagemDesossa::btnIniciarClick()
{
    {
        // While the station is open B_LocalizaClick returns early, so the list under it is not
        // reopened. The scope guard clears the flag also when abreEstacao throws, and the block
        // ends before the refresh below, which would otherwise be skipped.
        telaAberta_ = true;
        const auto fechada = qScopeGuard([this] { telaAberta_ = false; });
        abreEstacao();
    }
    // After the station is released, and not from a guard: a refresh can
    // fail like any statement, and its error must reach the presenter.
    B_LocalizaClick();
}

void TF_PesagemDesossa::abreEstacao()
{
    // Held by a unique_ptr, so the early returns below destroy it as well. Without a factory it is
    // null, but the checks still run and the operator still gets their messages.
    std::unique_ptr<QDialog> estacao(estacaoFactory ? estacaoFactory(*this, frame::ModuleOwner()) : nullptr);
    // A plan's header row is as no order at all.
    if (cabecalho_ || CampoAtual(QStringLiteral("SITUACAO_TABELA_PCP")) != QLatin1String("Iniciada")) {
        ui::DialogService::instance().warning(
            tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "));
        return;
    }
    if (UsandoLocalProducao && LocalProducao == 0) {
        MensagemSemLocal();
        return;
    }
    if (estacao)
        ui::DialogService::instance().exec(*estacao);
}

void TF_PesagemDesossa::btnPararClick()
{
    // With an empty list the text is empty and the control receives plan 0.
    controleParada_->setIdTabelaPCP(std::llround(CampoAtual(QStringLiteral("ID_TABELA_PCP")).toDouble()));
    controleParada_->ativaParadaProducao();
}

void TF_PesagemDesossa::B_EncerraClick()
{
    if (!Q_PesagemDesossa->Active() || Q_PesagemDesossa->IsEmpty() || cabecalho_)
        return;
    using Q = production::PesagemDesossaQueries;
    // Taken before the login dialog opens, so the release applies to the order that was current at
    // the click.
    const qint64 ordem = std::llround(CampoAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble());
    // Declared before the transaction and the queries so that it is destroyed after them: they
    // work on the connection reached through it.
    TF_LoginLiberacaoPesagemDesossa login(this);
    ui::DialogService::instance().exec(login);
    if (!login.Conected)
        return;
    // The close is the supervisor's: it runs on the supervisor's own
    // connection, where the server's routine checks that the login is a
    // supervisor's and records it as who released, in the transaction that
    // closes the order. The list is not refreshed after a close: the order's
    // status is read again (and locked), so a second release does not close
    // it twice.
    sql::Database& liberacao = *login.Database_Login;
    sql::Transaction tx(liberacao);
    sql::Query atual(liberacao);
    atual.SetSQL(Q::SituacaoOrdem());
    atual.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(ordem);
    atual.Open();
    const QString situacao = atual.IsEmpty() ? CampoAtual(QStringLiteral("SITUACAO"))
                                             : atual.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (situacao == QLatin1String("A")) {
        // Ends the transaction, and with it the lock on the order, before the message appears;
        // otherwise the lock would last until the operator answers.
        tx.Rollback();
        ui::DialogService::instance().information(tr("Ordem Já Encerrada ou Finalizada Automaticamente!"));
        return;
    }
    // Keeps the status that the update below overwrites: an order in 'P' is logged with the text
    // ending in "ANTERIOR: P ".
    const QString descricao = QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + situacao + QStringLiteral(" ");
    sql::Query gravaLog(liberacao);
    gravaLog.SetSQL(Q::GravaLogEncerramento());
    gravaLog.ParamByName(QStringLiteral("ID_PESAGEM_DESOSSA")).SetAsInteger(0);
    gravaLog.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime::currentDateTime());
    gravaLog.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(descricao);
    gravaLog.ParamByName(QStringLiteral("LIBERACAO")).SetAsString(QStringLiteral("0"));
    gravaLog.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(ordem);
    gravaLog.Open();
    // Log entry and new status share one transaction, so neither is stored without the other. 'A'
    // is the status tested above, which makes a second release stop there.
    sql::Query encerra(liberacao);
    encerra.SetSQL(Q::Encerramento());
    encerra.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("A"));
    encerra.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(ordem);
    encerra.ExecSQL();
    tx.Commit();
}

void TF_PesagemDesossa::B_EncerrarOPClick()
{
    if (!Q_PesagemDesossa->Active() || Q_PesagemDesossa->IsEmpty() || cabecalho_)
        return;
    // The plan of the current order is ended, not just that order, so the question names the plan.
    const QString plano = CampoAtual(QStringLiteral("ID_TABELA_PCP"));
    if (ui::DialogService::instance().question(tr("Deseja desativar a Entrada da Produção da O.P. %1 ? ").arg(plano)) !=
        ui::DialogButton::Yes)
        return;
    const QString situacao = CampoAtual(QStringLiteral("SITUACAO_TABELA_PCP"));
    auto& db = Q_PesagemDesossa->DB();
    {
        sql::Query atual(db);
        atual.SetSQL(production::PesagemDesossaQueries::SituacaoTabelaPcp());
        atual.ParamByName(QStringLiteral("ID_TABELA_PCP")).SetAsString(plano);
        atual.Open();
        // Compares the status on screen with the one stored now. If the list says Iniciada but the
        // plan was ended from another terminal, the two differ; the operator is warned, the list
        // refreshed and nothing is ended.
        if (atual.FieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).AsString() != situacao) {
            ui::DialogService::instance().warning(
                tr("Atenção!") + tr("A OP %1 pode ter sido alterada por outro programa e não está com a situação "
                                    "correta! Para prosseguir é necessário atualizar a tela.")
                                     .arg(plano));
            B_LocalizaClick();
            return;
        }
    }
    // Reached when screen and server agree, so a refresh would not help; only a plan that is
    // Iniciada can be ended.
    if (situacao != QLatin1String("Iniciada")) {
        ui::DialogService::instance().error(
            tr("Atenção! A O. P. %1 não esta iniciada. Por favor, verifique!").arg(plano));
        return;
    }
    sql::Query finaliza(db);
    finaliza.SetSQL(production::PesagemDesossaQueries::FinalizaEntrada());
    finaliza.ParamByName(QStringLiteral("p_id_tabela_pcp")).SetAsString(plano);
    finaliza.ParamByName(QStringLiteral("p_motivo_parada")).SetAsString(QStringLiteral("Produção Finalizada"));
    // Begun after the dialogs and the parameters, so the transaction spans only the statement that
    // ends the plan and does not wait on the operator.
    sql::Transaction tx(db);
    finaliza.Open();
    tx.Commit();
    // Runs after the commit so that the reopened list shows the plan's new status.
    B_LocalizaClick();
}

void TF_PesagemDesossa::b_imprimeClick()
{
    if (!impressaoFactory)
        return;
    // The report reads this list, so refreshes are held back as for the station. relatorio is
    // declared after the guard and is therefore destroyed before the flag is cleared.
    telaAberta_ = true;
    const auto reabre = qScopeGuard([this] { telaAberta_ = false; });
    std::unique_ptr<QDialog> relatorio(impressaoFactory(*this, this));
    if (relatorio)
        ui::DialogService::instance().exec(*relatorio);
}

} // namespace quelt::screens

/*
 * Carries a confirmation's reads and writes to the database: values go out bound by name, rows
 * come back as plain structs. Four statements are prepared once and reused, while the others run
 * on a local query built for the call. LeFatos gathers what is needed before the write, including
 * the weighing ids; the units are then written either one at a time by PrincipalGrava or together
 * by GravaCaixa, and both take their values from vinculaRegistro. No method here begins or commits
 * a transaction, so the caller decides what is kept or undone together.
 */
#include "screens/station/core/dados_confirmacao.h"

#include <QJsonDocument>
#include <algorithm>
#include <QStringList>

#include "devices/layout_codigo_barras.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/confirmacao_queries.h"
#include "screens/station/core/estacao_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

using Q = ConfirmacaoQueries;

// Weights reach the database as kilograms with three decimals.
QString quilos(Gramas g)
{
    return g.Texto();
}

// Binds of one statement, each with one type whatever its value, so a
// prepared statement is not prepared again when a value comes and goes; or
// the same values by name as text for a routine that takes them in one
// JSON object (null where the bind would be null).
class Vinculo {
public:
    explicit Vinculo(sql::Query& q) : q_(&q) {}
    explicit Vinculo(QJsonObject& j) : j_(&j) {}

    void numero(const char* nome, std::optional<double> v)
    {
        // Seventeen significant digits are enough for a double to come back unchanged from its
        // text. For example 2.5 is written as "2.5" and 0.1 as "0.10000000000000001".
        if (j_)
            return json(nome, v ? QJsonValue(QString::number(*v, 'g', 17)) : QJsonValue());
        sql::Param& p = q_->ParamByName(QLatin1String(nome));
        v ? p.SetAsFloat(*v) : p.Clear(sql::ParamType::Float);
    }
    void numero(const char* nome, double v) { numero(nome, std::optional<double>(v)); }
    void id(const char* nome, std::optional<qint64> v)
    {
        if (j_)
            return json(nome, v ? QJsonValue(QString::number(*v)) : QJsonValue());
        sql::Param& p = q_->ParamByName(QLatin1String(nome));
        v ? p.SetAsInteger(*v) : p.Clear(sql::ParamType::Integer);
    }
    void id(const char* nome, qint64 v) { id(nome, std::optional<qint64>(v)); }
    void peso(const char* nome, std::optional<Gramas> g)
    {
        if (j_)
            return json(nome, g ? QJsonValue(quilos(*g)) : QJsonValue());
        sql::Param& p = q_->ParamByName(QLatin1String(nome));
        g ? p.SetAsString(quilos(*g)) : p.Clear(sql::ParamType::Text);
    }
    // Empty text goes out as null. Text made only of spaces is not empty and would go out as it
    // is, which is why callers trim codes and box numbers before they get here.
    void texto(const char* nome, const QString& v)
    {
        if (j_)
            return json(nome, v.isEmpty() ? QJsonValue() : QJsonValue(v));
        sql::Param& p = q_->ParamByName(QLatin1String(nome));
        v.isEmpty() ? p.Clear(sql::ParamType::Text) : p.SetAsString(v);
    }
    void inteiro(const char* nome, qint64 v) { id(nome, std::optional<qint64>(v)); }
    // A bind carries the day as a date and time at midnight, the JSON form as ISO text with the
    // day alone. An invalid date is null in both.
    void data(const char* nome, const QDate& d)
    {
        if (j_)
            return json(nome, d.isValid() ? QJsonValue(d.toString(Qt::ISODate)) : QJsonValue());
        sql::Param& p = q_->ParamByName(QLatin1String(nome));
        d.isValid() ? p.SetAsDateTime(QDateTime(d, QTime(0, 0))) : p.Clear(sql::ParamType::DateTime);
    }

private:
    // A default QJsonValue is a JSON null, and inserting it keeps the key. Each unit's object
    // therefore has the same set of names whichever values are absent.
    void json(const char* nome, const QJsonValue& v) { j_->insert(QLatin1String(nome), v); }

    // Exactly one of the two pointers is set, by the constructor chosen, and each method tests j_
    // first. Neither is owned: the query or the object must outlive the Vinculo.
    sql::Query* q_ = nullptr;
    QJsonObject* j_ = nullptr;
};

// The structs use 0 for "no value" where the database expects null. Wrap an id in this when 0 must
// not be sent as if it were a real key; the id and numero methods themselves send 0 unchanged.
std::optional<double> naoZero(double v)
{
    return v != 0 ? std::optional<double>(v) : std::nullopt;
}

std::optional<qint64> naoZero(qint64 v)
{
    return v != 0 ? std::optional<qint64>(v) : std::nullopt;
}

// Reduces a database value to a plain day, or to an empty QVariant when it holds no valid date, so
// readers of the structs have a single "no date" case to test.
QVariant dataDe(const QVariant& v)
{
    const QDate d = Data(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

// The database is kept by address and used by later calls, so it must outlive this object. The
// four member queries keep their SQL for the object's whole life; their users only close, bind and
// open them again.
DadosConfirmacao::DadosConfirmacao(sql::Database& db)
    : db_(&db),
      fatos_(std::make_unique<sql::Query>(db)),
      principalGrava_(std::make_unique<sql::Query>(db)),
      capote_(std::make_unique<sql::Query>(db)),
      gravaCaixa_(std::make_unique<sql::Query>(db))
{
    fatos_->SetSQL(Q::FatosConfirmacao());
    principalGrava_->SetSQL(Q::PrincipalGrava());
    capote_->SetSQL(Q::PesagemCapote());
    gravaCaixa_->SetSQL(Q::GravaCaixa());
    // Run for every box all day long.
    fatos_->Prepare();
    principalGrava_->Prepare();
    capote_->Prepare();
    gravaCaixa_->Prepare();
}

DadosConfirmacao::~DadosConfirmacao() = default;

devices::TLayoutCodigoBarras& DadosConfirmacao::LayoutsCodigoBarras(qint64 codigoEmpresa)
{
    // Outside a group the layouts are rebuilt on each call, so a changed layout is picked up by
    // the next box. Inside a group they are built once and reused until another company is asked
    // for. The returned reference dies at the next rebuild, so do not keep it across calls.
    if (!manterLayouts_ || !layouts_ || empresaLayouts_ != codigoEmpresa) {
        layouts_ = std::make_unique<devices::TLayoutCodigoBarras>(codigoEmpresa, *db_);
        empresaLayouts_ = codigoEmpresa;
    }
    return *layouts_;
}

// Called with true when a group starts and with false when it ends. The cached layouts are dropped
// both times: a group never starts with layouts read before it, and none survive it. Any reference
// obtained earlier from LayoutsCodigoBarras is invalid afterwards.
void DadosConfirmacao::MantemLayoutsDoGrupo(bool manter)
{
    manterLayouts_ = manter;
    layouts_.reset();
}

FatosConfirmacao DadosConfirmacao::LeFatos(const QString& codigoProduto, qint64 idOrdemProducao, qint64 idTabelaPcp,
                                           qint64 idTabelaPcpLista, qint64 idFamilia)
{
    // A box on its own is a single unit.
    return LeFatos(codigoProduto, idOrdemProducao, idTabelaPcp, idTabelaPcpLista, idFamilia, 1);
}

FatosConfirmacao DadosConfirmacao::LeFatos(const QString& codigoProduto, qint64 idOrdemProducao, qint64 idTabelaPcp,
                                           qint64 idTabelaPcpLista, qint64 idFamilia, int unidades)
{
    sql::Query& q = *fatos_;
    // The query is shared by all calls, so it is closed before the new binds are set. It is closed
    // again once the row has been copied into the struct, leaving no open result behind between
    // boxes.
    q.Close();
    Vinculo v(q);
    v.texto("CODIGO_PRODUTO", codigoProduto.trimmed());
    v.id("ID_ORDEM_PRODUCAO", idOrdemProducao);
    v.id("ID_TABELA_PCP", idTabelaPcp);
    v.id("ID_TABELA_PCP_LISTA", idTabelaPcpLista);
    v.id("ID_FAMILIA", idFamilia);
    // A count of zero or less is raised to 1, so the statement is always asked for at least one
    // unit.
    v.inteiro("UNIDADES", std::max(unidades, 1));
    q.Open();
    FatosConfirmacao f;
    f.recepcoes = ValorTexto(q, QStringLiteral("RECEPCOES"));
    f.produtoRecepcionado = ValorNumero(q, QStringLiteral("PRODUTO_RECEPCIONADO")) == 1;
    f.situacaoTabela = ValorTexto(q, QStringLiteral("SITUACAO_TABELA"));
    // Whether the product exists is decided on the raw column, before conversion: a null there
    // means it was not found. Test this flag rather than comparing the converted id with a number.
    f.produtoEncontrado = !Valor(q, QStringLiteral("SEQUENCIAL_PRODUTO")).isNull();
    f.sequencialProduto = ValorId(q, QStringLiteral("SEQUENCIAL_PRODUTO"));
    f.pesoBruto = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO_BRUTO")));
    f.diasValidade = int(ValorNumero(q, QStringLiteral("DIAS_VALIDADE")));
    f.itemSobra = ValorNumero(q, QStringLiteral("ITEM_SOBRA")) == 1;
    f.naFamilia = ValorNumero(q, QStringLiteral("NA_FAMILIA")) == 1;
    f.quarteioAutomatico = int(ValorNumero(q, QStringLiteral("QUARTEIO_AUTOMATICO")));
    f.idPesagemDesossa = ValorId(q, QStringLiteral("ID_PESAGEM_DESOSSA"));
    const QString seguintes = ValorTexto(q, QStringLiteral("IDS_SEGUINTES"));
    // The ids arrive as array text. The first and last characters, the braces, are cut and the
    // rest is split at commas: "{12,13}" becomes "12,13" and then 12 and 13. Both "{}" and an
    // empty text give no ids, because empty parts are skipped.
    for (const QString& id : seguintes.mid(1, seguintes.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        f.idsSeguintes.push_back(id.toLongLong());
    f.imprimeEtiquetaDestino = int(ValorNumero(q, QStringLiteral("IMPRIME_ETIQUETA")));
    f.layoutDestino = Valor(q, QStringLiteral("LAYOUT_DESTINO"));
    f.ativoDestino = Valor(q, QStringLiteral("ATIVO_DESTINO"));
    q.Close();
    return f;
}

std::optional<qint64> DadosConfirmacao::RegistroQuarteio(qint64 idRegistroAbate, int tipoPeca, int banda,
                                                         const QString& numeroCaixa)
{
    // Neither half can match without a carcass or a box number: no query.
    if (idRegistroAbate == 0 && numeroCaixa.trimmed().isEmpty())
        return std::nullopt;
    sql::Query q(*db_);
    q.SetSQL(Q::RegistroQuarteio());
    Vinculo v(q);
    // When only the box number is known the carcass goes as null, so that 0 is not compared as if
    // it were an id. An empty box number becomes null in texto in the same way.
    v.id("ID_REGISTRO_ABATE", naoZero(idRegistroAbate));
    v.numero("TIPO_PECA", double(tipoPeca));
    v.numero("BANDA", double(banda));
    v.texto("NUMERO_CAIXA", numeroCaixa.trimmed());
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return ValorId(q, QStringLiteral("ID_LOTE_ENTRADA"));
}

// Reads what a new quarter will need before the unit is written. The result travels in the
// quarteio member of ValoresPrincipalGrava, from where vinculaRegistro sends it back as the unit's
// quarter binds.
NovoQuarteio DadosConfirmacao::LeNovoQuarteio(qint64 sequencialProduto, int pecas, qint64 idLinhaProducao)
{
    sql::Query q(*db_);
    q.SetSQL(Q::NovoQuarteio());
    Vinculo v(q);
    v.id("SEQUENCIAL_PRODUTO", sequencialProduto);
    v.numero("QUANTIDADE_PECAS", double(pecas));
    v.id("ID_LINHA_PRODUCAO", idLinhaProducao);
    q.Open();
    NovoQuarteio n;
    n.idQuarteio = ValorId(q, QStringLiteral("ID_QUARTEIO"));
    n.idLoteEntrada = ValorId(q, QStringLiteral("ID_LOTE_ENTRADA"));
    n.taraEmbalagem = ValorNumero(q, QStringLiteral("TARA_EMBALAGEM"));
    // Kept as a QVariant so that a null total survives until the write, where vinculaRegistro
    // sends null instead of a tare of zero.
    n.taraTotal = Valor(q, QStringLiteral("TARA_TOTAL"));
    n.pesoEmbalagem = ValorNumero(q, QStringLiteral("PESO_EMBALAGEM"));
    n.diasValidade = int(ValorNumero(q, QStringLiteral("DIAS_VALIDADE")));
    n.sif = ValorTexto(q, QStringLiteral("SIF"));
    n.codigoFabrica = ValorTexto(q, QStringLiteral("CODIGO_FABRICA"));
    return n;
}

bool DadosConfirmacao::LotePermitido(qint64 codigoEmpresa, qint64 idEspecieGado, qint64 idParametroLote,
                                     qint64 idFamilia, int utilizaRendimento)
{
    sql::Query q(*db_);
    q.SetSQL(Q::Lote());
    Vinculo v(q);
    v.id("CODIGO_EMPRESA", codigoEmpresa);
    v.id("ID_ESPECIE_GADO", idEspecieGado);
    v.id("ID_PARAMETRO_LOTE", idParametroLote);
    v.id("ID_FAMILIA", idFamilia);
    v.inteiro("UTILIZA_RENDIMENTO", utilizaRendimento);
    q.Open();
    // The answer is whether a row came back; no column is read. The product family and dispatch
    // checks below work the same way, so their statements must return no row at all to mean "no".
    return !q.IsEmpty();
}

bool DadosConfirmacao::ProdutoDaFamiliaRendimento(const QString& codigoProduto, int tipoPeca)
{
    sql::Query q(*db_);
    q.SetSQL(Q::ParametroRendimento());
    Vinculo v(q);
    v.texto("CODIGO_PRODUTO", codigoProduto.trimmed());
    v.inteiro("TIPO_PECA", tipoPeca);
    q.Open();
    return !q.IsEmpty();
}

bool DadosConfirmacao::ProdutoDaFamilia(qint64 idFamilia, const QString& codigoProduto)
{
    sql::Query q(*db_);
    q.SetSQL(Q::Familia());
    Vinculo v(q);
    v.id("ID_FAMILIA", idFamilia);
    v.texto("CODIGO_PRODUTO", codigoProduto.trimmed());
    q.Open();
    return !q.IsEmpty();
}

bool DadosConfirmacao::JaExpedido(qint64 idRegistroAbate, int banda, int tipoPeca, qint64 codigoEmpresa,
                                  qint64 idLoteEntrada)
{
    sql::Query q(*db_);
    q.SetSQL(Q::JaExpedido());
    Vinculo v(q);
    v.id("ID_REGISTRO_ABATE", idRegistroAbate);
    v.numero("BANDA", double(banda));
    v.numero("TIPO_PECA", double(tipoPeca));
    v.id("CODIGO_EMPRESA", codigoEmpresa);
    v.id("ID_LOTE_ENTRADA", idLoteEntrada);
    q.Open();
    return !q.IsEmpty();
}

qint64 DadosConfirmacao::ProximoIdPesagem()
{
    sql::Query q(*db_);
    q.SetSQL(Q::ProximoIdPesagem());
    q.Open();
    return ValorNumero(q, QStringLiteral("SEQUENCIAL"));
}

double DadosConfirmacao::NumeroPesagem(qint64 idOrdemProducao)
{
    sql::Query q(*db_);
    q.SetSQL(EstacaoQueries::NumeroPesagem());
    q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    q.Open();
    const QVariant numero = Valor(q, QStringLiteral("NUMERO"));
    // The next number follows the one read: 41 gives 42. A null, as for an order with no numbered
    // weighing yet, gives 1.
    return numero.isNull() ? 1 : Numero(numero) + 1;
}

namespace {

// Every value of one unit's record block, bound or written by name.
void vinculaRegistro(Vinculo& v, const ValoresPrincipalGrava& x)
{
    v.id("ID_PESAGEM_DESOSSA", x.idPesagemDesossa);
    v.id("ID_ORDEM_PRODUCAO", x.idOrdemProducao);
    v.id("SEQUENCIAL_PRODUTO", x.sequencialProduto);
    v.peso("PESO", x.peso);
    v.texto("USUARIO", x.usuario);
    v.texto("FORMA_ENTRADA", x.formaEntrada);
    v.texto("NOME_TERMINAL", x.nomeTerminal);
    // Flags are sent as 1 or 0 and never as null.
    v.inteiro("APLICA_INICIO_DIA", x.aplicaInicioDia ? 1 : 0);
    v.texto("HORA_INICIO_DIA", x.horaInicioDia);
    v.id("ID_PARAMETRO_LOTE", x.idParametroLote);
    v.id("ID_LOCAL_PRODUCAO", x.idLocalProducao);
    v.id("ID_LOTE_ENTRADA", x.idLoteEntrada);
    v.inteiro("CONSOME_DISPONIVEL", x.consomeDisponivel ? 1 : 0);
    v.id("ID_ENDERECO_ALMOXARIFADO", x.idEnderecoAlmoxarifado);
    v.id("ID_REGISTRO_ABATE", x.idRegistroAbate);
    v.texto("ETIQUETA_RASTREABILIDADE", x.etiquetaRastreabilidade);
    // The side is optional, so an absent one goes as null and stays distinct from a side numbered
    // 0.
    v.numero("BANDA", x.banda ? std::optional<double>(*x.banda) : std::nullopt);
    v.id("ID_QUALIDADE_CARCACA", x.idQualidadeCarcaca);
    v.id("ID_TIPIFICACAO_GADO", x.idTipificacaoGado);
    v.id("ID_ESPECIE_GADO", x.idEspecieGado);
    v.peso("TARA_GANCHEIRA", x.taraGancheira);
    v.peso("TARA_CARRETILHA", x.taraCarretilha);
    v.peso("TARA_GANCHEIRA_PRODUTO", x.taraGancheiraProduto);
    v.peso("TARA_CARRETILHA_PRODUTO", x.taraCarretilhaProduto);
    v.peso("TARA_BALANCIM", x.taraBalancim);
    v.id("ID_RECIPIENTE_INDUSTRIAL", x.idRecipienteIndustrial);
    v.peso("PESO_RECIPIENTE", x.pesoRecipiente);
    v.numero("QTDE_VARA", x.qtdeVara);
    v.peso("TARA_TOTAL_VARA", x.taraTotalVara);
    v.numero("ATUALIZA_TARA_GANCHEIRA", double(x.atualizaTaraGancheira));

    // A quarter needs both the flag and its data. If either is missing, INSERE_QUARTEIO goes as 0
    // and the binds that depend on it go as null. This test also guards each use of x.quarteio
    // below, so a new quarter bind has to be conditioned on it too.
    const bool quarteio = x.insereQuarteio == 1 && x.quarteio;
    v.numero("INSERE_QUARTEIO", quarteio ? 1.0 : 0.0);
    v.id("ID_QUARTEIO", quarteio ? std::optional<double>(x.quarteio->idQuarteio) : std::nullopt);
    v.id("ID_LOTE_ENTRADA_NOVO", quarteio ? std::optional<double>(x.quarteio->idLoteEntrada) : std::nullopt);
    v.texto("NUMERO_CAIXA", quarteio ? x.numeroCaixa : QString());
    v.id("CODIGO_ALMOXARIFADO", quarteio ? std::optional<double>(x.codigoAlmoxarifado) : std::nullopt);
    // Sent for every unit, quarter or not. The carcass, the line, the piece type and the tendal
    // plan sit among the quarter's binds but do not depend on the quarter test.
    v.id("ID_CARCACA_PESAGEM", x.idCarcacaPesagem);
    v.peso("TARA", quarteio ? std::optional<Gramas>(x.tara) : std::nullopt);
    v.id("ID_LINHA_PRODUCAO", x.idLinhaProducao);
    v.texto("FORMA_PESAGEM", quarteio ? QStringLiteral("Q") : QString());
    v.numero("TIPO_PECA", double(x.tipoPeca));
    v.texto("TIPO_MOVIMENTO", quarteio ? x.tipoMovimento : QString());
    v.texto("ESPECIE_MOVIMENTO", quarteio ? x.especieMovimento : QString());
    v.data("DATA_VALIDADE", quarteio ? x.dataValidade : QDate());
    v.numero("QUANTIDADE", quarteio ? std::optional<double>(1) : std::nullopt);
    v.texto("TIPO_EMBALAGEM", quarteio ? QStringLiteral("1") : QString());
    v.numero("TARA_EMBALAGEM", quarteio ? std::optional<double>(x.quarteio->taraEmbalagem) : std::nullopt);
    // Null for two reasons: the unit creates no quarter, or the quarter's total tare was itself
    // null when read.
    v.numero("TARA_TOTAL", quarteio && !x.quarteio->taraTotal.isNull()
                               ? std::optional<double>(Numero(x.quarteio->taraTotal))
                               : std::nullopt);
    v.numero("TARA_CAIXA", quarteio ? std::optional<double>(x.quarteio->pesoEmbalagem) : std::nullopt);
    v.texto("CODIGO_SIF", quarteio ? x.quarteio->sif : QString());
    v.id("ID_TABELA_PCP_TENDAL", x.idTabelaPcpTendal);
    // Goes as null for every unit, but still as a typed integer bind, and the name stays present
    // in the JSON form.
    v.id("ID_ENDERECO_ALMOXARIFADO_ABATE", std::nullopt);

    // Same rule as for the quarter: the flag alone is not enough, the composed box's data must be
    // there as well.
    const bool composto = x.produtoComposto == 1 && x.composto;
    v.numero("PRODUTO_COMPOSTO", composto ? 1.0 : 0.0);
    // Without a composed box this is a default LoteEntrada, so its text fields need no test of
    // their own: they are empty and texto turns them into null. Numbers and ids do need the test,
    // since a default 0 would otherwise be sent as a real value.
    const LoteEntrada c = composto ? *x.composto : LoteEntrada();
    v.id("ID_LOTE_ENTRADA_COMPOSTO", composto ? std::optional<double>(c.idLoteEntrada) : std::nullopt);
    v.texto("ESPECIE_MOVIMENTO_COMPOSICAO", c.especieMovimento);
    v.texto("NUMERO_CAIXA_COMPOSICAO", c.numeroCaixa);
    v.texto("TIPO_MOVIMENTO_COMPOSICAO", c.tipoMovimento);
    v.peso("PESO_COMPOSICAO", composto ? std::optional<Gramas>(c.peso) : std::nullopt);
    // Two conditions lead to null here: no composed box, or a composed box whose lot parameter is
    // 0. The line and the warehouse below follow the same rule.
    v.id("ID_PARAMETRO_LOTE_COMPOSICAO", composto ? naoZero(c.idParametroLote) : std::nullopt);
    v.numero("QUANTIDADE_COMPOSICAO", composto ? std::optional<double>(c.quantidade) : std::nullopt);
    v.id("ID_LINHA_PRODUCAO_COMPOSICAO", composto ? naoZero(c.idLinhaProducao) : std::nullopt);
    v.id("CODIGO_ALMOXARIFADO_COMPOSICAO", composto ? naoZero(c.codigoAlmoxarifado) : std::nullopt);

}

} // namespace

// Writes one unit and returns the NUMERO the database gave it. The statement is opened rather than
// executed because it answers with a row; the number is copied out before the query is closed for
// the next unit.
qint64 DadosConfirmacao::PrincipalGrava(const ValoresPrincipalGrava& x)
{
    sql::Query& q = *principalGrava_;
    q.Close();
    Vinculo v(q);
    vinculaRegistro(v, x);
    q.Open();
    const double numero = ValorNumero(q, QStringLiteral("NUMERO"));
    q.Close();
    return numero;
}

void DadosConfirmacao::PesagemCapote(qint64 idPesagemDesossa)
{
    sql::Query& q = *capote_;
    q.Close();
    q.ParamByName(QStringLiteral("P_ID_PESAGEM_DESOSSA")).SetAsInteger(idPesagemDesossa);
    // Opened for its effect in the database; no column is read, so it is closed at once.
    q.Open();
    q.Close();
}

// Writes all units of a box in a single call, where PrincipalGrava takes one call per unit. The
// units go as a JSON array in the order of the vector, each object holding the names that
// PrincipalGrava would bind, and the labels and the box's key travel along. What the database
// answers is returned as a JSON object.
QJsonObject DadosConfirmacao::GravaCaixa(const std::vector<ValoresPrincipalGrava>& unidades, bool capote,
                                         std::optional<qint64> marcaOrdem, const QJsonArray& etiquetas,
                                         const QUuid& chave)
{
    QJsonArray registros;
    for (const ValoresPrincipalGrava& u : unidades) {
        QJsonObject o;
        // The JSON form of Vinculo fills the object by reference, so it has to be complete before
        // append copies it into the array.
        Vinculo v(o);
        vinculaRegistro(v, u);
        registros.append(o);
    }
    sql::Query& q = *gravaCaixa_;
    q.Close();
    Vinculo v(q);
    // An empty vector is sent as "[]", which is not an empty text and so does not become null.
    v.texto("UNIDADES", QString::fromUtf8(QJsonDocument(registros).toJson(QJsonDocument::Compact)));
    v.inteiro("CAPOTE", capote ? 1 : 0);
    v.id("MARCA_ORDEM", marcaOrdem);
    v.texto("ETIQUETAS", QString::fromUtf8(QJsonDocument(etiquetas).toJson(QJsonDocument::Compact)));
    // A null key is turned into empty text and so into a database null. Without this test toString
    // would give an all-zero key, and boxes without a key would all share it.
    v.texto("CHAVE", chave.isNull() ? QString() : chave.toString(QUuid::WithoutBraces));
    q.Open();
    const QByteArray resposta = ValorTexto(q, QStringLiteral("RESPOSTA")).toUtf8();
    q.Close();
    // An answer that is empty or not valid JSON gives an empty object and no error. Callers should
    // therefore check that the names they expect are present before they use the values.
    return QJsonDocument::fromJson(resposta).object();
}

void DadosConfirmacao::GravaLog(qint64 idPesagemDesossa, const QDate& data, const QString& usuario,
                                const QString& descricao, qint64 idOrdemProducao)
{
    sql::Query q(*db_);
    q.SetSQL(Q::GravaLog());
    Vinculo v(q);
    // A log row may belong to no weighing: an id of 0 is recorded as null.
    v.id("ID_PESAGEM_DESOSSA", naoZero(idPesagemDesossa));
    // Bound directly as a date, because the data method of Vinculo would bind a date and time.
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(data);
    v.texto("USERNAME", usuario);
    // Only the first 200 characters are kept: a text of 250 loses its last 50, so anything
    // essential belongs at the start.
    v.texto("DESCRICAO", descricao.left(200));
    v.texto("LIBERACAO", QStringLiteral("1"));
    v.id("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.ExecSQL();
}

void DadosConfirmacao::AtualizaOrdemProducao(qint64 idOrdemProducao)
{
    sql::Query q(*db_);
    q.SetSQL(Q::AtualizaOrdemProducao());
    q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    q.ExecSQL();
}

void DadosConfirmacao::TravaGrupo(const std::vector<qint64>& idsLoteEntrada, const std::vector<qint64>& idsOrdemProducao)
{
    // Builds the array text the statement takes: ids 7 and 9 become "{7,9}" and an empty vector
    // becomes "{}". Order and duplicates are passed on as given.
    auto arranjo = [](const std::vector<qint64>& ids) {
        QStringList texto;
        for (qint64 id : ids)
            texto << QString::number(id);
        return QLatin1Char('{') + texto.join(QLatin1Char(',')) + QLatin1Char('}');
    };
    sql::Query q(*db_);
    q.SetSQL(Q::TravaGrupo());
    q.ParamByName(QStringLiteral("UNIDADES")).SetAsString(arranjo(idsLoteEntrada));
    q.ParamByName(QStringLiteral("ORDENS")).SetAsString(arranjo(idsOrdemProducao));
    // Run with Open although no column is read. As no transaction is started here, whatever the
    // statement holds lasts only as long as the caller's transaction.
    q.Open();
}

std::optional<LoteEntrada> DadosConfirmacao::LeLoteEntrada(qint64 codigoEmpresa, const QString& numeroCaixa)
{
    sql::Query q(*db_);
    q.SetSQL(Q::LoteEntrada());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numeroCaixa.trimmed());
    q.Open();
    // No row means the box number is unknown for this company, which callers must tell apart from
    // a box that was found. If there are several rows, only the current one is read.
    if (q.IsEmpty())
        return std::nullopt;
    auto n = [&](const char* c) { return ValorNumero(q, QLatin1String(c)); };
    auto idDe = [&](const char* c) { return ValorId(q, QLatin1String(c)); };
    auto t = [&](const char* c) { return ValorTexto(q, QLatin1String(c)); };
    auto val = [&](const char* c) { return Valor(q, QLatin1String(c)); };
    LoteEntrada l;
    l.idLoteEntrada = idDe("ID_LOTE_ENTRADA");
    l.numeroCaixa = t("NUMERO_CAIXA");
    l.sequencialProduto = idDe("SEQUENCIAL_PRODUTO");
    l.codigoProduto = t("CODIGO_PRODUTO");
    l.descProduto = t("DESC_PRODUTO");
    l.especieMovimento = t("ESPECIE_MOVIMENTO");
    l.tipoMovimento = t("TIPO_MOVIMENTO");
    l.peso = Gramas::DeQuilos(n("PESO"));
    l.idParametroLote = idDe("ID_PARAMETRO_LOTE");
    l.quantidade = n("QUANTIDADE");
    l.idLinhaProducao = idDe("ID_LINHA_PRODUCAO");
    l.codigoAlmoxarifado = idDe("CODIGO_ALMOXARIFADO");
    l.idEnderecoAlmoxarifado = idDe("ID_ENDERECO_ALMOXARIFADO");
    // These references stay as raw values, so a null remains visible to the caller; the ids read
    // through idDe are plain numbers.
    l.idItemTabelaPcp = val("ID_ITEM_TABELA_PCP");
    l.idItemRecepcaoProduto = val("ID_ITEM_RECEPCAO_PRODUTO");
    l.idQuarteio = val("ID_QUARTEIO");
    l.dataAbate = dataDe(val("DATA_ABATE"));
    l.codigoSif = t("CODIGO_SIF");
    l.procedencia = t("PROCEDENCIA");
    // Only the value 1 counts as a composed product. The flags below keep their integer value, so
    // other codes still reach the caller.
    l.produtoComposto = n("PRODUTO_COMPOSTO") == 1;
    l.liberado = int(n("LIBERADO"));
    l.expedido = int(n("EXPEDIDO"));
    l.cancelado = int(n("CANCELADO"));
    l.apuracaoQuantidadeExpedida = int(n("APURACAO_QUANTIDADE_EXPEDIDA"));
    l.tipoClassificacao = t("TIPO_CLASSIFICACAO");
    l.formaMovimentacao = t("FORMA_MOVIMENTACAO");
    l.movimentacaoProducao = t("MOVIMENTACAO_PRODUCAO");
    l.idRecepcaoProduto = idDe("ID_RECEPCAO_PRODUTO");
    l.idPallet = idDe("ID_PALLET");
    l.desmontarAutomatico = int(n("DESMONTAR_AUTOMATICO"));
    l.bloqueado = int(n("BLOQUEADO"));
    l.idRastreioOrigem = idDe("ID_RASTREIO_ORIGEM");
    l.dataValidade = dataDe(val("DATA_VALIDADE"));
    l.idGancheira = idDe("ID_GANCHEIRA");
    return l;
}

std::optional<RegistroAbate> DadosConfirmacao::LeRegistroAbate(qint64 idCarcacaPesagem,
                                                               std::optional<qint64> idLoteEntrada,
                                                               const QString& banda)
{
    // The 0 becomes a null bind in the longer form, which leaves the search to the carcass, the
    // lot and the side.
    return LeRegistroAbate(idCarcacaPesagem, idLoteEntrada, banda, 0);
}

std::optional<RegistroAbate> DadosConfirmacao::LeRegistroAbate(qint64 idCarcacaPesagem,
                                                               std::optional<qint64> idLoteEntrada,
                                                               const QString& banda, qint64 idRegistroAbate)
{
    sql::Query q(*db_);
    q.SetSQL(Q::RegistroAbate());
    Vinculo v(q);
    v.id("ID_CARCACA_PESAGEM", idCarcacaPesagem);
    // An absent lot is sent as null, whereas a lot of 0 would be sent as 0: only the register id
    // below has its zero turned into null.
    v.id("ID_LOTE_ENTRADA", idLoteEntrada);
    v.texto("BANDA", banda);
    v.id("ID_REGISTRO_ABATE", naoZero(idRegistroAbate));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    auto n = [&](const char* c) { return ValorNumero(q, QLatin1String(c)); };
    auto idDe = [&](const char* c) { return ValorId(q, QLatin1String(c)); };
    auto t = [&](const char* c) { return ValorTexto(q, QLatin1String(c)); };
    RegistroAbate r;
    r.idRegistroAbate = idDe("ID_REGISTRO_ABATE");
    r.idCarcacaPesagem = idDe("ID_CARCACA_PESAGEM");
    r.idLoteAbate = idDe("ID_LOTE_ABATE");
    r.idDestinoProcedencia = Valor(q, QStringLiteral("ID_DESTINO_PROCEDENCIA"));
    r.numeroLote = t("NUMERO_LOTE");
    r.sequencia = n("SEQUENCIA");
    r.loteEtiqueta = t("LOTE_ETIQUETA");
    r.dia = t("DIA");
    r.idadeMinima = n("IDADE_MINIMA");
    r.idadeMaxima = n("IDADE_MAXIMA");
    r.classificacaoChileA = t("CLASSIFICACAO_CHILE_A");
    r.classificacaoChileB = t("CLASSIFICACAO_CHILE_B");
    // Normalised like the dates of LeLoteEntrada, so the two structs can be compared: a plain day
    // or an empty value, never a time of day.
    r.dataAbate = dataDe(Valor(q, QStringLiteral("DATA_ABATE")));
    r.sequenciaAbate = t("SEQUENCIA_ABATE");
    r.idEspecie = idDe("ID_ESPECIE");
    r.idTipificacao = idDe("ID_TIPIFICACAO");
    r.idQualidade = idDe("ID_QUALIDADE");
    r.resultadoClassificacao = t("RESULTADO_CLASSIFICACAO");
    return r;
}

} // namespace quelt::station

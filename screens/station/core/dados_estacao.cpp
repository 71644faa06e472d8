/*
 * Reads what a weighing station needs from the database and turns rows into plain values. Two
 * kinds of query share one connection: datasets created once in the constructor, kept as members
 * and reopened with new binds, and one-off queries that live for a single call. A kept dataset has
 * no rows until its method has opened it, and its rows then stay readable until the next reopening
 * replaces them. LayoutsEmUso also stores a list, in a transaction of its own, before it reopens
 * its dataset.
 */
#include "screens/station/core/dados_estacao.h"

#include <QRegularExpression>

#include "platform/sql/clausula_in.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/estacao_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

using Binds = std::vector<std::pair<QString, QVariant>>;

// Values are matched to parameters by name. A name the query has no parameter for is skipped
// without an error, so a misspelt bind shows up only in the rows that come back. Parameters absent
// from the binds are not touched here.
void liga(sql::Query& q, const Binds& binds)
{
    for (const auto& [nome, valor] : binds)
        if (sql::Param* p = q.FindParam(nome))
            p->SetValue(valor);
}

// Closing comes first so that the new values are set on a closed query and Open runs it again with
// them. The SQL text stays as it was, so the query object can be reused for the next order or
// company.
void reabre(sql::Query& q, const Binds& binds)
{
    q.Close();
    liga(q, binds);
    q.Open();
}

// The key under which LayoutsEmUso clears and refills its list of layouts. Both steps must use the
// same key, or old entries would stay beside the new ones.
constexpr int kChaveLayouts = 33;

} // namespace

// Accepts 1 to 30 digits with optional surrounding blanks and a leading plus, and gives the digits
// without leading zeros: " +00120 " becomes "120". A minus sign, a letter, a decimal separator or
// an empty text gives nullopt. The result stays text because 30 digits do not fit in a 64-bit
// integer.
std::optional<QString> CodigoProdutoNumerico(const QString& texto)
{
    static const QRegularExpression inteiro(QStringLiteral("^\\s*\\+?(\\d{1,30})\\s*$"));
    const auto m = inteiro.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    QString digitos = m.captured(1);
    // Stops at one character, so "000" becomes "0" and not an empty code.
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    return digitos;
}

// Keeps a pointer to the connection, which must therefore outlive this object. The datasets
// receive their SQL here but none is opened.
DadosEstacao::DadosEstacao(sql::Database& db) : db_(&db)
{
    using Q = EstacaoQueries;
    Q_OrdemProducao = nova(Q::OrdemProducao());
    qryBalanca = nova(Q::Balancas());
    Q_Parametros = nova(Q::Parametros());
    Q_ParametrosVendas = nova(Q::ParametrosVendas());
    Q_ParametroNumeroEtiqueta = nova(Q::ParametroNumeroEtiqueta());
    Q_Funcionario = nova(Q::Funcionario());
    Q_Enderecamento = nova(Q::Enderecamento());
    Q_Especie = nova(Q::Especie());
    Q_SiglaTipificacao = nova(Q::SiglaTipificacao());
    Q_QualidadeCarcaca = nova(Q::QualidadeCarcaca());
    Q_Principal = nova(Q::Principal());
    Q_Total = nova(Q::Total());
    Q_VerificaDestino = nova(Q::VerificaDestino());
    Q_RecipienteIndustrial = nova(Q::RecipienteIndustrial());
    Q_Grf = nova(Q::Grf());
    // Created without SQL, since BuscaProduto sets the text before each search.
    Q_BuscaProduto = std::make_unique<sql::Query>(*db_);
    // Reopened after every weighing all day long.
    Q_Principal->Prepare();
    Q_Total->Prepare();
}

DadosEstacao::~DadosEstacao() = default;

std::unique_ptr<sql::Query> DadosEstacao::nova(const QString& texto)
{
    auto q = std::make_unique<sql::Query>(*db_);
    q->SetSQL(texto);
    return q;
}

// For reads needed once: the caller owns the open query, and the kept datasets with their current
// rows are left alone.
std::unique_ptr<sql::Query> DadosEstacao::executa(const QString& texto, const Binds& binds)
{
    auto q = nova(texto);
    liga(*q, binds);
    q->Open();
    return q;
}

void DadosEstacao::AbreOrdemProducao(qint64 idLinha, const QDate& data, const QString& terminal,
                                     qint64 controlaTerminal, qint64 idProcesso)
{
    reabre(*Q_OrdemProducao, {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha},
                              {QStringLiteral("DATA_DESOSSA"), data},
                              {QStringLiteral("TERMINAL"), terminal},
                              {QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaTerminal},
                              {QStringLiteral("ID_PROCESSO"), idProcesso}});
}

void DadosEstacao::AbreBalancas(qint64 codigoEmpresa, const QString& estacao)
{
    reabre(*qryBalanca, {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}, {QStringLiteral("NOME_ESTACAO"), estacao}});
}

// Uses a query of its own, so listing the ports does not move or reopen qryBalanca. No rows give
// an empty list.
std::vector<PortaBalanca> DadosEstacao::PortasBalanca(qint64 codigoEmpresa, const QString& estacao)
{
    auto q = executa(EstacaoQueries::PortasBalanca(),
                     {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}, {QStringLiteral("NOME_ESTACAO"), estacao}});
    std::vector<PortaBalanca> portas;
    for (q->First(); !q->Eof(); q->Next())
        portas.push_back({int(ValorNumero(*q, QStringLiteral("INDICE"))), ValorTexto(*q, QStringLiteral("CHAVE_PORTA")),
                          ValorTexto(*q, QStringLiteral("COMUNICACAO")),
                          ValorId(*q, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))});
    return portas;
}

void DadosEstacao::AbreParametros(qint64 codigoEmpresa)
{
    // One bind list serves the three datasets, so after a full call they all refer to the same
    // company.
    const Binds empresa{{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}};
    reabre(*Q_Parametros, empresa);
    reabre(*Q_ParametrosVendas, empresa);
    reabre(*Q_ParametroNumeroEtiqueta, empresa);
}

// Besides filling the returned copy, this leaves Q_Funcionario open on the same user. The flags
// are passed on as integers; their meaning is left to the caller.
Funcionario DadosEstacao::AbreFuncionario(const QString& usuario)
{
    reabre(*Q_Funcionario, {{QStringLiteral("USUARIO"), usuario}});
    Funcionario f;
    f.permiteManual = int(ValorNumero(*Q_Funcionario, QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")));
    f.permiteAut = int(ValorNumero(*Q_Funcionario, QStringLiteral("PERMITIR_PESAGEM_DESOSSA_AUT")));
    f.pesagemManual = int(ValorNumero(*Q_Funcionario, QStringLiteral("PESAGEM_DESOSSA_MANUAL")));
    f.pesagemLeitor = int(ValorNumero(*Q_Funcionario, QStringLiteral("PESAGEM_DESOSSA_LEITOR")));
    return f;
}

void DadosEstacao::AbreEnderecamento(qint64 codigoAlmoxarifado)
{
    reabre(*Q_Enderecamento, {{QStringLiteral("CODIGO_ALMOXARIFADO"), codigoAlmoxarifado}});
}

void DadosEstacao::AbreEspecie(qint64 codigoEmpresa, const QString& usuario, qint64 idFamilia, const QString& origem)
{
    reabre(*Q_Especie, {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa},
                        {QStringLiteral("USUARIO"), usuario},
                        {QStringLiteral("FAMILIA"), idFamilia},
                        {QStringLiteral("ORIGEM"), origem}});
}

void DadosEstacao::AbreTipificacaoEQualidade()
{
    reabre(*Q_SiglaTipificacao, {});
    reabre(*Q_QualidadeCarcaca, {});
}

void DadosEstacao::AbrePrincipal(qint64 idOrdemProducao, int idLocalProducao)
{
    // The place is widened to 64 bits so that it is bound with the same integer type as the
    // order's id.
    reabre(*Q_Principal, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                          {QStringLiteral("ID_LOCAL_PRODUCAO"), qint64(idLocalProducao)}});
}

void DadosEstacao::AbreRecipienteIndustrial()
{
    reabre(*Q_RecipienteIndustrial, {});
}

double DadosEstacao::NumeroPesagem(qint64 idOrdemProducao)
{
    auto q = executa(EstacaoQueries::NumeroPesagem(), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    const QVariant numero = Valor(*q, QStringLiteral("NUMERO"));
    // A null NUMERO starts the count at 1; otherwise the next number follows the one read, so 41
    // gives 42.
    return numero.isNull() ? 1 : Numero(numero) + 1;
}

// The query is bound by table, date and line type only. The filter is applied afterwards by
// CalculaTotais to the rows copied here, so a new filter needs no change in the SQL.
Totais DadosEstacao::AbreTotais(qint64 idTabelaPcp, const QDate& dataProducao, const QString& tipoLinha,
                                const FiltroTotais& filtro)
{
    reabre(*Q_Total, {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                      {QStringLiteral("DATA_PRODUCAO"), dataProducao},
                      {QStringLiteral("TIPO_LINHA"), tipoLinha}});
    std::vector<LinhaTotal> linhas;
    sql::Query& q = *Q_Total;
    for (q.First(); !q.Eof(); q.Next()) {
        LinhaTotal l;
        l.idOrdemProducao = ValorId(q, QStringLiteral("ID_ORDEM_PRODUCAO"));
        // The two marks are read independently, so a row may belong to the table, to the day, to
        // both or to neither. A value other than 1 counts as no.
        l.daTabela = ValorNumero(q, QStringLiteral("DA_TABELA")) == 1;
        l.doDia = ValorNumero(q, QStringLiteral("DO_DIA")) == 1;
        l.origem = ValorTexto(q, QStringLiteral("ORIGEM"));
        l.codigoProduto = ValorTexto(q, QStringLiteral("CODIGO_PRODUTO"));
        l.unidade = ValorTexto(q, QStringLiteral("UNIDADE"));
        l.quantidade = ValorNumero(q, QStringLiteral("QUANTIDADE"));
        l.pesoBruto = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO_BRUTO")));
        l.pesagens = int(ValorNumero(q, QStringLiteral("PESAGENS")));
        l.peso = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO")));
        linhas.push_back(l);
    }
    // The loop leaves the dataset past its last row; this puts it back on the first one, as
    // Q_Total stays open for later readers.
    q.First();
    return CalculaTotais(linhas, filtro);
}

qint64 DadosEstacao::DestinoLayout(qint64 idOrdemProducao)
{
    reabre(*Q_VerificaDestino, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    return ValorNumero(*Q_VerificaDestino, QStringLiteral("LAYOUT"));
}

std::vector<qint64> DadosEstacao::LayoutsEmUso(qint64 idOrdemProducao, qint64 fpLayout, qint64 layoutLinha)
{
    std::vector<qint64> layouts{fpLayout};
    auto materiais = executa(EstacaoQueries::EtiquetasMaterial(), {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    for (materiais->First(); !materiais->Eof(); materiais->Next())
        layouts.push_back(ValorId(*materiais, QStringLiteral("ID_LAYOUT_EXP")));
    layouts.push_back(double(qint64(layoutLinha)));

    // Clearing and refilling belong to one transaction, so the new list replaces the old one as a
    // whole. If an insert throws, Commit is not reached and Q_Grf is not reopened.
    sql::Transaction tx(*db_);
    sql::LimpaClausulaIn(*db_, kChaveLayouts);
    for (qint64 layout : layouts)
        sql::InsereClausulaIn(*db_, kChaveLayouts, layout);
    tx.Commit();
    // Reopened only after the commit. It takes no binds, so the layouts are not handed to it here.
    reabre(*Q_Grf, {});
    return layouts;
}

bool DadosEstacao::HabilitadoUE(qint64 codigoEmpresa)
{
    auto q = executa(EstacaoQueries::HabilitadoUE(), {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    return ValorNumero(*q, QStringLiteral("HABILITADO_UE")) == 1;
}

double DadosEstacao::ValorParametro(qint64 codigoEmpresa, const QString& coluna)
{
    // A column name cannot be a bound parameter, so it is joined into the SQL text. This pattern
    // is what keeps quotes, dots and semicolons out of it: a letter or underscore, then up to 62
    // letters, digits or underscores. Other names throw before a query is built, so loosening it
    // changes what can reach the database.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!identificador.match(coluna).hasMatch())
        throw sql::SqlError(QStringLiteral("Nome de coluna inválido: %1").arg(coluna));
    auto q = executa(QStringLiteral("/*VALOR PARAMETRO*/\nSELECT P.") + coluna.toUpper() +
                         QStringLiteral(" AS VALOR FROM QUELT_PCP.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                     {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    return ValorNumero(*q, QStringLiteral("VALOR"));
}

std::optional<TaraFixaEmpresa> DadosEstacao::TaraFixa(qint64 codigoEmpresa)
{
    auto q = executa(EstacaoQueries::TaraFixa(), {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    // Lets the caller tell a company without a row from one whose tares are recorded as zero.
    if (q->IsEmpty())
        return std::nullopt;
    TaraFixaEmpresa t;
    t.taraFixaDesossa = int(ValorNumero(*q, QStringLiteral("TARA_FIXA_DESOSSA")));
    t.taraCarretilha = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("TARA_CARRETILHA")));
    t.taraGancheira = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("TARA_GANCHEIRA")));
    return t;
}

QString DadosEstacao::HoraTransacao()
{
    auto q = executa(EstacaoQueries::HoraServidor(), {});
    return ValorTexto(*q, QStringLiteral("HORA_TRANSACAO"));
}

// The bind values are derived from the rule by ValoresBuscaProduto. The answer says whether some
// product matched, and Q_BuscaProduto stays open with the matches.
bool DadosEstacao::BuscaProduto(const RegraBuscaProduto& regra, qint64 idTabelaPcp, qint64 sequencialProduto,
                                qint64 idFamilia)
{
    Q_BuscaProduto->Close();
    Q_BuscaProduto->SetSQL(EstacaoQueries::ProdutosPermitidos());
    Q_BuscaProduto->Bind(ValoresBuscaProduto(regra, idTabelaPcp, sequencialProduto, idFamilia));
    Q_BuscaProduto->Open();
    return !Q_BuscaProduto->IsEmpty();
}

QString DadosEstacao::DescricaoProduto(const QString& codigo, std::optional<qint64> idFamiliaRestrita)
{
    // The family bind and the choice of SQL below depend on the same condition and must change
    // together: with a family, the restricted text is used and ID_FAMILIA is added.
    Binds binds{{QStringLiteral("CODIGO_PRODUTO"), codigo}};
    if (idFamiliaRestrita)
        binds.emplace_back(QStringLiteral("ID_FAMILIA"), *idFamiliaRestrita);
    auto q = executa(idFamiliaRestrita ? EstacaoQueries::ProdutoDescricaoFamilia() : EstacaoQueries::ProdutoDescricao(),
                     binds);
    return ValorTexto(*q, QStringLiteral("DESCRICAO"));
}

TarasProduto DadosEstacao::Taras(const QString& codigo)
{
    auto q = executa(EstacaoQueries::ProdutoTaras(), {{QStringLiteral("CODIGO_PRODUTO"), codigo}});
    TarasProduto t;
    // The fields below are read even when there is no row, so callers should check this flag
    // before relying on the tares.
    t.encontrado = !q->IsEmpty();
    t.utilizaRecipienteIndustrial = int(ValorNumero(*q, QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")));
    t.taraVara = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("TARA_VARA")));
    t.taraGancheira = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("TARA_GANCHEIRA")));
    t.taraBalancim = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("TARA_BALANCIM")));
    t.taraCarretilha = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("TARA_CARRETILHA")));
    t.pesoBruto = Gramas::DeQuilos(ValorNumero(*q, QStringLiteral("PESO_BRUTO")));
    return t;
}

std::pair<int, int> DadosEstacao::FlagsOrdem(qint64 idTabelaPcp, const QString& codigo)
{
    auto q = executa(EstacaoQueries::FlagsOrdem(),
                     {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}, {QStringLiteral("CODIGO_PRODUTO"), codigo}});
    // Label reading comes first, the checking weighing second. Both are plain integers, so
    // swapping them would compile unnoticed.
    return {int(ValorNumero(*q, QStringLiteral("IGNORA_LEITURA_ETIQUETA"))),
            int(ValorNumero(*q, QStringLiteral("IGNORA_PESAGEM_CONFERENCIA")))};
}

std::optional<RecipienteDaPesagem> DadosEstacao::RecipienteUltimaPesagem(qint64 idLinha, const QString& codigo)
{
    auto q = executa(EstacaoQueries::RecipienteUltimaPesagem(),
                     {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}, {QStringLiteral("CODIGO_PRODUTO"), codigo}});
    if (q->IsEmpty())
        return std::nullopt;
    // The container's id is passed on as Valor returns it, not converted through ValorId as other
    // ids are. Nullopt means the query found no row.
    return RecipienteDaPesagem{Valor(*q, QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")),
                               ValorTexto(*q, QStringLiteral("CODIGO")), ValorNumero(*q, QStringLiteral("QTDE_VARA"))};
}

bool DadosEstacao::ExisteOrdemAtivaProduto(qint64 idLinha, const QDate& data, const QString& codigo,
                                           int utilizaControleProducao)
{
    auto q = executa(EstacaoQueries::ExisteOrdemAtivaProduto(),
                     {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha},
                      {QStringLiteral("DATA"), data},
                      {QStringLiteral("CODIGO_PRODUTO"), codigo},
                      {QStringLiteral("UTILIZA_CONTROLE_PRODUCAO"), qint64(utilizaControleProducao)}});
    // Only the presence of a row counts; no column is read.
    return !q->IsEmpty();
}

// Looks the lot number up with the family as a further bind, where LoteDaEmpresa uses the company
// and number alone. In both, nullopt means no such lot, and only the row the query opens on is
// used.
std::optional<Lote> DadosEstacao::LoteDaFamilia(qint64 codigoEmpresa, const QString& numeroLote, qint64 idFamilia)
{
    auto q = executa(EstacaoQueries::LoteFamilia(), {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa},
                                                     {QStringLiteral("NUMERO_LOTE"), numeroLote},
                                                     {QStringLiteral("ID_FAMILIA"), idFamilia}});
    if (q->IsEmpty())
        return std::nullopt;
    return Lote{ValorId(*q, QStringLiteral("ID_PARAMETRO_LOTE")), ValorTexto(*q, QStringLiteral("DESCRICAO"))};
}

std::optional<Lote> DadosEstacao::LoteDaEmpresa(qint64 codigoEmpresa, const QString& numeroLote)
{
    auto q = executa(EstacaoQueries::LoteEmpresa(),
                     {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}, {QStringLiteral("NUMERO_LOTE"), numeroLote}});
    if (q->IsEmpty())
        return std::nullopt;
    return Lote{ValorId(*q, QStringLiteral("ID_PARAMETRO_LOTE")), ValorTexto(*q, QStringLiteral("DESCRICAO"))};
}

} // namespace quelt::station

/*
 * Runs the statements of the scan flow and turns their rows into plain structs for pallets, racks,
 * quarters, orders and labels. Methods hand a statement text and its named binds to AbreConsulta
 * and read the columns through the Valor helpers. A lookup that may find nothing returns an empty
 * optional, and a list comes back empty. The object holds only a reference to the connection, so
 * calls share no state beyond the database. The writes at the end neither begin nor commit a
 * transaction themselves; that is left to the caller.
 */
#include "screens/station/core/dados_leitura.h"

#include <memory>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/confirmacao_queries.h"
#include "screens/station/core/leitura_queries.h"
#include "screens/station/core/validacao_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

using L = LeituraQueries;

// For statements whose rows nobody reads: the query that AbreConsulta returns is dropped at once.
void executa(sql::Database& db, const QString& texto, const BindsConsulta& binds)
{
    AbreConsulta(db, texto, binds);
}

// An absent value becomes an invalid QVariant, so the statement can tell "not given" from a real
// 0.
QVariant opcional(std::optional<double> v)
{
    return v ? QVariant(*v) : QVariant();
}

// Turns "no row" into an empty optional, so the order lookups don't confuse it with an id of 0.
// The query must already be open and on its first row.
std::optional<double> primeiroNumero(sql::Query& q, const char* campo)
{
    if (q.IsEmpty())
        return std::nullopt;
    return ValorNumero(q, QLatin1String(campo));
}

} // namespace

std::optional<QuarteioAutomatico> DadosLeitura::VerificaQuarteioAutomatico(const QString& codigoProduto)
{
    auto q = AbreConsulta(db_, L::VerificaQuarteioAutomatico(), {{"CODIGO_PRODUTO", codigoProduto}});
    if (q->IsEmpty())
        return std::nullopt;
    return QuarteioAutomatico{int(ValorNumero(*q, QStringLiteral("QUARTEIO_AUTOMATICO"))),
                              ValorId(*q, QStringLiteral("SEQUENCIAL_PRODUTO")),
                              ValorTexto(*q, QStringLiteral("CODIGO_PRODUTO"))};
}

// The newest or only blocking is not picked here: the first row the statement gives is the one
// returned, so its ordering decides.
std::optional<BloqueioLote> DadosLeitura::HistoricoBloqueio(qint64 idLoteEntrada)
{
    auto q = AbreConsulta(db_, L::HistoricoBloqueioLoteEntrada(), {{"ID_LOTE_ENTRADA", idLoteEntrada}});
    if (q->IsEmpty())
        return std::nullopt;
    auto t = [&](const char* c) { return ValorTexto(*q, QLatin1String(c)); };
    return BloqueioLote{t("CODIGO_SETOR"), t("DESCRICAO_SETOR_INDUSTRIA"), t("CODIGO_MOTIVO_BLOQUEIO"),
                        t("DESCRICAO_MOTIVO_BLOQUEIO")};
}

// The return type has no empty case, and no row count is tested: for a company without a row, the
// fields hold whatever the Valor helpers give.
AlmoxarifadoDevolucao DadosLeitura::ParametrosVendas(qint64 codigoEmpresa)
{
    auto q = AbreConsulta(db_, L::ParametrosVendas(), {{"CODIGO_EMPRESA", codigoEmpresa}});
    return AlmoxarifadoDevolucao{ValorNumero(*q, QStringLiteral("ALMOXARIFADO_DEVOLUCAO")),
                                 ValorTexto(*q, QStringLiteral("DESCRICAO")),
                                 int(ValorNumero(*q, QStringLiteral("DEVOLUCAO")))};
}

std::optional<std::pair<QString, qint64>> DadosLeitura::BuscaProdutoQuarteio(qint64 codigoEmpresa, int banda,
                                                                              qint64 idRegistroAbate, int tipoPeca,
                                                                              const QString& numeroCaixa)
{
    auto q = AbreConsulta(db_, L::BuscaProdutoQuarteio(),
                  {{"CODIGO_EMPRESA", codigoEmpresa}, {"BANDA", banda}, {"ID_REGISTRO_ABATE", idRegistroAbate},
                   {"TIPO_PECA", tipoPeca}, {"NUMERO_CAIXA", numeroCaixa}});
    if (q->IsEmpty())
        return std::nullopt;
    return std::make_pair(ValorTexto(*q, QStringLiteral("CODIGO_PRODUTO")),
                          ValorId(*q, QStringLiteral("ID_LOTE_ENTRADA")));
}

std::optional<Gancheira> DadosLeitura::VerificaGancheira(const QString& idGancheira)
{
    auto q = AbreConsulta(db_, L::VerificaGancheira(), {{"ID_GANCHEIRA", idGancheira}});
    if (q->IsEmpty())
        return std::nullopt;
    // The date stays a QVariant because its null carries meaning: it marks a rack that is still
    // assembled. Converting it to a plain date here would blur that.
    return Gancheira{Valor(*q, QStringLiteral("DATA_DESMONTAGEM")), ValorTexto(*q, QStringLiteral("USUARIO_DESMONTAGEM"))};
}

// Keeps the statement's row order and doesn't remove duplicates. DadosEstorno relies on this same
// list when it looks up every box of a rack, so a change to the statement reaches the reversal
// too.
QStringList DadosLeitura::EtiquetasGancheira(const QString& idGancheira)
{
    auto q = AbreConsulta(db_, L::EtiquetasGancheira(), {{"ID_GANCHEIRA", idGancheira}});
    QStringList caixas;
    for (q->First(); !q->Eof(); q->Next())
        caixas << ValorTexto(*q, QStringLiteral("NUMERO_CAIXA"));
    return caixas;
}

// Binds the number untrimmed; DadosEstorno trims it before calling. Only the first row counts if
// the statement gives several.
std::optional<QString> DadosLeitura::GancheiraDaCaixa(const QString& numeroCaixa)
{
    auto q = AbreConsulta(db_, L::VerificaEtqGancheira(), {{"NUMERO_CAIXA", numeroCaixa}});
    if (q->IsEmpty())
        return std::nullopt;
    return ValorTexto(*q, QStringLiteral("ID_GANCHEIRA"));
}

// One entry per row, in the statement's order; an unknown pallet gives an empty vector, not an
// error. Family and yield switch are bound as they come, so their effect on the rows lies in the
// statement.
std::vector<UnidadePallet> DadosLeitura::Pallet(qint64 idPallet, qint64 idFamilia, int utilizaRendimento)
{
    auto q = AbreConsulta(db_, L::Pallet(),
                  {{"ID_PALLET", idPallet}, {"ID_FAMILIA", idFamilia}, {"UTILIZA_RENDIMENTO", utilizaRendimento}});
    std::vector<UnidadePallet> unidades;
    for (q->First(); !q->Eof(); q->Next()) {
        auto n = [&](const char* c) { return ValorNumero(*q, QLatin1String(c)); };
        auto idDe = [&](const char* c) { return ValorId(*q, QLatin1String(c)); };
        UnidadePallet u;
        u.numeroCaixa = ValorTexto(*q, QStringLiteral("NUMERO_CAIXA"));
        u.idPallet = idDe("ID_PALLET");
        u.idLoteEntrada = idDe("ID_LOTE_ENTRADA");
        u.codigoProduto = ValorTexto(*q, QStringLiteral("CODIGO_PRODUTO"));
        u.peso = Gramas::DeQuilos(n("PESO"));
        u.pesoTotal = Gramas::DeQuilos(n("PESO_TOTAL"));
        u.bloqueado = int(n("BLOQUEADO"));
        // Only exactly 1 counts as true. BLOQUEADO, by contrast, stays a number and its meaning is
        // left to the caller.
        u.existeProdutoRendimento = n("EXISTE_PRODUTO_RENDIMENTO") == 1;
        unidades.push_back(u);
    }
    return unidades;
}

int DadosLeitura::UnidadesTendal(qint64 idPallet)
{
    auto q = AbreConsulta(db_, L::ValidaPalletTendal(), {{"ID_PALLET", idPallet}});
    return int(ValorNumero(*q, QStringLiteral("QUANTIDADE")));
}

// The type says what ID_CHAVE refers to, so the two must be passed as a matching pair.
ListaPallet DadosLeitura::PalletAgrupadoPorLote(const QString& tipo, qint64 idChave, double codigoProduto,
                                                qint64 idRastreioOrigem)
{
    auto q = AbreConsulta(db_, L::PalletAgrupadoPorLote(),
                  {{"TIPO", tipo}, {"ID_CHAVE", idChave}, {"CODIGO_PRODUTO", codigoProduto},
                   {"ID_RASTREIO_ORIGEM", idRastreioOrigem}});
    ListaPallet lista;
    for (q->First(); !q->Eof(); q->Next()) {
        auto n = [&](const char* c) { return ValorNumero(*q, QLatin1String(c)); };
        auto idDe = [&](const char* c) { return ValorId(*q, QLatin1String(c)); };
        CaixaPallet c;
        c.codigoProduto = ValorTexto(*q, QStringLiteral("CODIGO_PRODUTO"));
        // The field names differ from the columns: codbarEtiqueta takes the box number and, below,
        // idEtiqueta takes the stock unit's id, ID_LOTE_ENTRADA.
        c.codbarEtiqueta = ValorTexto(*q, QStringLiteral("NUMERO_CAIXA"));
        c.pesoLoteEntrada = Gramas::DeQuilos(n("PESO"));
        c.pesoTotal = Gramas::DeQuilos(n("PESO_TOTAL"));
        c.pesoTotalPallet = Gramas::DeQuilos(n("PESO_TOTAL_PALLET"));
        c.idEtiqueta = idDe("ID_LOTE_ENTRADA");
        c.idPallet = idDe("ID_PALLET");
        lista.push_back(c);
    }
    return lista;
}

std::optional<qint64> DadosLeitura::SequencialProduto(const QString& codigoProduto)
{
    auto q = AbreConsulta(db_, L::SequencialProduto(), {{"CODIGO_PRODUTO", codigoProduto}});
    if (q->IsEmpty())
        return std::nullopt;
    return ValorId(*q, QStringLiteral("SEQUENCIAL_PRODUTO"));
}

// Either key may be missing. Both parameters are bound every time, the missing one as null, so one
// statement serves both searches.
std::optional<CaixaEncontrada> DadosLeitura::NovaLoteEntrada(std::optional<qint64> idLoteEntrada,
                                                             std::optional<qint64> idItemRecepcao)
{
    auto q = AbreConsulta(db_, L::NovaLoteEntrada(),
                  {{"ID_LOTE_ENTRADA", opcional(idLoteEntrada)}, {"ID_ITEM_RECEPCAO_PRODUTO", opcional(idItemRecepcao)}});
    if (q->IsEmpty())
        return std::nullopt;
    return CaixaEncontrada{ValorTexto(*q, QStringLiteral("NUMERO_CAIXA")),
                           ValorId(*q, QStringLiteral("ID_LOTE_ENTRADA"))};
}

// The piece's flag name goes in as a bound value and is not joined into the SQL text. The answer
// is the presence of a row; no column is read.
bool DadosLeitura::PecaJaLida(qint64 idRegistroAbate, const QString& campo)
{
    return !AbreConsulta(db_, L::VerificaRegistroAbate(), {{"ID_REGISTRO_ABATE", idRegistroAbate}, {"CAMPO", campo}})
                ->IsEmpty();
}

QStringList DadosLeitura::ReferenciasComposicao(const QString& codigoProduto, const QString& referencia)
{
    auto q = AbreConsulta(db_, L::VerificaComposicao(), {{"CODIGO_PRODUTO", codigoProduto}, {"REFERENCIA", referencia}});
    QStringList referencias;
    for (q->First(); !q->Eof(); q->Next())
        referencias << ValorTexto(*q, QStringLiteral("REFERENCIA_RASTREABILIDADE"));
    return referencias;
}

// The ids are plain numbers, while the slaughter date stays a QVariant and so can still be null
// for the caller.
std::optional<RegistroEtiqueta> DadosLeitura::RegistroAbateEtiqueta(qint64 idRegistroAbate)
{
    auto q = AbreConsulta(db_, L::RegistroAbateEtiqueta(), {{"ID_REGISTRO_ABATE", idRegistroAbate}});
    if (q->IsEmpty())
        return std::nullopt;
    auto n = [&](const char* c) { return ValorNumero(*q, QLatin1String(c)); };
    auto idDe = [&](const char* c) { return ValorId(*q, QLatin1String(c)); };
    RegistroEtiqueta r;
    r.idCarcacaPesagem = idDe("ID_CARCACA_PESAGEM");
    r.idEnderecoAlmoxarifado = idDe("ID_ENDERECO_ALMOXARIFADO");
    r.dataAbate = Valor(*q, QStringLiteral("DATA_ABATE"));
    r.idEspecie = idDe("ID_ESPECIE");
    r.idTipificacao = idDe("ID_TIPIFICACAO");
    r.idQualidade = idDe("ID_QUALIDADE");
    r.resultadoClassificacao = ValorTexto(*q, QStringLiteral("RESULTADO_CLASSIFICACAO"));
    r.idadeMinima = n("IDADE_MINIMA");
    r.idadeMaxima = n("IDADE_MAXIMA");
    return r;
}

std::optional<CaixaEncontrada> DadosLeitura::RegistroQuarteio(qint64 idRegistroAbate, int tipoPeca, int banda,
                                                              const QString& numeroCaixa)
{
    // The same statement finds the quarter's unit when a box is confirmed.
    auto q = AbreConsulta(db_, ConfirmacaoQueries::RegistroQuarteio(),
                  {{"ID_REGISTRO_ABATE", idRegistroAbate}, {"TIPO_PECA", tipoPeca}, {"BANDA", banda},
                   {"NUMERO_CAIXA", numeroCaixa}});
    if (q->IsEmpty())
        return std::nullopt;
    // The box number comes from CODBARRA here, not from NUMERO_CAIXA as in NovaLoteEntrada, though
    // both fill the same struct.
    return CaixaEncontrada{ValorTexto(*q, QStringLiteral("CODBARRA")), ValorId(*q, QStringLiteral("ID_LOTE_ENTRADA"))};
}

// True as soon as one row comes back; no column is read.
bool DadosLeitura::EtiquetaNaOrdem(qint64 idOrdemProducao, const QString& etiqueta)
{
    return !AbreConsulta(db_, L::EtiquetaNaOrdem(), {{"ID_ORDEM_PRODUCAO", idOrdemProducao}, {"ETIQUETA", etiqueta}})->IsEmpty();
}

QString DadosLeitura::TipoRecepcao(qint64 idLoteEntrada)
{
    auto q = AbreConsulta(db_, ValidacaoQueries::TipoRecepcao(), {{"ID_LOTE_ENTRADA", idLoteEntrada}});
    return ValorTexto(*q, QStringLiteral("TIPO_RECEPCAO"));
}

std::vector<OrdemMateriaPrima> DadosLeitura::OrdensMateriaPrima(qint64 idLinhaProducao, const QDate& data,
                                                                qint64 sequencialProduto)
{
    auto q = AbreConsulta(db_, L::OrdensMateriaPrima(),
                  {{"ID_LINHA_PRODUCAO", idLinhaProducao}, {"DATA", data}, {"SEQUENCIAL_PRODUTO", sequencialProduto}});
    std::vector<OrdemMateriaPrima> ordens;
    for (q->First(); !q->Eof(); q->Next())
        ordens.push_back({ValorId(*q, QStringLiteral("ID_ORDEM_PRODUCAO")), ValorTexto(*q, QStringLiteral("DESCRICAO"))});
    return ordens;
}

// The value returned is ID_TABELA_PCP, the plan's id, and not an ID_ORDEM_PRODUCAO as in
// OrdemDoPallet and OrdemDoPlano. Don't pass it where an order id is expected; OrdemDoPlano takes
// it as its first argument.
std::optional<qint64> DadosLeitura::OrdemTendalAtiva(qint64 codigoEmpresa)
{
    auto q = AbreConsulta(db_, L::OrdemTendalAtiva(), {{"CODIGO_EMPRESA", codigoEmpresa}});
    return primeiroNumero(*q, "ID_TABELA_PCP");
}

// Finds the order from the product, the day and the slaughter record, without a plan. The terminal
// is bound even when production is not controlled by terminal; the 1 or 0 tells the statement
// whether it matters.
std::optional<qint64> DadosLeitura::OrdemDoPallet(qint64 sequencialProduto, const QDate& data, qint64 idRegistroAbate,
                                                  bool controlaProducaoTerminal, const QString& terminal)
{
    auto q = AbreConsulta(db_, L::OrdemDoPallet(),
                  {{"SEQUENCIAL_PRODUTO", sequencialProduto}, {"DATA", data}, {"ID_REGISTRO_ABATE", idRegistroAbate},
                   {"CONTROLA_PRODUCAO_TERMINAL", controlaProducaoTerminal ? 1 : 0}, {"TERMINAL", terminal}});
    return primeiroNumero(*q, "ID_ORDEM_PRODUCAO");
}

// The counterpart of OrdemDoPallet for a known plan: the plan's id takes the place of the
// slaughter record, and the terminal switch works the same way.
std::optional<qint64> DadosLeitura::OrdemDoPlano(qint64 idTabelaPcp, qint64 sequencialProduto, const QDate& data,
                                                 bool controlaProducaoTerminal, const QString& terminal)
{
    auto q = AbreConsulta(db_, L::OrdemDoPlano(),
                  {{"ID_TABELA_PCP", idTabelaPcp}, {"SEQUENCIAL_PRODUTO", sequencialProduto}, {"DATA", data},
                   {"CONTROLA_PRODUCAO_TERMINAL", controlaProducaoTerminal ? 1 : 0}, {"TERMINAL", terminal}});
    return primeiroNumero(*q, "ID_ORDEM_PRODUCAO");
}

int DadosLeitura::IncluirRegistrosPallet(qint64 idPallet, qint64 idTabelaPcp, qint64 idTipificacao, qint64 idEspecie,
                                          qint64 idQualidade, qint64 idEndereco, const QString& terminal, Gramas tara)
{
    // In these four ids 0 means "none", which is also the default in RegistroEtiqueta, so it is
    // sent as null: an idEspecie of 0 goes as null and 7 goes as 7. The pallet and the plan are
    // bound as they are, because they are required.
    auto naoZero = [](qint64 v) { return v != 0 ? QVariant(v) : QVariant(); };
    auto q = AbreConsulta(db_, L::IncluirRegistrosPallet(),
            {{"P_ID_PALLET", idPallet},
             {"P_ID_TABELA_PCP", idTabelaPcp},
             {"P_ID_TIPIFICACAO_GADO", naoZero(idTipificacao)},
             {"P_ID_ESPECIE_GADO", naoZero(idEspecie)},
             {"P_ID_QUALIDADE_CARCACA", naoZero(idQualidade)},
             {"P_ID_ENDERECO", naoZero(idEndereco)},
             {"P_NOME_TERMINAL", terminal},
             {"P_TARA", tara.Texto()}});
    // The count is the first column of the first row, read by position, so it must stay first in
    // the statement. No row counts as 0 weighings.
    return q->IsEmpty() ? 0 : int(q->Fields(0).AsFloat());
}

void DadosLeitura::DesmontaPallet(qint64 idPallet)
{
    executa(db_, L::DesmontaPallet(), {{"ID_PALLET", idPallet}});
}

// Any type other than "RP" takes the stock unit branch, not only "OP", so a new type needs its own
// case.
void DadosLeitura::Reparte(const QString& tipo, const std::vector<qint64>& ids, qint64 idNovo, Gramas novoPeso)
{
    QStringList lista;
    for (qint64 id : ids)
        lista << QString::number(qint64(id));
    // The ids travel as one text parameter in braces, so the same statement takes any number of
    // them: 12, 15 and 18 become "{12,15,18}", and an empty vector becomes "{}". Only numbers
    // enter the text, so no quoting is needed.
    executa(db_, tipo == QLatin1String("RP") ? L::ReparteItemRecepcao() : L::ReparteLoteEntrada(),
            {{"IDS", QLatin1Char('{') + lista.join(QLatin1Char(',')) + QLatin1Char('}')},
             {"ID_NOVO", idNovo},
             {"NOVO_PESO", novoPeso.Texto()}});
}

// Nothing is remembered between calls: each one runs the statement again, so a caller that needs
// the id twice must keep it.
qint64 DadosLeitura::ProximoIdLoteEntrada()
{
    return ValorNumero(*AbreConsulta(db_, L::ProximoIdLoteEntrada(), {}), QStringLiteral("ID"));
}

// The counterpart of ProximoIdLoteEntrada for reception items. The two use separate statements, so
// take the one that matches the type given to Reparte: this one for "RP".
qint64 DadosLeitura::ProximoIdItemRecepcao()
{
    return ValorNumero(*AbreConsulta(db_, L::ProximoIdItemRecepcao(), {}), QStringLiteral("ID"));
}

} // namespace quelt::station

/*
 * Checks what the stations reported against what the database holds, and writes the result as a
 * JSON line. The Verifica functions read the reported ids or keys from the struct they are given
 * and store their counts in the same struct, so they must run before the Json functions that print
 * it. VerificaCarga also sets its own verdict, while JsonMistura prints the one its caller passes.
 */
#include "tools/station_stress/verificacao_carga.h"

#include <QStringList>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "tools/station_stress/verificacao_queries.h"

namespace quelt::tools {
namespace {

// Builds a PostgreSQL array literal to bind as text: 12, 0, 15 becomes {12,15}, and an empty list
// becomes {}. Zero stands for a failure that drew no id, so there is nothing to look up.
QString arranjo(const std::vector<qint64>& ids)
{
    QStringList partes;
    for (qint64 id : ids)
        if (id != 0)
            partes << QString::number(id);
    return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
}

int inteiro(sql::Query& q, const char* coluna)
{
    return int(q.FieldByName(QLatin1String(coluna)).AsInteger());
}

} // namespace

void VerificaCarga(sql::Database& db, qint64 idOrdemProducao, ResultadoCarga& r)
{
    sql::Query numeros(db);
    numeros.SetSQL(VerificacaoQueries::NumerosDaOrdem());
    numeros.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    numeros.Open();
    r.pesagens = inteiro(numeros, "PESAGENS");
    // Assigned, not added, so the total starts afresh; the two presentes calls below then add
    // their repeats to it and must come after.
    r.duplicadas = inteiro(numeros, "REPETIDOS");

    auto presentes = [&](const std::vector<qint64>& ids, int& repetidas) {
        sql::Query q(db);
        q.SetSQL(VerificacaoQueries::PesagensPresentes());
        q.ParamByName(QStringLiteral("IDS")).SetAsString(arranjo(ids));
        q.Open();
        repetidas += inteiro(q, "REPETIDAS");
        return inteiro(q, "PRESENTES");
    };
    // With 10 confirmed and 9 present, one is missing. A confirmed id of 0 would count as missing
    // too, since arranjo drops it but size() includes it.
    r.ausentes = int(r.confirmadas.size()) - presentes(r.confirmadas, r.duplicadas);
    // Here presence is the error: these weighings were reported as not recorded.
    r.fantasmas = presentes(r.falhas, r.duplicadas);

    sql::Query incompletas(db);
    incompletas.SetSQL(VerificacaoQueries::PesagensIncompletas());
    incompletas.ParamByName(QStringLiteral("IDS")).SetAsString(arranjo(r.confirmadas));
    incompletas.Open();
    sql::Query quarteios(db);
    quarteios.SetSQL(VerificacaoQueries::QuarteiosSemPesagem());
    quarteios.Open();
    r.parciais = inteiro(incompletas, "INCOMPLETAS") + inteiro(quarteios, "SEM_PESAGEM");
    // Refusals, failures and reconnects are expected under stress and do not spoil the verdict;
    // audit violations are printed beside it but not weighed in here.
    r.verificado = r.duplicadas == 0 && r.ausentes == 0 && r.fantasmas == 0 && r.parciais == 0;
}

QString JsonCarga(qint64 idOrdemProducao, const ResultadoCarga& r, const std::vector<Violacao>& violacoes)
{
    // Each arg() fills the lowest marker left, so the verdict goes to %11 and the audit to %12
    // although %12 stands first in the text. The audit goes in last, so no later arg() can mistake
    // a percent sign in it for a marker.
    return QStringLiteral("{\"order\":%1,\"confirmed\":%2,\"refused\":%3,\"failed\":%4,\"reconnects\":%5,"
                          "\"weighings\":%6,\"duplicates\":%7,\"missing\":%8,\"failed_present\":%9,\"partial\":%10,"
                          "\"audit\":%12,\"verified\":%11}")
        .arg(qint64(idOrdemProducao))
        .arg(r.confirmadas.size())
        .arg(r.recusadas)
        .arg(r.falhas.size())
        .arg(r.reconexoes)
        .arg(r.pesagens)
        .arg(r.duplicadas)
        .arg(r.ausentes)
        .arg(r.fantasmas)
        .arg(r.parciais)
        .arg(r.verificado ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(JsonAuditoria(violacoes));
}

void VerificaChaves(sql::Database& db, ChavesMistura& chaves)
{
    auto presentes = [&](const QStringList& lista) {
        // An empty list counts as zero without a trip to the server.
        if (lista.isEmpty())
            return 0;
        sql::Query q(db);
        q.SetSQL(VerificacaoQueries::ChavesPresentes());
        // Keys are joined without quotes, so they must not contain commas, braces or other
        // characters special to an array literal.
        q.ParamByName(QStringLiteral("CHAVES")).SetAsString(QLatin1Char('{') + lista.join(QLatin1Char(',')) + QLatin1Char('}'));
        q.Open();
        return int(q.FieldByName(QStringLiteral("PRESENTES")).AsInteger());
    };
    chaves.ausentes = int(chaves.feitas.size()) - presentes(chaves.feitas);
    chaves.falhasPresentes = presentes(chaves.falhas);
}

QString JsonMistura(qint64 idOrdemProducao, int postos, const std::map<QString, ContagemOperacao>& contagens,
                    int reconexoes, const ChavesMistura& chaves, const std::vector<Violacao>& violacoes,
                    bool verificado)
{
    QStringList operacoes;
    // Going through the fixed list, not the map, keeps the order stable and prints operations
    // nobody reported with zeros; a map entry outside the list is left out.
    for (const QString& operacao : OperacoesMistura()) {
        const auto c = contagens.find(operacao);
        const ContagemOperacao n = c == contagens.end() ? ContagemOperacao() : c->second;
        operacoes << QStringLiteral("\"%1\":{\"done\":%2,\"refused\":%3,\"failed\":%4}")
                         .arg(operacao)
                         .arg(n.feitas)
                         .arg(n.recusadas)
                         .arg(n.falhas);
    }
    const QString json = QStringLiteral("{\"order\":%1,\"stations\":%2,\"operations\":{%3},\"reconnects\":%4,"
                                        "\"keys\":{\"done\":%5,\"failed\":%6,\"missing\":%7,\"failed_present\":%8},"
                                        "\"in_doubt\":%9,")
                             .arg(qint64(idOrdemProducao))
                             .arg(postos)
                             .arg(operacoes.join(QLatin1Char(',')))
                             .arg(reconexoes)
                             .arg(chaves.feitas.size())
                             .arg(chaves.falhas.size())
                             .arg(chaves.ausentes)
                             .arg(chaves.falhasPresentes)
                             .arg(chaves.duvidas);
    // Both values go in through one arg() call, which replaces the markers in a single pass and
    // leaves any percent sign inside the audit text alone.
    return json + QStringLiteral("\"audit\":%1,\"verified\":%2}")
                      .arg(JsonAuditoria(violacoes), verificado ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace quelt::tools

// One label rendered and written to a file, the way the label worker does it:
// a template label with 20 tags and a field-layout label with 3 records and
// 12 fields. Reports labels per second and database round trips per label.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "labels/etiqueta_zpl.h"
#include "labels/label_messages.h"
#include "labels/layout_campos.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"

using namespace quelt::labels;

namespace {

constexpr int kTemplateLayout = 8801;
constexpr int kFieldLayout = 8802;

quelt::sql::Database& database()
{
    // The initialiser runs once, on first use, so both benchmarks share one connection and its
    // rows. The callback given to AtEnd names the static db, which needs no capture, and must run
    // only after the initialiser has returned.
    static std::unique_ptr<quelt::sql::Database> db = [] {
        auto d = quelt::bench::OpenOwnDatabase(QStringLiteral("label_bench"), QStringLiteral("Bench"));
        quelt::bench::AtEnd([] { db.reset(); });
        QStringList columns, tags;
        for (int i = 1; i <= 20; ++i) {
            // One arg fills both %1, so column and tag share a number: i = 3 gives 'valor 3 ' ||
            // :NUMERO_CAIXA as campo_3, and the tag <<CAMPO_3>> at 10,60.
            columns << QStringLiteral("'valor %1 ' || :NUMERO_CAIXA as campo_%1").arg(i);
            tags << QStringLiteral("^FO10,%1^FD<<CAMPO_%2>>^FS").arg(i * 20).arg(i);
        }
        quelt::sql::Query q(*d);
        q.SetSQL(QStringLiteral("insert into quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta,"
                                " novo_layout, ativo) values (:ID, 'bench', :SQL, :ZPL, :NOVO, 1)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(kTemplateLayout);
        q.ParamByName(QStringLiteral("SQL")).SetAsString(QStringLiteral("select ") + columns.join(QStringLiteral(", ")));
        q.ParamByName(QStringLiteral("ZPL")).SetAsString(QStringLiteral("^XA") + tags.join(QString()) + QStringLiteral("^XZ"));
        q.ParamByName(QStringLiteral("NOVO")).SetAsInteger(1);
        q.ExecSQL();
        // The same query inserts the second layout, so all four parameters are set again. ZPL is
        // cleared because this layout is described by the records and fields inserted below.
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(kFieldLayout);
        q.ParamByName(QStringLiteral("SQL")).SetAsString(QStringLiteral(
            "select :NUMERO_CAIXA as numero_caixa, 'Acem bovino' as descricao, 12.5::numeric as peso,"
            " 3 as quantidade, timestamp '2026-12-15 08:00' as data_producao"));
        q.ParamByName(QStringLiteral("ZPL")).Clear(quelt::sql::ParamType::Text);
        q.ParamByName(QStringLiteral("NOVO")).SetAsInteger(0);
        q.ExecSQL();
        QStringList fields;
        // Constant text (C) alternates with a column of the layout's query (V). Records 1 and 2
        // use DESCRICAO and PESO; record 3 swaps them for NUMERO_CAIXA and DATA_PRODUCAO.
        const char* kinds[] = {"C", "V", "C", "V"};
        const char* contents[] = {"^FO10,10^FD", "DESCRICAO", "^FS^FO10,50^FD", "PESO"};
        for (int r = 1; r <= 3; ++r) {
            // With no column list, the values depend on the table's column order; moving a column
            // there would misplace them.
            d->ExecuteDirect(QStringLiteral("insert into quelt_ven.layout_exp_registro values (%1, %2, 88020%3, %3)")
                                 .arg(r == 2 ? 1 : 0).arg(kFieldLayout).arg(r));
            for (int f = 1; f <= 4; ++f) {
                const bool value = kinds[f - 1][0] == 'V';
                QString content = QString::fromLatin1(contents[f - 1]);
                if (r == 3 && f == 2)
                    content = QStringLiteral("NUMERO_CAIXA");
                if (r == 3 && f == 4)
                    content = QStringLiteral("DATA_PRODUCAO");
                const QString mask = r == 3 && f == 4 ? QStringLiteral("DD/MM/YYYY") : QStringLiteral("99990D000");
                // Ids are built from digits: r = 3 and f = 2 give field 880232 in record 880203.
                // The two-argument arg fills %1 and %2 in one pass, then r, f and the kind take
                // %3, %4 and %5.
                d->ExecuteDirect(QStringLiteral("insert into quelt_ven.layout_exp_campo (conteudo, formato, id_layout_exp_campo,"
                                                " id_layout_exp_registro, ordem, nome, tamanho, tipo)"
                                                " values ('%1', '%2', 8802%3%4, 88020%3, %4, 'campo', 12, '%5')")
                                     .arg(content, value ? mask : QString()).arg(r).arg(f).arg(QLatin1String(kinds[f - 1])));
            }
        }
        return d;
    }();
    return *db;
}

QTemporaryDir& outputDir()
{
    // One directory for the process, removed with its files when the static is destroyed; the two
    // benchmarks write different file names in it.
    static QTemporaryDir dir;
    return dir;
}

void TemplateLabel(benchmark::State& state)
{
    quelt::sql::Database& db = database();
    const QString out = outputDir().filePath(QStringLiteral("template.prn"));
    TParametrosEtiquetaList params;
    params.Add(TParametrosEtiqueta{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("0000042007"), tdTexto});
    // Read after database() has inserted the layouts, so only the loop's round trips are counted.
    const quint64 before = db.RoundTrips();
    for (auto _ : state)
        ImprimirEtiquetaZPL(params, out, kTemplateLayout, db, QStringLiteral("BENCH"));
    state.SetItemsProcessed(state.iterations());
    state.counters["labels_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["round_trips_per_label"] = double(db.RoundTrips() - before) / double(state.iterations());
}

void FieldLayoutLabel(benchmark::State& state)
{
    quelt::sql::Database& db = database();
    TEtiqueta etq;
    etq.numeroCaixa = QStringLiteral("0000042007");
    etq.portaImpressora = outputDir().filePath(QStringLiteral("fields.prn"));
    // Built before the loop and the first count, so its cost stays out of both the time and the
    // round trips.
    const FonteParametrosEtiqueta fonte = FonteParametrosEtiqueta::DoBanco(db, QStringLiteral("BENCH"));
    bool direct = false;
    const quint64 before = db.RoundTrips();
    for (auto _ : state) {
        // The layout is read again for each label, so that reading is part of the measured cost.
        LayoutEtiqueta layout;
        LerLayoutEtiqueta(db, kFieldLayout, layout);
        if (!ImprimirLayoutCampos(db, etq, layout, fonte, direct))
            state.SkipWithError("label not printed");
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["labels_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["round_trips_per_label"] = double(db.RoundTrips() - before) / double(state.iterations());
}

// Real time includes the wait for the server, which this process's CPU time would miss, and
// labels_per_s becomes a rate over elapsed time. It also adds /real_time to the names used below.
BENCHMARK(TemplateLabel)->UseRealTime();
BENCHMARK(FieldLayoutLabel)->UseRealTime();

// The goals are registered during static initialisation; the bool only gives the lambda something
// to initialise. The names must match the benchmarks' own, suffix included.
const bool registered = [] {
    quelt::bench::RegisterRatio("Field-layout label / template label", "FieldLayoutLabel/real_time",
                                "TemplateLabel/real_time", 2.0);
    quelt::bench::RegisterGoal("template label: round trips", "TemplateLabel/real_time",
                               "round_trips_per_label", 2);
    quelt::bench::RegisterGoal("field-layout label: round trips", "FieldLayoutLabel/real_time",
                               "round_trips_per_label", 2);
    return true;
}();

} // namespace

/*
 * Fills a layout's ZPL template from the rows of its data query and sends one text to the port for
 * each row. The layout, its SQL, the resolution, the template and the parameters are checked in
 * that order before the query runs, and the first failure throws, so nothing has been sent by
 * then. The query runs through ConsultaLayout inside ComDireitosDeLeitura, and its rows are
 * printed after that scope has been rolled back.
 */
#include "labels/etiqueta_zpl.h"

#include <QCoreApplication>
#include <QtDebug>

#include "labels/etiqueta_queries.h"
#include "labels/consulta_layout.h"
#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "labels/label_text.h"
#include "platform/core/app_error.h"
#include "platform/sql/query.h"
#include "platform/text/format_float.h"

namespace quelt::labels {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::labels", text);
}

} // namespace

bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta, qint64 idLayout,
                         sql::Database& db, const QString& estacao, const QString& resolucaoDada)
{
    const QString id = QString::number(idLayout);
    const QString resolucao = resolucaoDada.isEmpty() ? ResolucaoImpressoraTerminal(db, estacao) : resolucaoDada;

    sql::Query layout(db);
    layout.SetSQL(EtiquetaQueries::LayoutModelo());
    layout.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsInteger(idLayout);
    layout.Open();
    if (layout.IsEmpty())
        throw AppError(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));
    const QString sqlDados = layout.FieldByName(QStringLiteral("SQL")).AsString();
    if (sqlDados.trimmed().isEmpty())
        throw AppError(tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    struct Resolucao {
        const char* codigo;
        const char* coluna;
        const char* dpi;
    };
    // Ties each resolution code to the layout column holding its template and to the text for the
    // error message: code "2" reads LAYOUT_ETIQUETA_300DPI.
    static const Resolucao resolucoes[] = {{"1", "LAYOUT_ETIQUETA", "203 dpi"},
                                           {"2", "LAYOUT_ETIQUETA_300DPI", "300 dpi"},
                                           {"3", "LAYOUT_ETIQUETA_600DPI", "600 dpi"}};
    const Resolucao* escolhida = nullptr;
    for (const Resolucao& r : resolucoes)
        if (resolucao == QLatin1String(r.codigo))
            escolhida = &r;
    // Any other value would leave every label empty: nothing would come out.
    if (!escolhida)
        throw AppError(tr("A resolução da impressora (%1) do terminal não é 1, 2 nem 3: o Layout Etiqueta (%2) não foi impresso.")
                           .arg(resolucao, id));
    const QString modelo = layout.FieldByName(QLatin1String(escolhida->coluna)).AsString();
    if (modelo.trimmed().isEmpty())
        throw AppError(tr("O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                           .arg(QLatin1String(escolhida->dpi), id));
    layout.Close();

    sql::Params params = ParametrosDaConsulta(sqlDados);
    for (int i = 0; i < params.Count(); ++i) {
        // A name the list does not know stops the print here. Without this check De would take it
        // as a null text, and the query could come back empty with no sign of the cause.
        const PParametrosEtiqueta p = lista.GetParam(params[i].Name());
        if (!p)
            throw AppError(tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                               .arg(params[i].Name(), id));
        if (!VincularParametro(params[i], *p))
            throw AppError(tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                               .arg(p->nome, TextoDoValor(p->valor))
                               .arg(int(p->tipoDados)));
    }
    // Declared outside the lambda because the loop below reads its rows after the scope has ended.
    sql::Query dados(db);
    try {
        ComDireitosDeLeitura(db, [&] {
            // The order is fixed: Origem needs the columns that De finds, and SetSQL must bring in
            // the two parameters before Vincular fills them.
            const ConsultaLayout consulta = ConsultaLayout::De(db, sqlDados, params);
            dados.SetSQL(QStringLiteral("SELECT * FROM ") + consulta.Origem(QStringLiteral("DADOS_LAYOUT")));
            consulta.Vincular(dados, params);
            dados.Open();
        });
    } catch (...) {
        ConsultaLayout::Esquecer();  // the query or the schema may have changed: describe again next time
        throw;
    }
    if (dados.IsEmpty()) {
        QStringList descricao;
        // GetParam was checked for null for these same names in the loop above, so its result is
        // used directly here.
        for (int i = 0; i < params.Count(); ++i)
            descricao << params[i].Name() + QStringLiteral(" = ")
                             + TextoDoValor(lista.GetParam(params[i].Name())->valor);
        throw AppError(MensagemEtiquetaSemDados(id, descricao));
    }
    QList<ColunaEtiqueta> colunas;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        // Emptied for each row, or the tags would still see the values of earlier rows.
        colunas.clear();
        for (int c = 0; c < dados.FieldCount(); ++c)
            colunas.append({dados.FieldDefs()[c].name, dados.Fields(c).AsString()});
        // A second column of the same name arrives with the suffix De gave it, such as PESO_2, and
        // can be named by its own tag.
        EnviarTextoPorta(SubstituirTags(modelo, colunas), porta);
        // Stamped after each send, not once at the end: if the third row's send throws, two labels
        // are out and two stamps have been made.
        frame::SetarDataUtilizacaoLayout(db, idLayout);
    }
    // At least one label has been sent by now, since an empty result threw above.
    return true;
}

} // namespace quelt::labels

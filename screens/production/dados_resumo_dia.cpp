/*
 * Turns query results into the plain structs the day's summary works with, and builds the text
 * parameter that carries the order ids. OrdensDaLista takes the orders from the list's rows,
 * ArrayDeOrdens joins their ids into one literal, and LeLinhasResumoDia splits a mixed result into
 * weighings and raw material. The functions keep no state and only read the datasets; one that is
 * not open gives an empty result.
 */
#include "screens/production/dados_resumo_dia.h"

#include <QStringList>
#include <cmath>

#include "platform/sql/dataset.h"

namespace quelt::production {

std::vector<OrdemDoDia> OrdensDaLista(const sql::Dataset& lista)
{
    std::vector<OrdemDoDia> ordens;
    if (!lista.Active())
        return ordens;
    const int id = lista.FieldIndex(QStringLiteral("ID_ORDEM_PRODUCAO"));
    const int unidade = lista.FieldIndex(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    const int programada = lista.FieldIndex(QStringLiteral("QUANTIDADE"));
    const int realizada = lista.FieldIndex(QStringLiteral("PESADAS"));
    for (int row = 0; row < lista.RecordCount(); ++row) {
        OrdemDoDia o;
        // Rounded rather than cut, because the id passes through a double; whole numbers are exact
        // there up to 2^53.
        o.idOrdemProducao = std::llround(lista.ValueAt(row, id).toDouble());
        const QVariant u = lista.ValueAt(row, unidade);
        // Only the exact text KG counts as kilos; a null or any other unit leaves emQuilos false.
        o.emQuilos = !u.isNull() && u.toString() == QLatin1String("KG");
        o.programada = lista.ValueAt(row, programada).toDouble();
        o.realizada = lista.ValueAt(row, realizada).toDouble();
        ordens.push_back(o);
    }
    return ordens;
}

QString ArrayDeOrdens(const std::vector<OrdemDoDia>& ordens)
{
    QStringList ids;
    for (const OrdemDoDia& o : ordens)
        ids << QString::number(o.idOrdemProducao);
    // Orders 7 and 12 give {7,12}; no orders give {}, an empty array rather than a null.
    return QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}');
}

LinhasResumoDia LeLinhasResumoDia(const sql::Dataset& resultado)
{
    LinhasResumoDia linhas;
    if (!resultado.Active())
        return linhas;
    const auto coluna = [&](const char* nome) { return resultado.FieldIndex(QLatin1String(nome)); };
    const int tipo = coluna("TIPO");
    const int ordem = coluna("ID_ORDEM_PRODUCAO");
    const int produto = coluna("SEQUENCIAL_PRODUTO");
    const int minuto = coluna("MINUTO");
    const int quilos = coluna("QUILOS");
    const int pesagens = coluna("PESAGENS");
    const int lidos = coluna("QUILOS_LIDOS");
    const int retornados = coluna("QUILOS_RETORNADOS");
    for (int row = 0; row < resultado.RecordCount(); ++row) {
        const auto id = [&](int c) { return qint64(std::llround(resultado.ValueAt(row, c).toDouble())); };
        const auto numero = [&](int c) { return resultado.ValueAt(row, c).toDouble(); };
        // Every TIPO other than M is read as weighings.
        if (resultado.ValueAt(row, tipo).toString() == QLatin1String("M")) {
            linhas.consumo.push_back({id(ordem), id(produto), numero(lidos), numero(retornados)});
        } else {
            const QVariant momento = resultado.ValueAt(row, minuto);
            linhas.minutos.push_back({id(ordem), id(produto), momento.isNull() ? kSemMomento : id(minuto),
                                      numero(quilos), int(id(pesagens))});
        }
    }
    return linhas;
}

} // namespace quelt::production

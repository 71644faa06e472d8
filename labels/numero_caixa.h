#pragma once

#include <QString>

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// A box number from the sequence value: n with the company's mask (eight
// digits with leading zeros when it has none), followed, when the company
// prints its factory code, by the line's factory code read as a number with
// the mask "000". Throws when the factory code is not a number.
QString FormatarNumeroCaixa(qint64 n, const QString& formatoNumeroCaixa, bool imprimeEmpresa,
                            const QString& codigoFabrica);

// The company's box-number settings for a production line (company of the
// line); an empty mask and no factory code when there is no row.
struct ParametroNumeroEtiqueta {
    QString formatoNumeroCaixa;
    bool imprimeEmpresa = false;
};
ParametroNumeroEtiqueta LerParametroNumeroEtiqueta(sql::Database& db, qint64 idLinhaProducao);

// CODIGO_FABRICA of a production line; false when there is no such line.
bool LerCodigoFabrica(sql::Database& db, qint64 idLinhaProducao, QString& codigo);

// A new box number for a production line: the next value of
// QUELT_PCP.SQ_NUMERO_CAIXA with the company's settings and the factory
// code given. Throws when any of it fails; never returns an empty number.
QString GerarNumeroCaixa(sql::Database& db, qint64 idLinhaProducao, const QString& codigoFabrica);

} // namespace quelt::labels

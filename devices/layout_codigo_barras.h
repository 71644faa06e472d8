#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/sql/database.h"
#include "platform/sql/query.h"

namespace quelt::devices {

// The box-label layouts of the database: for each code length, where each
// field (NUMERO_CAIXA, CODIGO_FABRICA, ...) lies in the label.
class TLayoutCodigoBarras {
public:
    // codigoEmpresa: the session's company, whose IMPRIME_EMPRESA says
    // whether the factory code belongs to the box number.
    // On the module's shared connection, or on the one given.
    explicit TLayoutCodigoBarras(qint64 codigoEmpresa);
    TLayoutCodigoBarras(qint64 codigoEmpresa, sql::Database& database);

    // Reopens Q_ParametoCodigoBarras on the layout of that key (the label's
    // length), for one field or, with an empty name, all of them.
    void LocalizaParametros(int campo_chave, const QString& coluna_relacionada);

    // Box number of a box label; empty when its length has no layout.
    QString NumeroCaixaDaEtiqueta(const QString& codigo, bool comCodigoFabrica);

    // Whether the company's box number is followed by the factory code.
    bool ImprimeEmpresa();

    struct Campo {
        int posicao = 0;
        int digitos = 0;  // 0: the layout has no such field
    };
    // What cutting a box number needs from the layout of a length: the box
    // number's and the factory code's places and the company's choice. Read
    // in one statement the first time a length is asked, then kept by the
    // object (a group's boxes share it).
    struct LayoutDoComprimento {
        Campo numeroCaixa;
        Campo codigoFabrica;
        bool imprimeEmpresa = false;
    };
    const LayoutDoComprimento& DoComprimento(int comprimento);

    sql::Query Q_ParametoCodigoBarras;

private:
    sql::Database& db_;
    qint64 codigoEmpresa_;
    std::map<int, LayoutDoComprimento> lidos_;
};

} // namespace quelt::devices

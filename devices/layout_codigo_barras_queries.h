#pragma once

#include <QString>

namespace quelt::devices {

// Statements of the barcode layouts.
struct LayoutCodigoBarrasQueries {
    // The fields of the barcode layout of a key, the label's length
    // (:CAMPO_CHAVE), one of them or, with an empty name, all
    // (:COLUNA_RELACIONADA).
    static QString ParametrosCodigoBarras();
    // Whether a company's box number is followed by the factory code (:CODIGO_EMPRESA).
    static QString ImprimeEmpresa();
};

} // namespace quelt::devices

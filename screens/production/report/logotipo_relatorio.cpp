/*
 * Reads the logo of the company set in the database session and decodes it, turning a standard
 * exception into a null image.
 */
#include "screens/production/report/logotipo_relatorio.h"

#include "platform/sql/database.h"
#include "platform/sql/query.h"

namespace quelt::production {

QImage LogotipoEmpresaRelatorio()
{
    try {
        sql::Query q(sql::Database::ByName(QStringLiteral("Data_Base")));
        q.SetSQL(QStringLiteral("SELECT LOGOTIPO FROM QUELT_FIS.EMPRESA WHERE CODIGO_EMPRESA = PKG_QUELT.GET_EMPRESA()"));
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return {};
        // Bytes that are not a readable image also end as a null image, since fromData does not
        // throw.
        return QImage::fromData(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes());
    } catch (const std::exception&) {
        return {};  // a report without a logo still prints
    }
}

} // namespace quelt::production

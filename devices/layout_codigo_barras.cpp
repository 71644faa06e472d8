#include "devices/layout_codigo_barras.h"

#include "devices/codigo_etiqueta.h"
#include "devices/layout_codigo_barras_queries.h"

namespace quelt::devices {

TLayoutCodigoBarras::TLayoutCodigoBarras(qint64 codigoEmpresa)
    : TLayoutCodigoBarras(codigoEmpresa, sql::Database::Shared())
{
}

TLayoutCodigoBarras::TLayoutCodigoBarras(qint64 codigoEmpresa, sql::Database& database)
    : Q_ParametoCodigoBarras(database), db_(database), codigoEmpresa_(codigoEmpresa)
{
    Q_ParametoCodigoBarras.SetSQL(LayoutCodigoBarrasQueries::ParametrosCodigoBarras());
}

void TLayoutCodigoBarras::LocalizaParametros(int campo_chave, const QString& coluna_relacionada)
{
    Q_ParametoCodigoBarras.Close();
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("campo_chave")).SetAsInteger(campo_chave);
    Q_ParametoCodigoBarras.ParamByName(QStringLiteral("coluna_relacionada")).SetAsString(coluna_relacionada);
    Q_ParametoCodigoBarras.Open();
}

TLayoutCodigoBarras::Campo TLayoutCodigoBarras::campoDoLayout(int campoChave, const QString& coluna)
{
    LocalizaParametros(campoChave, coluna);
    Campo campo;
    if (!Q_ParametoCodigoBarras.IsEmpty()) {
        Q_ParametoCodigoBarras.First();
        campo.posicao = int(Q_ParametoCodigoBarras.FieldByName(QStringLiteral("POSICAO")).AsInteger());
        campo.digitos = int(Q_ParametoCodigoBarras.FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger());
    }
    return campo;
}

bool TLayoutCodigoBarras::ImprimeEmpresa()
{
    sql::Query q(db_);
    q.SetSQL(LayoutCodigoBarrasQueries::ImprimeEmpresa());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa_);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsInteger() == 1;
}

QString TLayoutCodigoBarras::NumeroCaixaDaEtiqueta(const QString& codigo, bool comCodigoFabrica)
{
    const int n = int(codigo.size());
    const Campo numero = campoDoLayout(n, QStringLiteral("NUMERO_CAIXA"));
    int digitos = numero.digitos;
    if (comCodigoFabrica) {
        const Campo fabrica = campoDoLayout(n, QStringLiteral("CODIGO_FABRICA"));
        if (ImprimeEmpresa())
            digitos += fabrica.digitos;
    }
    if (numero.digitos <= 0)
        return {};
    return CortaCampoEtiqueta(codigo, numero.posicao, digitos);
}

} // namespace quelt::devices

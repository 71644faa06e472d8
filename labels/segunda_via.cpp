#include "labels/segunda_via.h"

#include "platform/sql/query.h"

namespace quelt::labels {
namespace {

void setFloat(sql::Param& p, const QVariant& v)
{
    v.isNull() ? p.Clear(sql::ParamType::Float) : p.SetAsFloat(v.toDouble());
}

void marcar(sql::Database& db, const QString& numeroCaixa, int valor)
{
    sql::Query q(db);
    q.SetSQL(QStringLiteral("update quelt_pcp.lote_entrada set segunda_via = :VALOR where numero_caixa = :NUMERO_CAIXA"));
    q.ParamByName(QStringLiteral("VALOR")).SetAsInteger(valor);
    q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numeroCaixa);
    q.ExecSQL();
}

} // namespace

void RegistrarSegundaVia(sql::Database& db, const QString& numeroCaixa, const QVariant& idLoteEntrada,
                         const QVariant& idMotivoSegundaVia, const QString& estacao)
{
    marcar(db, numeroCaixa, 1);
    sql::Query q(db);
    q.SetSQL(QStringLiteral(
        "insert into quelt_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)"
        " values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"));
    setFloat(q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")), idLoteEntrada);
    setFloat(q.ParamByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA")), idMotivoSegundaVia);
    q.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao);
    q.ExecSQL();
}

void PrepararEtiquetaSegundaVia(sql::Query& q, const QVariant& idLoteEntrada)
{
    q.Close();
    q.SetSQL(QStringLiteral(
        "select l.id_lote_entrada, l.numero_caixa, l.data_producao, l.peso, l.numero_lote, l.data_validade,\n"
        "       l.quantidade, l.tara_total, l.usuario_criacao,\n"
        "       lpad(p.codigo_produto, greatest(5, length(p.codigo_produto)), '0') || ' - ' || p.descricao as descricao_produto,\n"
        "       coalesce(l.peso, 0) + coalesce(l.tara_total, 0) as peso_bruto, l.peso as peso_liquido\n"
        "  from quelt_pcp.lote_entrada l\n"
        "  join quelt_ven.produto p on p.sequencial_produto = l.sequencial_produto\n"
        "  left join quelt_mat.material m on m.codigo_material = p.codigo_material\n"
        " where l.id_lote_entrada = :ID_LOTE_ENTRADA\n"
        "   and coalesce(l.expedido, 0) = 0\n"
        "   and l.id_item_pedido_lote is null"));
    sql::Param& id = q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA"));
    idLoteEntrada.isNull() ? id.Clear(sql::ParamType::Float) : id.SetAsFloat(idLoteEntrada.toDouble());
    for (const char* peso : {"PESO_BRUTO", "PESO_LIQUIDO", "TARA_TOTAL"})
        q.SetDisplayFormat(QLatin1String(peso), QStringLiteral("##,###,##0.000"));
    q.SetDisplayFormat(QStringLiteral("QUANTIDADE"), QStringLiteral("##,###,##0"));
}

bool MotivoSegundaViaInformado(const QString& codigo)
{
    const QString t = codigo.trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

QVariant DescricaoMotivoSegundaVia(sql::Database& db, const QString& codigo)
{
    bool ok = false;
    const double id = codigo.trimmed().toDouble(&ok);
    if (!ok)
        return {};
    sql::Query q(db);
    q.SetSQL(QStringLiteral("select descricao from quelt_pcp.motivo_segunda_via where id_motivo_segunda_via = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

} // namespace quelt::labels

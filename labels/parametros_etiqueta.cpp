/*
 * Turns the parameter names found in a layout's SQL into typed values and binds them to a query.
 * ParametroDaEtiqueta matches a name to a field of the print request, or to a
 * FonteParametrosEtiqueta callback, and pairs the value with a type code. VincularParametro reads
 * that code to choose the setter, so the two must agree on the type of each name.
 * TParametrosEtiquetaList keeps the records of one print call, and TextoDoValor renders a value
 * for messages.
 */
#include "labels/parametros_etiqueta.h"

#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "platform/sql/param.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"

namespace quelt::labels {

int TParametrosEtiquetaList::Add(PParametrosEtiqueta value)
{
    // The raw pointer becomes a unique_ptr here: the caller must not delete it, nor add the same
    // pointer twice.
    items_.emplace_back(value);
    return int(items_.size()) - 1;
}

int TParametrosEtiquetaList::Add(TParametrosEtiqueta value)
{
    return Add(new TParametrosEtiqueta(std::move(value)));
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
    // throws too. The record stays owned by the list, and later additions do not move it, since
    // the vector holds pointers.
    return items_.at(size_t(index)).get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& paramName) const
{
    // A linear search in insertion order: when two records share a name, the first one added wins.
    for (const auto& p : items_)
        if (p->nome.compare(paramName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

FonteParametrosEtiqueta FonteParametrosEtiqueta::DoBanco(sql::Database& db, const QString& estacao)
{
    // The callbacks hold db by reference, so the connection must outlive the returned object;
    // estacao is copied. Nothing is queried until a callback runs.
    FonteParametrosEtiqueta f;
    f.maquina = [&db, estacao] { return IdParametroBalanca(db, estacao); };
    f.empresaConectada = [&db] { return frame::EmpresaAtual(db); };
    f.empresaDaLinha = [&db](qint64 linha) { return CodigoEmpresaDaLinha(db, linha); };
    return f;
}

namespace {

QVariant moment(const QDateTime& d)
{
    // An invalid date becomes a null value, which VincularParametro binds as a null of the date
    // type instead of refusing it.
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

std::optional<TParametrosEtiqueta> ParametroDaEtiqueta(const QString& nomeSql, const TEtiqueta& e, MotorEtiqueta motor,
                                                       const FonteParametrosEtiqueta& fonte)
{
    // Upper case serves the comparisons alone; the record keeps the name as the layout spelt it.
    const QString nome = nomeSql.toUpper();
    const bool campos = motor == MotorEtiqueta::Campos;
    auto make = [&nomeSql](QVariant valor, unsigned char tipo) {
        return std::optional<TParametrosEtiqueta>(TParametrosEtiqueta{nomeSql, std::move(valor), tipo});
    };
    // Text
    if (nome == QLatin1String("NUMERO_CAIXA")) return make(e.numeroCaixa, tdTexto);
    if (nome == QLatin1String("CODIGO_PRODUTO")) return make(e.codigoProduto, tdTexto);
    if (nome == QLatin1String("CODIGO_FABRICA")) return make(e.codigoFabricaCodBar, tdTexto);
    if (nome == QLatin1String("PRODUTO_SIMILAR")) return make(e.codigoProdutoSimilar, tdTexto);
    if (nome == QLatin1String("CRACHA")) return make(e.cracha, tdTexto);
    if (nome == QLatin1String("RASTREABILIDADE") && !campos) return make(e.rastreabilidade, tdTexto);
    // A source without this callback gives a null value; calling an empty std::function would
    // throw.
    if (nome == QLatin1String("MAQUINA")) return make(fonte.maquina ? fonte.maquina() : QVariant(), tdTexto);
    // Integer
    if (nome == QLatin1String("BANDA")) return make(e.banda, tdInteiro);
    // Moments
    if (nome == QLatin1String("DATA") && !campos) return make(moment(e.dataProducao), tdDataHora);
    if (nome == QLatin1String("DATA_PRODUCAO")) return make(moment(e.dataProducao), tdDataHora);
    if (nome == QLatin1String("DATA_IMPRESSA")) return make(moment(e.dataImpressa), tdDataHora);
    if (nome == QLatin1String("DATA_VALIDADE"))
        return campos ? make(e.dataValidade.isValid() ? QVariant(e.dataValidade.date()) : QVariant(), tdData)
                      : make(moment(e.dataValidade), tdDataHora);
    if (nome == QLatin1String("DATA_ABATE")) return make(e.dataAbate, tdDataHora);
    // Numbers
    if (nome == QLatin1String("SEQUENCIAL_PRODUTO")) return make(double(e.sequencialProduto), tdFloat);
    if (nome == QLatin1String("QUANTIDADE")) return make(e.qtdPC, tdFloat);
    if (nome == QLatin1String("TARA_EMBALAGEM")) return make(e.taraEmbalagem, tdFloat);
    if (nome == QLatin1String("TARA_CAIXA")) return make(e.taraCaixa, tdFloat);
    if (nome == QLatin1String("PESO") || nome == QLatin1String("PESO_LIQUIDO")) return make(e.pesoLiquido, tdFloat);
    if (nome == QLatin1String("PESO_BRUTO")) return make(e.pesoBruto, tdFloat);
    if (nome == QLatin1String("NUMERO_LOTE")) return make(e.numeroLote, tdFloat);
    if (nome == QLatin1String("ID_TABELA_PCP") && !campos) return make(e.idTabelaPcp, tdFloat);
    if (nome == QLatin1String("ID_ITEM_TABELA_PCP") && !campos) return make(e.idItemTabelaPcp, tdFloat);
    if (nome == QLatin1String("ID_CARCACA_PESAGEM")) return make(e.idCarcacaPesagem, tdFloat);
    if (nome == QLatin1String("ID_LOTE_ENTRADA")) return make(e.idLoteEntrada, tdFloat);
    if (nome == QLatin1String("ID_IDIOMA")) return make(e.idIdioma, tdFloat);
    if (nome == QLatin1String("CLIENTE")) return make(e.codigoCliente, tdFloat);
    if (nome == QLatin1String("SEQUENCIAL_PRODUTO_SIMILAR")) return make(e.sequencialProdutoSimilar, tdFloat);
    if (nome == QLatin1String("ID_PALLET")) return make(e.idPallet, tdFloat);
    if (nome == QLatin1String("ID_GANCHEIRA")) return make(e.idGancheira, tdFloat);
    if (nome == QLatin1String("EMPRESA_CONECTADA"))
        return make(fonte.empresaConectada ? fonte.empresaConectada() : QVariant(), tdFloat);
    if (nome == QLatin1String("CODIGO_EMPRESA") || nome == QLatin1String("EMPRESA")) {
        QVariant empresa = e.codigoEmpresa;
        if (e.idLinhaProducao != 0 && fonte.empresaDaLinha) {
            empresa = fonte.empresaDaLinha(e.idLinhaProducao);
            if (campos && empresa.isNull())
                empresa = e.codigoEmpresa;
        }
        return make(empresa, tdFloat);
    }
    // No record means an unknown name; a known name without a value gives a record holding null.
    return std::nullopt;
}

bool VincularParametro(sql::Param& param, const TParametrosEtiqueta& p)
{
    const QVariant& v = p.valor;
    const bool null = v.isNull() || !v.isValid();
    switch (p.tipoDados) {
    case tdTexto:
        null ? param.Clear(sql::ParamType::Text) : param.SetAsString(v.toString());
        return true;
    case tdInteiro: {
        if (null) {
            param.Clear(sql::ParamType::Integer);
            return true;
        }
        bool ok = false;
        // Text such as "12" converts, "abc" does not; on failure param is left untouched and the
        // caller gets false.
        const qint64 n = v.toLongLong(&ok);
        if (ok)
            param.SetAsInteger(n);
        return ok;
    }
    case tdFloat: {
        if (null) {
            param.Clear(sql::ParamType::Float);
            return true;
        }
        bool ok = false;
        const double n = v.toDouble(&ok);
        if (ok)
            param.SetAsFloat(n);
        return ok;
    }
    case tdData:
    case tdDataHora: {
        const sql::ParamType type = p.tipoDados == tdData ? sql::ParamType::Date : sql::ParamType::DateTime;
        if (null) {
            param.Clear(type);
            return true;
        }
        // A bare QDate converts to midnight of that day, so either kind of value fits either type
        // code.
        const QDateTime d = v.toDateTime();
        if (!d.isValid())
            return false;
        p.tipoDados == tdData ? param.SetAsDate(d.date()) : param.SetAsDateTime(d);
        return true;
    }
    default:
        return false;
    }
}

QString TextoDoValor(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return text::FloatToStr(valor.toDouble());
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime d = valor.toDateTime();
        // A QDate arrives as midnight and so prints without a time; a timestamp of exactly
        // 00:00:00 does too, while 08:30:00 prints in full.
        return d.time() == QTime(0, 0) ? text::FormatDateTime(QStringLiteral("dd/mm/yyyy"), d)
                                        : text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), d);
    }
    default:
        return valor.toString();
    }
}

} // namespace quelt::labels

#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "labels/etiqueta.h"

namespace quelt::sql {
class Database;
class Param;
}

namespace quelt::labels {

// Field-type codes of a label parameter (they appear in an error message).
enum TipoDadosEtiqueta : unsigned char {
    tdTexto = 1,
    tdInteiro = 3,
    tdFloat = 6,
    tdData = 9,
    tdDataHora = 11,
};

// A named, typed value for a layout's data query.
struct TParametrosEtiqueta {
    QString nome;       // as written after ":" in the layout's SQL; matched without letter case
    QVariant valor;     // null allowed
    unsigned char tipoDados = tdTexto;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// The parameters of one print call; owns its records.
class TParametrosEtiquetaList {
public:
    int Add(PParametrosEtiqueta value);  // takes ownership; returns the index
    int Add(TParametrosEtiqueta value);
    PParametrosEtiqueta Get(int index) const;
    PParametrosEtiqueta GetParam(const QString& paramName) const;  // nullptr when absent
    int Count() const { return int(items_.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> items_;
};

// Which engine the parameters are for: the field-layout engine binds
// DATA_VALIDADE as a date, supplies no DATA, RASTREABILIDADE, ID_TABELA_PCP
// or ID_ITEM_TABELA_PCP, and falls back to the request's company whenever
// the line gives none.
enum class MotorEtiqueta { Modelo, Campos };

// The values a label parameter may need from the database; each is asked
// only when a layout names that parameter.
struct FonteParametrosEtiqueta {
    std::function<QVariant()> maquina;            // MAQUINA
    std::function<QVariant()> empresaConectada;   // EMPRESA_CONECTADA
    std::function<QVariant(qint64)> empresaDaLinha;  // CODIGO_EMPRESA of a line
    // The usual sources on a connection, for the terminal given.
    static FonteParametrosEtiqueta DoBanco(sql::Database& db, const QString& estacao);
};

// The label parameter of that name built from the request, or nothing when
// the table of label parameters does not know the name.
std::optional<TParametrosEtiqueta> ParametroDaEtiqueta(const QString& nome, const TEtiqueta& etiqueta,
                                                       MotorEtiqueta motor, const FonteParametrosEtiqueta& fonte);

// Binds a parameter with its type and value; false when the value does not
// fit the type.
bool VincularParametro(sql::Param& param, const TParametrosEtiqueta& valor);

// The value as the messages show it.
QString TextoDoValor(const QVariant& valor);

} // namespace quelt::labels

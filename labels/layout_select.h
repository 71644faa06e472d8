#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/sql/types.h"

namespace quelt::labels {

// One field of a field layout, as read from layout_exp_campo joined with
// its record.
struct CampoLayout {
    int ordemRegistro = 0;
    QString tipo;        // "V" column, "U" column carried as hexadecimal UTF-16, else constant
    QString formato;     // to_char mask (Oracle style, as stored)
    QVariant tamanho;    // width of a fixed record's field
    QString conteudo;    // column name or constant text
    QString nome;
    bool eliminaEspacoVazio = false;  // trim instead of padding
    bool fixo = false;                // the record pads its fields
};

// A column of the layout's data query.
struct ColunaDados {
    QString nome;        // as the server named it
    sql::FieldKind kind = sql::FieldKind::Text;
    unsigned typeOid = 0;
};

// What the two callers of the renderer support: the label worker reads the
// trimming flag and knows Unicode fields; the station's box label does not.
struct OpcoesLayout {
    bool eliminaEspacoVazio = true;
    bool camposUnicode = true;
};

// How a column's value is rendered, from the data query's column type the
// way the original driver mapped its types: integers, numeric, real and
// double precision are numbers; dates and timestamps are moments; character
// types are text; any other type yields no expression.
enum class TipoColuna { Nenhum, Numero, Data, Texto };
TipoColuna TipoDaColuna(const ColunaDados& coluna);

// Builds the select list that renders a field layout in the database. Every
// column name goes through quoteIdentifier and every constant and mask
// through quoteLiteral (the connection's escaping), so no layout row can
// change the statement. Numbers get the decimal comma and group point.
class MontadorSelectLayout {
public:
    using Quoter = std::function<QString(const QString&)>;
    MontadorSelectLayout(std::vector<ColunaDados> colunas, Quoter quoteIdentifier, Quoter quoteLiteral,
                         OpcoesLayout opcoes = {});

    // The expression of one field (MontaCampoLayout), or empty when the
    // column's type has none. A column field whose CONTEUDO names no column
    // of the data query throws AppError. Sets UsaUnicode() for a "U" field.
    QString MontaCampoLayout(const CampoLayout& campo);
    // Appends the field's expression to the select list (blank ones are left out).
    void Adiciona(const CampoLayout& campo);

    const QStringList& Itens() const { return itens_; }
    bool UsaUnicode() const { return unicode_; }

    // The rendering statement over the data query written in it.
    QString Comando(const QString& sqlDados) const;
    // The rendering statement over a row source given whole ("x AS alias").
    QString ComandoSobre(const QString& origem) const;

private:
    const ColunaDados* coluna(const QString& nome) const;
    QString numero(const QString& col, const QString& formato) const;

    std::vector<ColunaDados> colunas_;
    Quoter ident_;
    Quoter literal_;
    OpcoesLayout opcoes_;
    QStringList itens_;
    bool unicode_ = false;
};

// An Oracle number mask made ready for PostgreSQL's to_char. Only the
// locale elements take the decimal comma and group point: D and G (outside
// quoted text) become "." and "," for to_char and are turned into "," and
// "." afterwards, while a literal "." or "," of the mask stays as written
// (Oracle's period and comma are fixed characters). Quoted text stands in
// the mask as a placeholder character (\x01, \x02, ...) so the separator
// swap never touches it, and is put back afterwards.
struct MascaraNumero {
    QString mascara;          // for to_char
    bool decimalLocal = false;  // D: the decimal point becomes a comma
    bool grupoLocal = false;    // G: group commas become points
    QStringList textos;       // the quoted texts, by placeholder (\x01 is the first)
};
MascaraNumero MascaraNumeroPostgres(const QString& formato);

} // namespace quelt::labels

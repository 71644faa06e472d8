#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quelt::labels {

// One result column of a label's data query, as the template sees it.
struct ColunaEtiqueta {
    QString nome;   // the name as the query returns it (upper case)
    QString valor;  // the value as text; empty for null
};

// Fills a printer-language (ZPL) template in one pass over its tags, so a
// value is never scanned again: a value holding "<<OTHER>>" prints as that
// text. For each column, when the template holds "<<NAME>>" written exactly
// (letter case as the query returns it), every "<<NAME>>" in any letter case
// is replaced by the value; when it holds "<<UNICODE NAME>>" exactly, every
// such tag in any letter case is replaced by HexParaTexto of the value. A
// value can never issue a printer command: inside field data (^FD/^FV up to
// the next command) its "^", "~", control characters and the field's hex
// indicator are written as hexadecimal escapes, with "^FH" added to the
// field when it has none (its indicator chosen so the template's own text
// in that field keeps its meaning); elsewhere "^" and "~" are dropped.
QString SubstituirTags(const QString& modelo, const QList<ColunaEtiqueta>& colunas);

// Blanks and control characters removed at both ends (the classic Trim).
QString TrimEtiqueta(const QString& text);

// The part of a rendered column's name before the first "_" (the whole name
// when there is none): columns with the same key in a row form one line.
QString ChaveLinha(const QString& nomeColuna);

// A row of a rendered field layout: the columns' names and texts in order.
struct ColunaRenderizada {
    QString nome;
    QString texto;
};
using LinhaRenderizada = QList<ColunaRenderizada>;

// Normal mode: consecutive columns with the same line key are joined and
// each group becomes one line, trimmed at both ends.
QStringList LinhasDaLinhaRenderizada(const LinhaRenderizada& row);

// Direct mode: every column of every row joined with no breaks; columns
// whose name holds "UNICODE" are decoded with HexParaTexto.
QString TextoDireto(const QList<LinhaRenderizada>& rows);

// Label file name part from a box number: only letters, digits, "-" and "_"
// are kept (others become "_"), so a box number can never leave the folder.
QString NomeArquivoSeguro(const QString& numeroCaixa);

} // namespace quelt::labels

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "labels/label_text.h"
#include "labels/layout_select.h"
#include "labels/parametros_etiqueta.h"

namespace quelt::sql {
class Database;
class Param;
}

namespace quelt::labels {

// A label layout row of quelt_ven.layout_exp with its fields (records and
// fields in order), read in one statement.
struct LayoutEtiqueta {
    qint64 id = 0;
    QString descricao;
    QString sql;
    QVariant ativo;
    int novoLayout = 0;  // null read as 0
    std::vector<CampoLayout> campos;
};
// Throws SqlError; returns false when there is no such layout.
bool LerLayoutEtiqueta(sql::Database& db, qint64 idLayout, LayoutEtiqueta& layout);

// Binds one parameter of the data query (by its upper-case name); false
// when the caller has no value for it (it is then bound as null).
using VinculadorParametros = std::function<bool(sql::Param& param)>;

// The rendered rows of a field layout.
struct LayoutRenderizado {
    QList<LinhaRenderizada> linhas;
    bool unicode = false;         // some field is Unicode: send the text directly
    QStringList parametros;       // "NAME = value" of the data query's parameters
};

// Renders a field layout in the database, with read-only rights
// (ComDireitosDeLeitura): the data query's column types, from the server's
// description of it (never by running it), decide the field expressions;
// they are remembered per query text and database. The select list is built
// over the data query and run once, with the same parameters.
LayoutRenderizado RenderizarLayout(sql::Database& db, const LayoutEtiqueta& layout,
                                   const VinculadorParametros& vincular, OpcoesLayout opcoes = {});

// The station's box label: the same rendering without the trimming flag and
// without Unicode fields ("U" is a constant there); the lines of every row in
// order, each ready to be written with a line break. No row gives no line.
QStringList LinhasLayoutEstacao(sql::Database& db, const LayoutEtiqueta& layout, const VinculadorParametros& vincular);

// Forgets the remembered column types (tests, schema changes).
void EsquecerTiposColunas();

// Folder of the label files: the user's private temporary folder +
// "/QUELT/", created 0700. Throws AppError when it is not private (a link,
// another user's folder, open to others): label files never go there.
QString PastaEtiquetas();

// Reserves the label file of a box number by creating it, empty and
// exclusively (never over an existing file or through a link): folder +
// "etiqueta_" + the number; while that name is taken, the name with the
// current time "DDMMYY_HH_NN_SS" appended, at most 11 times. Returns the
// path; empty when every name tried was taken. Throws AppError when the file
// cannot be created.
QString ReservarArquivoEtiqueta(const QString& pasta, const QString& numeroCaixa,
                                const std::function<QDateTime()>& agora = &QDateTime::currentDateTime);

// The field-layout branch of the label worker's print: renders the layout for
// the request, writes the label file and sends it (or, with a Unicode field,
// sends the text directly), stamps the layout's date of use after every
// attempt, and shows the operator every problem (a failing stamp included:
// the label is then not sent). True when the label reached the destination.
// The label file is deleted in every case. impressaoDll tells whether direct
// mode was used.
bool ImprimirLayoutCampos(sql::Database& db, const TEtiqueta& etiqueta, const LayoutEtiqueta& layout,
                          const FonteParametrosEtiqueta& fonte, bool& impressaoDll);
// The same with the data query's parameters bound by the caller (tools).
bool ImprimirLayoutCampos(sql::Database& db, const LayoutEtiqueta& layout, const QString& numeroCaixa,
                          const QString& porta, const VinculadorParametros& vincular, bool& impressaoDll);

} // namespace quelt::labels

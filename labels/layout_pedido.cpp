/*
 * Prints one label of a request with its layout, or composes it without sending anything.
 * ImprimirLayoutPedido reads the layout row and its novoLayout value picks the engine: 1 goes to
 * the template engine, any other to the field-layout one. ComporEtiqueta runs that same function
 * inside a message holder, an output capture and a transaction it never commits, then gathers what
 * they collected. ArquivosGrfDoLayout is a separate query for the layout's graphic files.
 */
#include "labels/layout_pedido.h"

#include <QCoreApplication>

#include "labels/etiqueta_queries.h"
#include "labels/etiqueta_zpl.h"
#include "labels/label_messages.h"
#include "labels/layout_campos.h"
#include "labels/parametros_etiqueta.h"
#include "labels/printer_output.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/text/format_float.h"

namespace quelt::labels {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::labels", text);
}

} // namespace

ResultadoLayout ImprimirLayoutPedido(sql::Database& db, const TEtiqueta& etiqueta, const QString& estacao,
                                     bool& impressaoDll)
{
    const QString id = text::FloatToStr(etiqueta.idLayoutImpressao);
    LayoutEtiqueta layout;
    if (!LerLayoutEtiqueta(db, etiqueta.idLayoutImpressao, layout)) {
        ExibeMensagemEtiqueta(tr("Verifique a existência do Layout Informado(%1)!").arg(id), 20, true);
        return ResultadoLayout::SemLayout;
    }
    const FonteParametrosEtiqueta fonte = FonteParametrosEtiqueta::DoBanco(db, estacao);
    // A null NOVO_LAYOUT was read as 0 and so takes this branch. Only this branch hands
    // impressaoDll on; the template path leaves the caller's value as it was, so callers should
    // set it first.
    if (layout.novoLayout != 1)
        return ImprimirLayoutCampos(db, etiqueta, layout, fonte, impressaoDll) ? ResultadoLayout::Impresso
                                                                              : ResultadoLayout::NaoImpresso;
    try {
        TParametrosEtiquetaList lista;
        // Never opened here: setting the text only serves to list the parameters it declares.
        // Those for which ParametroDaEtiqueta has no value are left out of the list.
        sql::Query declarados(db);
        declarados.SetSQL(layout.sql);
        sql::Params& params = declarados.Params();
        for (int i = 0; i < params.Count(); ++i)
            if (auto p = ParametroDaEtiqueta(params[i].Name(), etiqueta, MotorEtiqueta::Modelo, fonte))
                lista.Add(std::move(*p));
        return ImprimirEtiquetaZPL(lista, etiqueta.portaImpressora, etiqueta.idLayoutImpressao, db, estacao)
                   ? ResultadoLayout::Impresso
                   : ResultadoLayout::NaoImpresso;
    } catch (const std::exception& e) {
        ExibeMensagemEtiqueta(TextoDoErro(e), 20, true);
        return ResultadoLayout::NaoImpresso;
    }
}

EtiquetaComposta ComporEtiqueta(sql::Database& db, const TEtiqueta& etiqueta, const QString& estacao)
{
    EtiquetaComposta composta;
    MensagensAdiadas mensagens;
    CapturaEtiquetas captura;
    try {
        // Lives inside the try block, so the rollback is over before the captured bytes and
        // messages are gathered below.
        sql::Transaction desfeita(db);  // never committed: printing's own writes are undone
        bool direto = false;
        composta.composta = ImprimirLayoutPedido(db, etiqueta, estacao, direto) == ResultadoLayout::Impresso;
    } catch (const sql::ConnectionError&) {
        // Has to stand before the general handler, which would turn a lost connection into one
        // more message.
        throw;
    } catch (const std::exception& e) {
        composta.mensagens << TextoDoErro(e);
    }
    composta.comandos = captura.Bytes();
    // Messages told while printing come first, the text of an escaped exception last.
    composta.mensagens = mensagens.Textos() + composta.mensagens;
    return composta;
}

QList<QByteArray> ArquivosGrfDoLayout(sql::Database& db, qint64 idLayout)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::ArquivosGrfDoLayout());
    q.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsInteger(idLayout);
    q.Open();
    QList<QByteArray> arquivos;
    for (q.First(); !q.Eof(); q.Next())
        arquivos << q.FieldByName(QStringLiteral("ARQUIVO")).AsBytes();
    return arquivos;
}

} // namespace quelt::labels

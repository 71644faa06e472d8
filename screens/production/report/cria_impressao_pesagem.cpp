/*
 * Ties the report screen to the production entry list through a callback that reads company, order
 * and date from the list's current row at each call, and that returns a default context once the
 * list is gone.
 */
#include "screens/production/report/cria_impressao_pesagem.h"

#include <QPointer>

#include "frame/shared_routines.h"
#include "platform/sql/query.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/production/report/tf_pesagem_desossa_impressao.h"

namespace quelt::production {
namespace {

// The list's context, read at each click (the list does not refresh while
// the report screen is open).
ContextoListaPesagem contextoDaLista(const screens::TF_PesagemDesossa* lista)
{
    ContextoListaPesagem contexto;
    if (!lista)
        return contexto;
    const sql::Query& ordens = lista->PesagemDesossa();
    const auto valor = [&ordens](const QString& campo) {
        const int coluna = ordens.FieldIndex(campo);
        // A closed query, no current row (RecNo below 0) or an unknown column gives a null value,
        // which the conversions below turn into 0.
        return !ordens.Active() || ordens.RecNo() < 0 || coluna < 0 ? QVariant() : ordens.ValueAt(ordens.RecNo(), coluna);
    };
    contexto.codigoEmpresa = std::llround(valor(QStringLiteral("CODIGO_EMPRESA")).toDouble());
    contexto.ordemProducao = valor(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();
    contexto.dataDesossa = lista->Data();
    return contexto;
}

} // namespace

QDialog* CriaImpressaoPesagem(screens::TF_PesagemDesossa& lista, QWidget* owner)
{
    // QPointer turns null when the list is destroyed, so the callback never follows a dangling
    // pointer.
    const QPointer<screens::TF_PesagemDesossa> origem(&lista);
    return new TF_PesagemDesossaImpressao([origem] { return contextoDaLista(origem.data()); },
                                          sql::Database::Shared(), frame::LogotipoEmpresa, owner);
}

} // namespace quelt::production

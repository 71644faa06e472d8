/*
 * Tracks the one box whose label must still be read back, in pendente_ and in the status column of
 * its weighings. Espera or Carrega sets pendente_, Le compares each code with it, and Bloqueio
 * reports it while it stands. Only a matching read, a release by Libera or a new Carrega clears
 * it, while a later Espera replaces it. Database changes are committed before pendente_ follows,
 * so an exception on the way leaves the box waiting.
 */
#include "screens/station/core/verificacao_etiqueta.h"

#include "labels/comandos_zpl.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "platform/text/format_float.h"
#include "screens/station/core/verificacao_etiqueta_queries.h"

namespace quelt::station {
namespace {

using Q = VerificacaoEtiquetaQueries;

// Joins the ids into one text for the IDS bind: 7, 8 and 9 become "7,8,9". An empty list gives an
// empty text, so callers make sure there is at least one id.
QString listaIds(const std::vector<qint64>& ids)
{
    QStringList textos;
    for (qint64 id : ids)
        textos << QString::number(id);
    return textos.join(QLatin1Char(','));
}

struct LinhaLida {
    qint64 id = 0;
    qint64 numero = 0;
    QString codigo;
    QString situacao;
};

// Reads the whole result from its first row and leaves the query at its end. Each statement passed
// here has to return these four columns.
std::vector<LinhaLida> linhas(sql::Query& q)
{
    std::vector<LinhaLida> lidas;
    for (q.First(); !q.Eof(); q.Next())
        lidas.push_back({q.FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).AsInteger(),
                         q.FieldByName(QStringLiteral("NUMERO")).AsInteger(),
                         q.FieldByName(QStringLiteral("CODIGO_ETIQUETA")).AsString(),
                         q.FieldByName(QStringLiteral("SITUACAO_ETIQUETA")).AsString()});
    return lidas;
}

} // namespace

VerificacaoEtiqueta::VerificacaoEtiqueta(sql::Database& db, QString terminal, ModoVerificacao modo)
    : db_(db), terminal_(std::move(terminal)), modo_(modo)
{
}

ModoVerificacao VerificacaoEtiqueta::ModoDoTerminal(sql::Database& db, const QString& terminal)
{
    sql::Query q(db);
    q.SetSQL(Q::ModoDoTerminal());
    q.ParamByName(QStringLiteral("ESTACAO")).SetAsString(terminal);
    q.Open();
    // A terminal without a row counts as 0, and a value other than 1 or 2 also turns verification
    // off.
    switch (q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("VERIFICA_ETIQUETA")).AsInteger()) {
    case 1:
        return ModoVerificacao::Avisa;
    case 2:
        return ModoVerificacao::Exige;
    default:
        return ModoVerificacao::Desligada;
    }
}

QString VerificacaoEtiqueta::CodigoDaEtiqueta(const QStringList& linhas)
{
    // The lines are joined first, so the barcode search sees the label as a whole.
    const QList<QByteArray> codigos = labels::CodigosDeBarrasZpl(linhas.join(QStringLiteral("\r\n")).toUtf8());
    // Blank barcode fields are skipped. The result is trimmed because Le trims what the reader
    // sends before comparing the two.
    for (const QByteArray& c : codigos)
        if (!c.trimmed().isEmpty())
            return QString::fromUtf8(c).trimmed();
    return {};
}

QString VerificacaoEtiqueta::TextoSituacao(const QString& situacao, const QDateTime& quando)
{
    const QString hora = quando.isValid() ? quando.toString(QStringLiteral("HH:mm:ss")) : QString();
    // The outer trim drops the blank left when there is no valid time: "Sim 14:05:09" with one,
    // plain "Sim" without.
    if (situacao == QLatin1String("V"))
        return tr("Sim %1").arg(hora).trimmed();
    if (situacao == QLatin1String("T"))
        return tr("TROCADA %1").arg(hora).trimmed();
    if (situacao == QLatin1String("L"))
        return tr("Liberada %1").arg(hora).trimmed();
    if (situacao == QLatin1String("P"))
        return tr("Aguardando leitura");
    return {};
}

QString VerificacaoEtiqueta::numeroTexto(qint64 numero)
{
    // Pads to four digits, so 37 shows as 0037.
    return text::FormatFloat(QStringLiteral("0000"), double(numero));
}

void VerificacaoEtiqueta::Carrega()
{
    // Dropped before anything is read, so a reload that finds no row leaves no stale box behind.
    pendente_.reset();
    if (!Ligada())
        return;
    sql::Query q(db_);
    q.SetSQL(Q::UltimaEsperada());
    q.ParamByName(QStringLiteral("NOME_TERMINAL")).SetAsString(terminal_);
    q.Open();
    const std::vector<LinhaLida> lidas = linhas(q);
    if (lidas.empty())
        return;
    EtiquetaEsperada e;
    for (const LinhaLida& l : lidas)
        e.idsPesagem.push_back(l.id);
    // A box can have several weighings. All their ids are kept, but the number and code come from
    // the last row the statement returns.
    e.numero = lidas.back().numero;
    e.codigo = lidas.back().codigo;
    pendente_ = e;
}

void VerificacaoEtiqueta::Espera(const std::vector<qint64>& idsPesagem, qint64 numero, const QStringList& linhasEtiqueta)
{
    if (!Ligada() || idsPesagem.empty())
        return;
    const QString codigo = CodigoDaEtiqueta(linhasEtiqueta);
    // Leaving here does not touch pendente_: a box that was already waiting goes on waiting.
    if (codigo.isEmpty())
        return;
    sql::Transaction tx(db_);
    sql::Query q(db_);
    q.SetSQL(Q::Espera());
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.left(200));
    q.ParamByName(QStringLiteral("IDS")).SetAsString(listaIds(idsPesagem));
    q.ExecSQL();
    tx.Commit();
    // Memory keeps the same 200-character cut that was bound above, so Le compares with the text
    // sent to the database.
    pendente_ = EtiquetaEsperada{idsPesagem, numero, codigo.left(200)};
}

// Opens no transaction of its own: the caller holds one on the same connection and commits it. The
// connection is a parameter because Libera marks through the supervisor's, not db_.
void VerificacaoEtiqueta::marca(const std::vector<qint64>& ids, const QString& situacao, sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(Q::Marca());
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    q.ParamByName(QStringLiteral("IDS")).SetAsString(listaIds(ids));
    q.ExecSQL();
}

// Tries the waiting box first, then this terminal's labels. A code found in neither returns the
// default outcome without a message, which hands it on to the scan flow. The order matters: the
// waiting box's own label would otherwise be found by the query and treated as swapped.
SaidaVerificacao VerificacaoEtiqueta::Le(const QString& lido)
{
    SaidaVerificacao saida;
    const QString codigo = lido.trimmed();
    if (!Ligada() || codigo.isEmpty())
        return saida;
    // The label of the box that waits.
    if (pendente_ && codigo == pendente_->codigo) {
        sql::Transaction tx(db_);
        marca(pendente_->idsPesagem, QStringLiteral("V"), db_);
        tx.Commit();
        pendente_.reset();
        saida.desfecho = DesfechoVerificacao::Verificada;
        return saida;
    }
    sql::Query q(db_);
    q.SetSQL(Q::EtiquetaDoTerminal());
    q.ParamByName(QStringLiteral("NOME_TERMINAL")).SetAsString(terminal_);
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.Open();
    const std::vector<LinhaLida> lidas = linhas(q);
    if (lidas.empty())
        return saida;  // raw material, or a code of another kind
    std::vector<qint64> ids;
    for (const LinhaLida& l : lidas)
        ids.push_back(l.id);
    const LinhaLida& outra = lidas.front();
    // While a box waits, another label found here counts as swapped whatever its status. Say 0012
    // waits and the label of 0011 is read: both become T and 0012 goes on waiting. Reading 0012
    // then marks it V and clears pendente_, after which reading 0011 marks that one V too.
    if (pendente_) {
        // Two labels, each on the other's box: neither box can be trusted.
        std::vector<qint64> ambas = pendente_->idsPesagem;
        ambas.insert(ambas.end(), ids.begin(), ids.end());
        sql::Transaction tx(db_);
        marca(ambas, QStringLiteral("T"), db_);
        tx.Commit();
        saida.desfecho = DesfechoVerificacao::Trocada;
        saida.mensagem = MensagemEstacao{
            FormaMensagem::Dialogo,
            tr("Etiqueta trocada!\rA etiqueta lida (%1) é da pesagem %2, não da pesagem %3 recém gravada (etiqueta %4).\r"
               "Cole cada etiqueta na sua caixa e leia a etiqueta da pesagem %3.")
                .arg(codigo, numeroTexto(outra.numero), numeroTexto(pendente_->numero), pendente_->codigo),
            27, true, {}, {}};
        return saida;
    }
    // Nothing waits: an earlier box's label, read back late or again.
    if (outra.situacao == QLatin1String("P") || outra.situacao == QLatin1String("T")) {
        sql::Transaction tx(db_);
        marca(ids, QStringLiteral("V"), db_);
        tx.Commit();
        saida.desfecho = DesfechoVerificacao::Verificada;
        return saida;
    }
    saida.desfecho = DesfechoVerificacao::JaVerificada;
    saida.mensagem = MensagemEstacao{FormaMensagem::Dialogo,
                                     tr("A etiqueta %1 da pesagem %2 já foi verificada.").arg(codigo, numeroTexto(outra.numero)),
                                     20, false, {}, {}};
    return saida;
}

std::optional<MensagemEstacao> VerificacaoEtiqueta::Bloqueio() const
{
    // With Avisa a box can be waiting too, but it never holds up the next one. After a swapped
    // read pendente_ is still set, so with Exige the block stays.
    if (modo_ != ModoVerificacao::Exige || !pendente_)
        return std::nullopt;
    return MensagemEstacao{FormaMensagem::Dialogo,
                           tr("A etiqueta da pesagem %1 (%2) ainda não foi lida!\rLeia a etiqueta colada na caixa ou peça "
                              "a liberação do supervisor.")
                               .arg(numeroTexto(pendente_->numero), pendente_->codigo),
                           27, true, {}, {}};
}

void VerificacaoEtiqueta::Libera(sql::Database& supervisor, qint64 idOrdemProducao)
{
    if (!pendente_)
        return;
    // The log entry and the L mark share this transaction on the supervisor's connection, so
    // neither is committed without the other.
    sql::Transaction tx(supervisor);
    sql::Query log(supervisor);
    log.SetSQL(Q::GravaLiberacao());
    // The log names only the first weighing, while the mark below covers them all. front() is
    // valid because Espera and Carrega never store a box without ids.
    log.ParamByName(QStringLiteral("ID_PESAGEM_DESOSSA")).SetAsInteger(pendente_->idsPesagem.front());
    log.ParamByName(QStringLiteral("DESCRICAO"))
        .SetAsString(QStringLiteral("ETIQUETA NAO VERIFICADA - PESAGEM %1 - ETIQUETA %2")
                         .arg(numeroTexto(pendente_->numero), pendente_->codigo)
                         .left(200));
    log.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    log.Open();
    marca(pendente_->idsPesagem, QStringLiteral("L"), supervisor);
    tx.Commit();
    pendente_.reset();
}

} // namespace quelt::station

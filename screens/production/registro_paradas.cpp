/*
 * Reads and records production stops in the database, with each operation asking conexao() which
 * connection to use. Normally that is the shared one; while a transaction is open there, a private
 * connection is used, so a stop is committed apart from the caller's pending work. A stop starts
 * with PlanoDaParada, whose plan goes to InsereParada; ParadaAberta finds it again by workstation,
 * AssumeParada puts the current user on it, and EncerraParada ends it with a reason chosen through
 * Categorias and Motivos. The writing methods commit their own transaction before they return.
 */
#include "screens/production/registro_paradas.h"

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "screens/production/controle_parada_producao_queries.h"

namespace quelt::production {

namespace {

using Q = ControleParadaProducaoQueries;

// The person logged in (session_user), the same on either connection.
QString usuarioDaSessao(sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(Q::UsuarioSessao());
    q.Open();
    return q.FieldByName(QStringLiteral("USUARIO")).AsString();
}

// Expects an open query and reads it to the end, keeping the row order; no rows give an empty
// list. The id column differs between callers, while both statements must supply DESCRICAO.
std::vector<OpcaoParada> opcoes(sql::Query& q, const QString& campoId)
{
    std::vector<OpcaoParada> lista;
    for (q.First(); !q.Eof(); q.Next())
        lista.push_back({q.FieldByName(campoId).AsInteger(), q.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    return lista;
}

} // namespace

// Keeps a reference only, so the shared database must outlive this object. When built inside a
// transaction, empresa_ stays null and conexao() then sets no company on the private connection.
RegistroParadas::RegistroParadas(sql::Database& compartilhada) : compartilhada_(compartilhada)
{
    // Read now, while nothing else is under way: the connection of our own
    // works for the same company.
    if (!compartilhada_.InTransaction())
        empresa_ = frame::EmpresaAtual(compartilhada_);
}

// Defined here, where sql::Database is a complete type, as deleting the private connection
// requires.
RegistroParadas::~RegistroParadas() = default;

// Holds for this moment only: the answer changes as soon as a transaction starts or ends on the
// shared connection. It is the same test that conexao() makes.
bool RegistroParadas::UsaConexaoPropria() const
{
    return compartilhada_.InTransaction();
}

// The choice is made anew on each call, so a method that needs several statements on one
// connection must call this once and keep the reference, as InsereParada does for its lookups,
// sequence and insert.
sql::Database& RegistroParadas::conexao()
{
    // Applies even when a private connection exists; that one stays open, unused, until the shared
    // connection is in a transaction again.
    if (!compartilhada_.InTransaction())
        return compartilhada_;
    if (propria_ && propria_->Handle()) {
        // Each use stands alone, so a session the server ended meanwhile
        // (a restart) is replaced before it fails a statement.
        propria_->ReconnectIfLost();
        return *propria_;
    }
    // Reached on first use or when the private connection has no handle; the assignment destroys
    // the former object, so no reference to it may be kept. The parameters and the connect hook
    // are copied before OpenWith so that they are in place when the session opens.
    propria_ = std::make_unique<sql::Database>(QStringLiteral("data_base_parada_producao"));
    propria_->SetParams(compartilhada_.Params());
    propria_->AfterConnect = compartilhada_.AfterConnect;
    propria_->SetReconnects(true);
    propria_->OpenWith(compartilhada_.ConnectionParameters());
    // Null or 0 counts as no company and leaves the new session without one. The variant is read
    // as a number and rounded, so a value held as 3.0 is set as company 3.
    if (!empresa_.isNull() && empresa_.toDouble() != 0)
        frame::SetEmpresa(*propria_, std::llround(empresa_.toDouble()));
    return *propria_;
}

int RegistroParadas::IntervaloOcioso(const QVariant& codigoEmpresa)
{
    sql::Query q(conexao());
    q.SetSQL(Q::Parametros());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(codigoEmpresa);
    q.Open();
    // A company without a parameter row is passed on as a null value, so IntervaloOciosoMs settles
    // that case too and the caller gets a plain number either way.
    return IntervaloOciosoMs(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).Value());
}

std::optional<Parada> RegistroParadas::ParadaAberta(const QString& estacao)
{
    sql::Query q(conexao());
    q.SetSQL(Q::ControleParadaProducao());
    q.ParamByName(QStringLiteral("ESTACAO_TRABALHO")).SetAsString(estacao);
    q.Open();
    // No open stop is a normal answer, not an error. Otherwise only the first row is read.
    if (q.IsEmpty())
        return std::nullopt;
    Parada p;
    p.idControleParadaProducao = q.FieldByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).AsInteger();
    p.idLinhaProducao = q.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger();
    p.idTabelaPcp = q.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsInteger();
    p.estacaoTrabalho = q.FieldByName(QStringLiteral("ESTACAO_TRABALHO")).AsString();
    p.dataHoraInicio = q.FieldByName(QStringLiteral("DATA_HORA_INICIO")).AsDateTime();
    p.operador = q.FieldByName(QStringLiteral("OPERADOR")).AsString();
    p.descricaoLinhaProducao = q.FieldByName(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).AsString();
    p.descricaoEstacaoTrabalho = q.FieldByName(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).AsString();
    return p;
}

void RegistroParadas::AssumeParada(Parada& parada)
{
    sql::Database& db = conexao();
    const QString operador = usuarioDaSessao(db);
    sql::Transaction tx(db);
    sql::Query q(db);
    q.SetSQL(Q::AtualizaOperador());
    q.ParamByName(QStringLiteral("OPERADOR")).SetAsString(operador);
    q.ParamByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).SetAsInteger(parada.idControleParadaProducao);
    q.ExecSQL();
    tx.Commit();
    // Changed only after the commit, so a write that throws leaves the caller's object as it was.
    // The update matters because EncerraParada later writes parada.operador, not the session user.
    parada.operador = operador;
}

std::optional<PlanoAtivo> RegistroParadas::PlanoDaParada(TPrograma programa, const QString& terminal,
                                                         qint64 idLinhaProducao, qint64 idTabelaPcp)
{
    sql::Query q(conexao());
    // Any program other than EntradaProducao gets the statement for the output side. Both
    // statements take the same three parameters, so a change to one's names must be made in the
    // other.
    q.SetSQL(programa == TPrograma::EntradaProducao ? Q::PesquisaOPAtivaEntradaProducao()
                                                    : Q::PesquisaOPAtivaSaidaProducao());
    q.ParamByName(QStringLiteral("NOME_TERMINAL")).SetAsString(terminal);
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(idLinhaProducao);
    q.ParamByName(QStringLiteral("id_tabela_pcp")).SetAsInteger(idTabelaPcp);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    PlanoAtivo plano;
    plano.codigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    plano.idLinhaProducao = q.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger();
    plano.idTabelaPcp = q.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsInteger();
    plano.descricaoLinhaProducao = q.FieldByName(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).AsString();
    return plano;
}

// The returned stop is built from the values that were written, without reading the row back. The
// two descriptions are not stored by this insert; they travel only in the returned object.
Parada RegistroParadas::InsereParada(TPrograma programa, const QString& estacao, const PlanoAtivo& plano,
                                     const QDateTime& inicio)
{
    sql::Database& db = conexao();
    Parada p;
    p.idLinhaProducao = plano.idLinhaProducao;
    p.idTabelaPcp = plano.idTabelaPcp;
    p.descricaoLinhaProducao = plano.descricaoLinhaProducao;
    p.estacaoTrabalho = estacao;
    p.dataHoraInicio = inicio;
    {
        // The block ends this query before the transaction below begins.
        sql::Query alias(db);
        alias.SetSQL(Q::AliasEstacao());
        alias.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao);
        alias.Open();
        p.descricaoEstacaoTrabalho = alias.FieldByName(QStringLiteral("NOME_ALIAS")).AsString();
    }
    p.operador = usuarioDaSessao(db);
    sql::Transaction tx(db);
    // Drawn before the insert so that the new id is known to the caller, who needs it for
    // AssumeParada and EncerraParada.
    p.idControleParadaProducao = frame::ProximoSequencial(db, QStringLiteral("QUELT_PCP.SQ_CONTROLE_PARADA_PRODUCAO"));
    sql::Query q(db);
    q.SetSQL(Q::InsereParada());
    q.ParamByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).SetAsInteger(p.idControleParadaProducao);
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(p.idLinhaProducao);
    q.ParamByName(QStringLiteral("ID_TABELA_PCP")).SetAsInteger(p.idTabelaPcp);
    q.ParamByName(QStringLiteral("ESTACAO_TRABALHO")).SetAsString(estacao);
    q.ParamByName(QStringLiteral("DATA_HORA_INICIO")).SetAsDateTime(inicio);
    q.ParamByName(QStringLiteral("OPERADOR")).SetAsString(p.operador);
    q.ParamByName(QStringLiteral("ORIGEM_PARADA")).SetAsString(OrigemParada(programa));
    q.ExecSQL();
    tx.Commit();
    return p;
}

RegistroParadas::Encerramento RegistroParadas::EncerraParada(const Parada& parada, qint64 idCategoriaParadaMotivo)
{
    sql::Database& db = conexao();
    sql::Transaction tx(db);
    sql::Query q(db);
    q.SetSQL(Q::EncerraParada());
    q.ParamByName(QStringLiteral("OPERADOR")).SetAsString(parada.operador);
    q.ParamByName(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO")).SetAsInteger(idCategoriaParadaMotivo);
    q.ParamByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).SetAsInteger(parada.idControleParadaProducao);
    // The row count tells the outcome: 1 changed row gives Encerrada, 0 gives JaEncerrada, so a
    // stop that was no longer there to close is reported as a result and not as an exception.
    const int linhas = q.ExecSQL();
    tx.Commit();
    return linhas > 0 ? Encerramento::Encerrada : Encerramento::JaEncerrada;
}

std::vector<OpcaoParada> RegistroParadas::Categorias()
{
    sql::Query q(conexao());
    q.SetSQL(Q::CategoriaParada());
    q.Open();
    return opcoes(q, QStringLiteral("ID_CATEGORIA_PARADA"));
}

// Takes an id from Categorias. The ids it returns are those of the reasons, and it is one of
// these, not the category's, that EncerraParada expects.
std::vector<OpcaoParada> RegistroParadas::Motivos(qint64 idCategoriaParada)
{
    sql::Query q(conexao());
    q.SetSQL(Q::CategoriaParadaMotivo());
    q.ParamByName(QStringLiteral("id_categoria_parada")).SetAsInteger(idCategoriaParada);
    q.Open();
    return opcoes(q, QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"));
}

// Gives the database server's clock, which does not depend on how the terminal's own clock is set.
// InsereParada reads no clock itself, so its start time has to come from the caller.
QDateTime RegistroParadas::HoraServidor()
{
    sql::Query q(conexao());
    q.SetSQL(Q::HoraServidor());
    q.Open();
    return q.FieldByName(QStringLiteral("AGORA")).AsDateTime();
}

} // namespace quelt::production

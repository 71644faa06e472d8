#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include "frame/text_routines.h"

class QWidget;

namespace quelt::sql {
class Database;
class Dataset;
class Query;
} // namespace quelt::sql

namespace quelt::frame {

// Routines every screen and the label worker share. Each database routine
// runs one statement on its own short-lived query on the shared connection
// "Data_Base" (or the connection given: the label worker has its own) and
// keeps no state between calls.
// Database errors reach the caller as quelt::sql::SqlError unless a routine
// says otherwise.

// The server's clock (localtimestamp), as a local date and time: on the
// module's shared connection, or on `db`.
QDateTime DataHoraServidor();
QDateTime DataHoraServidor(sql::Database& db);

// The database user who logged in (session_user).
QString UsuarioBanco();

// The session's current company (pkg_quelt.get_empresa) as an integer; 0 when unset.
QVariant EmpresaAtual();
QVariant EmpresaAtual(quelt::sql::Database& db);

// Makes a company the session's current company on a connection.
void SetEmpresa(quelt::sql::Database& db, qint64 codigoEmpresa);

// What every connection the module opens itself runs first (its
// AfterConnect): the module's role (SET ROLE quelt_user), the session's
// formats (dates read and written day/month/year) and the company of the
// parameter line "DEFAULT COMPANY" (1 when absent or not a number). Tools
// that reach the database run it too, so they see what the module sees.
void PreparaSessaoModulo(quelt::sql::Database& db);

// "<Todas>" for 0 or less, without touching the database; otherwise the
// company's name upper-cased, empty when the company does not exist.
QString NomeEmpresa(qint64 codigoEmpresa);

// The current company's logo. Never raises: a null image when there is no
// row, no picture, a picture that cannot be read, or any error.
QImage LogotipoEmpresa();

// SELECT column FROM table WHERE keyColumn = :1 [AND (extraCondition)], the
// key bound as text. The first column of the first row, or null when no row.
// table, column and keyColumn are names written in the program (checked to
// be plain identifiers); extraCondition is SQL written in the program and
// must never carry operator or device input.
QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key,
                    const QString& extraCondition = {});

// A column of the single-row global configuration QUELT.CONFIG_QUELT;
// null when the table is empty.
QVariant ValorConfiguracao(const QString& column);

// Next value of a sequence ("schema.name"). A name the server cannot find
// (no such sequence or schema, not a valid name) raises the one message
// "Sequence <name> não existe!" (quelt::AppError); every other failure
// (a lost connection, an aborted transaction, a missing right) reaches the
// caller unchanged.
qint64 ProximoSequencial(const QString& sequenceName);
qint64 ProximoSequencial(quelt::sql::Database& db, const QString& sequenceName);

// The list-carrying work table QUELT.CLAUSULA_IN on "Data_Base".
void LimpaClausulaIn(int chave);
// Raises "Tipo de dado inválido!" (quelt::AppError) for a null, a Boolean
// or any value that is not a number, a moment or a text.
void InsereClausulaIn(int chave, const QVariant& value);

// Stamps the use of a label or export layout, on the database named.
void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp);
void SetarDataUtilizacaoLayout(quelt::sql::Database& db, qint64 idLayoutExp);

// Creates the RFID tag when new, then binds it to the first non-zero id
// (slaughter record, entry lot, carcass weighing) where still free, or
// releases it when all three ids are 0.
// One transaction (a savepoint of the caller's when one is open); terminals
// meeting the same new tag at once create one row.
void VinculaTagRFID(const QString& tag, qint64 codigoEmpresa, qint64 idRegistroAbate, qint64 idLoteEntrada,
                    qint64 idCarcacaPesagem, double banda);
void VinculaTagRFID(quelt::sql::Database& db, const QString& tag, qint64 codigoEmpresa, qint64 idRegistroAbate,
                    qint64 idLoteEntrada, qint64 idCarcacaPesagem, double banda);

// Applies SubstituiTexto to every line of the query's statement, in place.
void SubstituiTextoLista(quelt::sql::Query& query, const QString& search, const QString& replacement);

// True when the current record of an open dataset has a changed field: a
// replaced blob; while editing, a field whose text differs from its text
// before the edit; while inserting, a field that is not null. False for a
// missing or closed dataset or one without a current record.
bool RegistroAlterado(quelt::sql::Dataset* query);

// Switches the controls inside a container between editable and locked,
// recursing into containers first. Plain QLineEdit boxes become read-only
// instead of disabled; every other input control (text and numeric edits,
// QLineEdit subclasses, spin and date editors, buttons, check and radio
// buttons, combo boxes, grids and other item views) is enabled or disabled;
// labels, frames, panels and pictures are left as they are.
void HabilitaControles(QWidget* container, bool enable);

} // namespace quelt::frame

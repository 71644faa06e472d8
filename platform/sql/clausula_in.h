#pragma once

#include <QVariant>

namespace quelt::sql {

class Database;

// Lists of values reach IN filters through the session work table
// QUELT.CLAUSULA_IN: rows (CHAVE, value) read back with a subquery.

// Deletes the rows of a key.
void LimpaClausulaIn(Database& db, int chave);

// Inserts one value under a key: numbers go to NUMERO, moments to DATA,
// texts to CARACTER. Any other kind of value (null, Boolean, ...) raises
// "Tipo de dado inválido!" before anything is written. The value is bound.
void InsereClausulaIn(Database& db, int chave, const QVariant& value);

} // namespace quelt::sql

#pragma once

#include <QString>

namespace quelt::sql {

// Whether a parameter line's name (letter case not significant) is a libpq
// connection keyword ("USER NAME" counts as user).
bool IsConnectionKeyword(const QString& name);

// Whether it is one of the keywords that only tune how long or how a
// connection waits, never where it goes, as whom or how it is secured:
// connect_timeout, keepalives, keepalives_idle, keepalives_interval,
// keepalives_count, tcp_user_timeout. The only keywords a parameter line
// may set for the connections a database opens like its own
// (Database::ConnectionParameters).
bool IsConnectionTuning(const QString& name);

} // namespace quelt::sql

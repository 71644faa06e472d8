#pragma once

namespace quelt::sql {

// What a result column holds, decided from the server's type:
// integers (int2, int4, int8, oid) -> Integer; real, double precision -> Float;
// numeric -> Numeric; date, timestamp, timestamptz, time -> DateTime;
// char, varchar, text, name -> Text; bytea -> Blob; boolean -> Boolean;
// anything else (interval, json, uuid, ...) -> Other, read as its text.
enum class FieldKind { Integer, Float, Numeric, DateTime, Text, Blob, Boolean, Other };

inline bool isNumericKind(FieldKind k)
{
    return k == FieldKind::Integer || k == FieldKind::Float || k == FieldKind::Numeric;
}

// How a parameter reaches the server. Text is sent untyped so the server
// infers the type from where the parameter stands (a text compared with a
// numeric column works as the original database did); the others are sent
// typed: Integer as int8, Float as numeric, DateTime as timestamp, Date as
// date, Blob as binary bytea. Unknown = no value was ever given.
enum class ParamType { Unknown, Text, Integer, Float, DateTime, Date, Blob };

} // namespace quelt::sql

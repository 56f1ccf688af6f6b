#pragma once
// Machine order of texts: UTF-8 text compared by the Windows-1251 bytes of its characters, as the
// index tags order it. Characters outside that page follow all of it, by code point.
#include <string>
#include <string_view>

#include "platform/db/field_decl.h"

struct sqlite3;

namespace pelt::db {

// Name of the SQLite collation that puts rows in a tag's order.
inline constexpr std::string_view kMachineCollation = "CP1251";

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compareMachineOrder(std::string_view a, std::string_view b);

// The form in which keys are compared: blanks trimmed at both ends, Latin and Cyrillic letters upper-case.
std::string keyText(std::string_view text);

// A field as a term of ORDER BY: text fields in machine order. Columns and indexes carry no
// collation of their own, so the files stay readable by tools that do not know it.
std::string orderTerm(const FieldDecl& field);

// Registers the collation and the SQL function key_text(x) (the same as keyText) on a connection.
void registerMachineOrder(sqlite3* db);

}  // namespace pelt::db

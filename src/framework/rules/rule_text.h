#pragma once
// Composing rule formulas from the books of forms (s1) and columns (s2), and writing a rule's
// description from its formulas.
#include <string>
#include <string_view>

namespace pelt::db {
class Table;
}

namespace pelt::framework::rules {

// The formula trimmed, then "[cname;col;row]" of the trimmed parts. Nothing is checked.
std::string withCellReference(std::string_view formula, std::string_view cname, std::string_view col,
                              std::string_view row);
// The formula trimmed, then the sign.
std::string withSign(std::string_view formula, char sign);

// "<form's desc>, Графа№<column's desc>, Рядок№<row>" of one reference "[table;field;row]"; an unknown
// form leaves its name empty, an unknown column leaves "Графа№" alone.
std::string referenceText(const db::Table& s1, const db::Table& s2, std::string_view reference);

// Both formulas with their references replaced by their texts and blanks outside them dropped,
// joined by " = ". Text after a "[" that is never closed is dropped.
std::string describeRule(const db::Table& s1, const db::Table& s2, std::string_view left,
                         std::string_view right);

}  // namespace pelt::framework::rules

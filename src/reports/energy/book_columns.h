#pragma once
// The formula columns of the energy row book's two sets, in the editor's order, with their headers;
// f_n35 is never shown.
#include <string>
#include <vector>

namespace pelt::reports::energy {

enum class FormulaSet { New, Old };  // "Нові формули з жовтня 2010 року", "Старі формули "

struct BookColumn {
    std::string field;
    std::string header;  // "{year}" for the year of the editor's opening
};

const std::vector<BookColumn>& bookColumns(FormulaSet set);
// The header with the year, its lines broken where the runs of underscores stand.
std::string bookHeader(const BookColumn& column, int year);

}  // namespace pelt::reports::energy

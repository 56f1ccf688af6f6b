#pragma once
// How a cell reference chooses its rows, by the family of the report table it names.
#include <string_view>

namespace pelt::framework::rules {

// Report type the rows must have: none, a fixed one, or the rule's effective type.
enum class TypeTest { None, Fixed, Effective };
enum class KpkTest { None, Equal, AllOrZero, EqualOrZero };
// d_m equal to G_OR_M_BUD + 1, or to G_OR_M_BUD itself.
enum class BudgetTest { None, PlusOne, Itself };
enum class ExtraTest { None, TpByF4Mat, NotRecipients };

struct BlockFamily {
    TypeTest type = TypeTest::Effective;
    int fixedType = 0;
    KpkTest kpk = KpkTest::Equal;
    BudgetTest budget = BudgetTest::None;
    bool period = false;
    ExtraTest extra = ExtraTest::None;
    // Row book whose line gives the row number, through the row's p_bal_spr; empty: the row's nstr.
    std::string_view rowBook = {};
    std::string_view dateField = "datvz";
    // Sum every matching row; otherwise take the first.
    bool sum = false;
};

// The family of a report table, its name compared without regard to case.
const BlockFamily& blockFamily(std::string_view table);

}  // namespace pelt::framework::rules

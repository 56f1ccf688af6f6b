#pragma once
// The pull rules of the branch reports' "ПЛАН": each rule of a form's prefix fills one target cell of the
// form's own value table with the signed sum of cells of the branch value tables of the same date. A
// rule names its tables, fields and rows by position ("[" table ";" field ";" row "]"); the parts are
// looked up among the value tables' declarations, never evaluated, and every value is bound. The rules
// apply in stored order in one transaction; a rule that does not resolve is skipped and listed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// How a form finds the rows of a rule's target row number.
enum class PullTarget {
    EveryRow,     // every row of the date with that `nstr`
    FirstOfPlan,  // the first row of the date whose product brand has that `nstr_plan`
};

struct PullForm {
    std::string_view window;
    std::string_view table;
    std::string_view prefix;
    PullTarget target;
};

// The four forms with the pull.
std::span<const PullForm> pullForms();
// The form of that window, or nullptr.
const PullForm* findPullForm(std::string_view window);

struct PullTerm {
    std::string table;
    std::string field;
    int row = 0;
    bool subtract = false;
};

// A rule read against the form and the value tables' declarations.
struct PulledRule {
    enum class Status {
        Applies,
        OtherForm,   // its prefix is not the form's
        Unbalanced,  // unequal numbers of "[" and "]" on the right: skipped without a word
        Unresolved,  // listed with `reason`
    };
    Status status = Status::OtherForm;
    std::string field;  // the target field, as declared
    int row = 0;
    std::vector<PullTerm> terms;
    std::string reason;
};

PulledRule readRule(const PullForm& form, std::string_view expr1, std::string_view expr2);

struct UnresolvedRule {
    std::string expr1;
    std::string expr2;
    std::string reason;
};

struct PullResult {
    int applied = 0;
    std::vector<UnresolvedRule> unresolved;
};

// Applies the form's rules of is_connect for `date`, in one transaction. Throws db::DbError when the
// branch database lacks a table; then nothing is written.
PullResult pull(db::Container& branch, const PullForm& form, text::Date date);

// The one message listing the rules left out; empty when there are none.
std::string unresolvedMessage(const std::vector<UnresolvedRule>& rules);

}  // namespace pelt::reports::branch

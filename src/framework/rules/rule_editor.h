#pragma once
// Changes the rule editor makes: rules of the open rule table and the books of forms and columns.
// Every change is written at once; nothing is checked, empty texts are stored as they are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"

namespace pelt::db {
class Table;
}

namespace pelt::framework::rules {

inline constexpr std::string_view kAddFormFirst = "Добавьте сначала форму в первый справочник";
// The type the editor chooses after replacing a rule.
inline constexpr std::int64_t kTypeAfterReplace = 4;

struct RuleFields {
    std::string expr1;
    std::string expr2;
    std::string desc;
    std::optional<std::int64_t> type;  // nothing chosen: stored as 0, the type given to a run
};

// The rule table the editor opens: the year's for "Год", the quarter's otherwise.
std::string_view editorRuleTable(bool year);

// A new rule with a new key, the texts trimmed. Gives its record number.
std::int64_t addRule(db::Table& rules, const RuleFields& fields);
// Overwrites the rule `current`; adds one instead when the table holds no rule. Gives the record
// number written.
std::int64_t replaceRule(db::Table& rules, std::optional<std::int64_t> current, const RuleFields& fields);
// What loading a rule into the composer copies.
RuleFields ruleFields(const db::Record& rule);

std::int64_t addForm(db::Table& s1, std::string_view cname, std::string_view desc);
// Deletes the form and every column of it.
void deleteForm(db::Table& s1, db::Table& s2, std::int64_t formRecno);
// The columns of the form whose key is given, in record order.
std::vector<db::Record> formColumns(const db::Table& s2, std::string_view formKey);
// Adds a column to the form; the message when the book of forms is empty (nothing is added then).
std::optional<std::string> addColumn(const db::Table& s1, db::Table& s2, std::string_view formKey,
                                     std::string_view col, std::string_view desc);

}  // namespace pelt::framework::rules

#pragma once
// What the rule editor does with the pull rules and their two catalogues: references composed from a
// form, a column and a row, the readable text, rules inserted, replaced and deleted, forms and columns
// added and deleted (a form with its columns). Nothing in a rule is checked; every change is written
// at once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/check_prints.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// "[" table ";" field ";" row "]" of the trimmed parts.
std::string ruleReference(std::string_view table, std::string_view field, std::string_view row);
// The right side with `text` (a reference, "+" or "-") appended to its trimmed content.
std::string appendToRight(std::string_view right, std::string_view text);

// The three lists of the editor.
enum class RuleList { Rules, Forms, Columns };

class RuleEditor {
public:
    // Throws db::DbError when the branch database lacks is_connect, c1 or c2.
    explicit RuleEditor(db::Container& branch);

    // The live rows, in stored order.
    std::vector<db::Record> rules() const;
    std::vector<db::Record> forms() const;
    std::vector<db::Record> columnsOf(std::string_view formKey) const;

    // The readable text of the two sides from the current catalogues.
    std::string describe(std::string_view left, std::string_view right) const;

    // A new rule of the three texts, trimmed (the text cut to its field's 254 characters).
    void insertRule(std::string_view left, std::string_view right, std::string_view desc);
    // Overwrites the rule of that record; with no live rule at all, inserts one.
    void replaceRule(std::int64_t recno, std::string_view left, std::string_view right,
                     std::string_view desc);
    void deleteRule(std::int64_t recno);

    void addForm(std::string_view cname, std::string_view desc);
    // The form's columns, then the form, in one transaction.
    void deleteForm(std::int64_t recno);
    // False, adding nothing, when the catalogue has no form.
    bool addColumn(std::string_view formKey, std::string_view col, std::string_view desc);
    void deleteColumn(std::int64_t recno);

    // One text field of a row of a list, typed in place; cut to the field's width like every store.
    void edit(RuleList list, std::int64_t recno, std::string_view field, std::string_view text);
    // The live rules in stored order for the rule list's print layout "rs".
    print::PrintJob rulesJob() const;

private:
    db::Table& tableOf(RuleList list);

    db::Container& branch_;
    db::Table rules_;
    db::Table forms_;
    db::Table columns_;
};

}  // namespace pelt::reports::branch

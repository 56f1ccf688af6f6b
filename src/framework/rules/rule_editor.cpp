/*
 * Turns the editor's input into inserts, updates and deletion marks, and reads a stored rule back
 * into the editor's fields. Adding and replacing a rule build their values through the same
 * helper, so both trim and default alike. Columns hang on a form through pkey, the link that
 * deleting, listing and adding columns all go by.
 */
#include "framework/rules/rule_editor.h"

#include "framework/rules/rule_tables.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::rules {

using text::trimBlanks;

namespace {

db::FieldValues ruleValues(const RuleFields& fields) {
    return {{"expr1", trimBlanks(fields.expr1)},
            {"expr2", trimBlanks(fields.expr2)},
            {"desc", trimBlanks(fields.desc)},
            {"p_adi_tp", fields.type.value_or(0)}};
}

}  // namespace

std::string_view editorRuleTable(bool year) { return year ? kYearRules : kQuarterRules; }

std::int64_t addRule(db::Table& rules, const RuleFields& fields) { return rules.insert(ruleValues(fields)); }

std::int64_t replaceRule(db::Table& rules, std::optional<std::int64_t> current, const RuleFields& fields) {
    // Rules may exist with none selected; that case adds a rule too, so nothing is overwritten by
    // guesswork.
    if (rules.count() == 0 || !current) return addRule(rules, fields);
    rules.update(*current, ruleValues(fields));
    return *current;
}

RuleFields ruleFields(const db::Record& rule) {
    // Rescaling to 0 decimals makes the mantissa the whole number itself. A rule saved with no
    // type comes back as 0, not as an empty optional.
    return {.expr1 = std::string(rule["expr1"].text()),
            .expr2 = std::string(rule["expr2"].text()),
            .desc = std::string(rule["desc"].text()),
            .type = rule["p_adi_tp"].decimal().rescaled(0).mantissa()};
}

std::int64_t addForm(db::Table& s1, std::string_view cname, std::string_view desc) {
    return s1.insert({{"cname", trimBlanks(cname)}, {"desc", trimBlanks(desc)}});
}

void deleteForm(db::Table& s1, db::Table& s2, std::int64_t formRecno) {
    const auto form = s1.get(formRecno);
    if (!form) return;
    // The columns are marked before their form, so an interruption between the two steps cannot
    // leave columns whose form is gone.
    s2.markDeleted({.where = "pkey = :k", .params = {{"k", (*form)["pkey"]}}});
    s1.markDeleted(formRecno);
}

std::vector<db::Record> formColumns(const db::Table& s2, std::string_view formKey) {
    return s2.fetch({.where = "pkey = :k", .params = {{"k", formKey}}});
}

std::optional<std::string> addColumn(const db::Table& s1, db::Table& s2, std::string_view formKey,
                                     std::string_view col, std::string_view desc) {
    if (s1.count() == 0) return std::string(kAddFormFirst);
    s2.insert({{"pkey", formKey}, {"col", trimBlanks(col)}, {"desc", trimBlanks(desc)}});
    return std::nullopt;
}

}  // namespace pelt::framework::rules

/*
 * Carries the rule editor's changes into is_connect, c1 and c2 and reads their rows back for the
 * lists, the readable text and the print job. The constructor opens one table object per list, and
 * the methods work through these. New rows go in with trimmed texts, while cells typed in place
 * are routed by tableOf and passed on as they are. Deleting marks rows; a form's deletion touches
 * two tables and so runs in a transaction of its own.
 */
#include "reports/branch/pull_rules_editor.h"

#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/branch/pull_rules_text.h"

namespace pelt::reports::branch {

namespace {

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

db::FieldValues ruleValues(std::string_view left, std::string_view right, std::string_view desc) {
    return {{"expr1", trimmed(left)}, {"expr2", trimmed(right)}, {"desc", trimmed(desc)}};
}

}  // namespace

// Each part is trimmed by itself, so " t1 ", "f2" and " 12" give "[t1;f2;12]".
std::string ruleReference(std::string_view table, std::string_view field, std::string_view row) {
    return "[" + trimmed(table) + ";" + trimmed(field) + ";" + trimmed(row) + "]";
}

// Only the existing content is trimmed. Repeated calls build a side up step by step: "[t1;f2;12] "
// with "+" becomes "[t1;f2;12]+".
std::string appendToRight(std::string_view right, std::string_view text) {
    return trimmed(right) + std::string(text);
}

RuleEditor::RuleEditor(db::Container& branch)
    : branch_(branch),
      rules_(db::Table::stored(branch, "is_connect")),
      forms_(db::Table::stored(branch, "c1")),
      columns_(db::Table::stored(branch, "c2")) {}

std::vector<db::Record> RuleEditor::rules() const { return rules_.fetch(); }

std::vector<db::Record> RuleEditor::forms() const { return forms_.fetch(); }

std::vector<db::Record> RuleEditor::columnsOf(std::string_view formKey) const {
    return columns_.fetch({.where = "pkey = :pkey", .params = {{"pkey", db::Value(formKey)}}});
}

// The catalogues are read again on each call, so a description edited a moment ago already shows.
std::string RuleEditor::describe(std::string_view left, std::string_view right) const {
    return ruleText(RuleCatalogue::read(branch_), left, right);
}

void RuleEditor::insertRule(std::string_view left, std::string_view right, std::string_view desc) {
    rules_.insert(ruleValues(left, right, desc));
}

void RuleEditor::replaceRule(std::int64_t recno, std::string_view left, std::string_view right,
                             std::string_view desc) {
    // With no rule to overwrite, `recno` is ignored and the texts become the first rule.
    if (rules_.count() == 0) return insertRule(left, right, desc);
    rules_.update(recno, ruleValues(left, right, desc));
}

void RuleEditor::deleteRule(std::int64_t recno) { rules_.markDeleted(recno); }

void RuleEditor::addForm(std::string_view cname, std::string_view desc) {
    forms_.insert(db::FieldValues{{"cname", trimmed(cname)}, {"desc", trimmed(desc)}});
}

void RuleEditor::deleteForm(std::int64_t recno) {
    // The form is read first because its pkey is what finds its columns. A `recno` without a row
    // ends here, before a transaction is opened.
    const auto form = forms_.get(recno);
    if (!form) return;
    // Both marks are committed together, so a form is not left deleted while its columns stay live
    // under its key.
    db::Transaction transaction(branch_);
    columns_.markDeleted({.where = "pkey = :pkey", .params = {{"pkey", (*form)["pkey"]}}});
    forms_.markDeleted(recno);
    transaction.commit();
}

bool RuleEditor::addColumn(std::string_view formKey, std::string_view col, std::string_view desc) {
    // The check is that the catalogue has some form; `formKey` itself is not looked up. It is
    // stored untrimmed, since columnsOf compares it with pkey.
    if (forms_.count() == 0) return false;
    columns_.insert(
        db::FieldValues{{"pkey", std::string(formKey)}, {"col", trimmed(col)}, {"desc", trimmed(desc)}});
    return true;
}

void RuleEditor::deleteColumn(std::int64_t recno) { columns_.markDeleted(recno); }

db::Table& RuleEditor::tableOf(RuleList list) {
    switch (list) {
        case RuleList::Rules:
            return rules_;
        case RuleList::Forms:
            return forms_;
        // Columns leaves the switch for the final return, so a reference is returned on every
        // path.
        case RuleList::Columns:
            break;
    }
    return columns_;
}

void RuleEditor::edit(RuleList list, std::int64_t recno, std::string_view field, std::string_view text) {
    tableOf(list).update(recno, db::FieldValues{{std::string(field), std::string(text)}});
}

print::PrintJob RuleEditor::rulesJob() const {
    std::vector<print::CheckRule> listed;
    for (const auto& rule : rules())
        listed.push_back({.expr1 = std::string(rule["expr1"].text()),
                          .expr2 = std::string(rule["expr2"].text()),
                          .desc = std::string(rule["desc"].text())});
    return print::rsPrintJob(listed, {});
}

}  // namespace pelt::reports::branch

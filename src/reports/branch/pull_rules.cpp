/*
 * Carries out the stored link rules that fill a report's figures from other branch tables. pull
 * reads the rules from is_connect, and readRule turns each pair of texts into a target field, a
 * row and a list of terms. The value worked out from the terms for the date is then written to the
 * rows found by targetRows. A rule is taken whole or not at all, and one that cannot be understood
 * is collected with its reason for unresolvedMessage. Reading and writing share one transaction,
 * committed after the last rule.
 */
#include "reports/branch/pull_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "reports/branch/report_dates.h"
#include "schema/branch_schema.h"

namespace pelt::reports::branch {

namespace {

// Each prefix includes the opening bracket and the first semicolon; readRule counts on this when
// it takes the prefix's last character as the start of the field name.
constexpr std::array<PullForm, 4> kForms = {{
    {"marka_zvit", "marka_vuz", "[MARKA_VUZ;", PullTarget::FirstOfPlan},
    {"tep_zvit", "tep_zvit", "[TEP_ZVIT;", PullTarget::EveryRow},
    {"zatr_vuz", "zatr_vuz", "[ZATR_VUZ;", PullTarget::EveryRow},
    {"zatr_plan_vuz", "zatr_plan_vuz", "[ZATR_PLAN_VUZ;", PullTarget::EveryRow},
}};

// The value tables a rule may read: they carry a row number and a date.
constexpr std::array<std::string_view, 5> kSourceTables = {"tep_zvit", "zatr_vuz", "zatr_plan_vuz",
                                                           "marka_vuz", "marka_plan_vuz"};

constexpr std::string_view kRowField = "nstr";

// Built once and kept for the life of the program, so the declaration pointers handed out by
// sourceTable and numericField stay valid.
const std::vector<db::TableDecl>& declarations() {
    static const auto decls = schema::branchTables();
    return decls;
}

// The list of permitted tables is checked before the schema, so a rule naming another existing
// table is refused just like an unknown name.
const db::TableDecl* sourceTable(std::string_view name) {
    if (std::none_of(kSourceTables.begin(), kSourceTables.end(),
                     [&](std::string_view t) { return text::equalsIgnoreCase(t, name); }))
        return nullptr;
    for (const auto& decl : declarations())
        if (text::equalsIgnoreCase(decl.name, name)) return &decl;
    return nullptr;
}

// The numeric field of that name, as declared; nullptr for another kind or none.
const db::FieldDecl* numericField(const db::TableDecl& table, std::string_view name) {
    for (const auto& field : table.fields)
        if (text::equalsIgnoreCase(field.name, name))
            return field.isScaled() || field.type == db::FieldType::Integer ? &field : nullptr;
    return nullptr;
}

// Decimal digits only; a leading zero does not matter.
std::optional<int> wholeRow(std::string_view text) {
    text = text::trimBlanks(text);
    // Nine digits at most, since 999999999 still fits a 32-bit int and a tenth digit could
    // overflow it. " 007 " reads as 7; a sign or an empty text gives nullopt.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int row = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        row = row * 10 + (ch - '0');
    }
    return row;
}

// `after` and `before` are the positions of the two delimiters, which are themselves left out.
// `before` must be the greater, or the length would wrap around.
std::string_view part(std::string_view text, std::size_t after, std::size_t before) {
    return text::trimBlanks(text.substr(after + 1, before - after - 1));
}

std::vector<std::size_t> positions(std::string_view text, char ch) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ch) found.push_back(i);
    return found;
}

PulledRule unresolved(std::string reason) {
    return {.status = PulledRule::Status::Unresolved, .reason = std::move(reason)};
}

std::string unknownField(std::string_view table, std::string_view field) {
    return fmt::format("у таблиці «{}» немає числової графи «{}»", table, field);
}

std::string notWholeRow(std::string_view row) { return fmt::format("рядок «{}» не є цілим числом", row); }

// Term i lies between the i-th "[" and "]" and holds the (2i-1)-th and 2i-th ";" of the whole text.
std::optional<std::string> readTerms(std::string_view expr2, std::vector<PullTerm>& terms) {
    // Needs as many "]" as "[", because closes is indexed by the position in opens; readRule
    // checks this before calling.
    const auto opens = positions(expr2, '[');
    const auto closes = positions(expr2, ']');
    const auto semis = positions(expr2, ';');
    for (std::size_t i = 0; i < opens.size(); ++i) {
        const auto open = opens[i];
        const auto close = closes[i];
        const auto inside =
            std::count_if(semis.begin(), semis.end(), [&](std::size_t s) { return s > open && s < close; });
        // The bound is tested first because the later conditions index semis. For the second term,
        // i = 1, the semicolons are semis[2] and semis[3]. A "]" standing before its "[" has none
        // inside and is refused too, which keeps the calls of part in range.
        if (2 * i + 1 >= semis.size() || inside != 2 || semis[2 * i] < open || semis[2 * i + 1] > close)
            return fmt::format("посилання {} не має двох «;» між дужками", i + 1);
        const auto tableName = part(expr2, open, semis[2 * i]);
        const auto fieldName = part(expr2, semis[2 * i], semis[2 * i + 1]);
        const auto rowText = part(expr2, semis[2 * i + 1], close);
        const auto* table = sourceTable(tableName);
        if (!table) return fmt::format("таблиця «{}» не є таблицею значень галузевих звітів", tableName);
        const auto* field = numericField(*table, fieldName);
        if (!field) return unknownField(table->name, fieldName);
        const auto row = wholeRow(rowText);
        if (!row) return notWholeRow(rowText);
        // Names are stored as the schema spells them, whatever the case in the rule, so OpenTables
        // keeps one entry per table.
        terms.push_back({.table = table->name,
                         .field = field->name,
                         .row = *row,
                         .subtract = close + 1 < expr2.size() && expr2[close + 1] == '-'});
    }
    return std::nullopt;
}

db::Query rowsOf(int row, text::Date date) {
    auto query = rowsOfDate(date);
    // The brackets keep the date condition whole whatever operators it contains; its own
    // parameters stay in place and :row is added to them.
    query.where = fmt::format("{} = :row AND ({})", kRowField, query.where);
    query.params.push_back({"row", db::Value(row), std::string(kRowField)});
    return query;
}

// The value tables of the branch database, opened as rules name them.
class OpenTables {
public:
    explicit OpenTables(db::Container& branch) : branch_(branch) {}
    // Opens a table on first use. Inserting into a std::map leaves references valid, so callers
    // may hold one table while another is being opened.
    db::Table& operator[](const std::string& name) {
        auto found = tables_.find(name);
        if (found == tables_.end()) found = tables_.emplace(name, db::Table::stored(branch_, name)).first;
        return found->second;
    }

private:
    db::Container& branch_;
    std::map<std::string, db::Table> tables_;
};

// Record numbers of the target rows of the date.
std::vector<std::int64_t> targetRows(const PullForm& form, OpenTables& tables, int row, text::Date date) {
    std::vector<std::int64_t> rows;
    auto& own = tables[std::string(form.table)];
    // These tables hold the row number themselves, so all rows of that number and date are
    // targets.
    if (form.target == PullTarget::EveryRow) {
        auto query = rowsOf(row, date);
        query.fields = {"pkey"};
        for (const auto& record : own.fetch(query)) rows.push_back(record.recno());
        return rows;
    }
    // Otherwise the number is found through the brand book: each brand's nstr_plan is looked up by
    // key, and the first row of the date whose brand has the wanted number is the only target.
    std::map<std::string, int, std::less<>> planRows;
    for (const auto& brand : tables["marka_spr"].fetch({.fields = {"pkey", "nstr_plan"}}))
        planRows.emplace(std::string(brand["pkey"].text()),
                         static_cast<int>(brand["nstr_plan"].decimal().rescaled(0).mantissa()));
    auto query = rowsOfDate(date);
    query.fields = {"marka_spr"};
    for (const auto& record : own.fetch(query)) {
        const auto brand = planRows.find(record["marka_spr"].text());
        if (brand != planRows.end() && brand->second == row) return {record.recno()};
    }
    return rows;
}

}  // namespace

std::span<const PullForm> pullForms() { return kForms; }

const PullForm* findPullForm(std::string_view window) {
    // The window name must match exactly, unlike the prefixes, tables and fields, which ignore
    // case.
    for (const auto& form : kForms)
        if (form.window == window) return &form;
    return nullptr;
}

PulledRule readRule(const PullForm& form, std::string_view expr1, std::string_view expr2) {
    if (expr1.size() < form.prefix.size() ||
        !text::equalsIgnoreCase(expr1.substr(0, form.prefix.size()), form.prefix))
        return {};
    // Comes before the target is parsed and protects readTerms, which pairs the brackets by index.
    if (positions(expr2, '[').size() != positions(expr2, ']').size())
        return {.status = PulledRule::Status::Unbalanced};
    // In "[TEP_ZVIT;sum_plan;5]" this is 9, the next semicolon is at 18 and the bracket at 20,
    // which gives the field "sum_plan" and the row "5".
    const auto afterPrefix = form.prefix.size() - 1;
    const auto semi = expr1.find(';', afterPrefix + 1);
    const auto close = expr1.find(']');
    if (semi == std::string_view::npos || close == std::string_view::npos || close < semi)
        return unresolved("ціль не має двох «;» між дужками");
    const auto fieldName = part(expr1, afterPrefix, semi);
    const auto rowText = part(expr1, semi, close);
    const auto* table = sourceTable(form.table);
    const auto* field = table ? numericField(*table, fieldName) : nullptr;
    // The row number itself may not be a target, since rules find their rows by it.
    if (!field || text::equalsIgnoreCase(field->name, kRowField))
        return unresolved(unknownField(form.table, fieldName));
    const auto row = wholeRow(rowText);
    if (!row) return unresolved(notWholeRow(rowText));
    PulledRule rule{.status = PulledRule::Status::Applies, .field = field->name, .row = *row};
    // One unreadable term drops the whole rule, so a value is never worked out from part of its
    // terms.
    if (auto reason = readTerms(expr2, rule.terms)) return unresolved(std::move(*reason));
    return rule;
}

PullResult pull(db::Container& branch, const PullForm& form, text::Date date) {
    PullResult result;
    OpenTables tables(branch);
    db::Transaction transaction(branch);
    // Rules run one after another, each writing its target before the next one reads, so their
    // order matters when one reads a row that another fills.
    const auto rules = tables["is_connect"].fetch({.fields = {"expr1", "expr2"}});
    for (const auto& record : rules) {
        const auto expr1 = record["expr1"].text();
        const auto expr2 = record["expr2"].text();
        const auto rule = readRule(form, expr1, expr2);
        if (rule.status == PulledRule::Status::Unresolved)
            result.unresolved.push_back({std::string(expr1), std::string(expr2), rule.reason});
        if (rule.status != PulledRule::Status::Applies) continue;
        db::Decimal sum;
        for (const auto& term : rule.terms) {
            // A term stands for the sum of its field over all rows of that number on the date, not
            // for a single row.
            const auto value = tables[term.table].sum(term.field, rowsOf(term.row, date));
            sum = term.subtract ? sum - value : sum + value;
        }
        auto& own = tables[std::string(form.table)];
        for (const auto recno : targetRows(form, tables, rule.row, date))
            own.update(recno, db::FieldValues{{rule.field, sum}});
        // Counts rules, not rows: a rule that found no target row is counted as well.
        ++result.applied;
    }
    // Reached only after the last rule, so an exception on the way leaves the changes uncommitted.
    transaction.commit();
    return result;
}

std::string unresolvedMessage(const std::vector<UnresolvedRule>& rules) {
    // An empty text means that there is nothing to report.
    if (rules.empty()) return {};
    std::string message = "Не виконано зв'язки, яких не розпізнано:";
    for (const auto& rule : rules)
        message += fmt::format("\n{} = {}: {}", text::trimBlanks(rule.expr1), text::trimBlanks(rule.expr2),
                               rule.reason);
    return message;
}

}  // namespace pelt::reports::branch

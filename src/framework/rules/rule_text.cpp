/*
 * Composes formula text from chosen parts and turns finished formulas into readable descriptions.
 * A description is built by walking each side character by character and handing every closed
 * reference to referenceText, which finds the form in s1 and then the column in s2 under that
 * form's key. The books are only read.
 */
#include "framework/rules/rule_text.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::framework::rules {

using text::trimBlanks;

std::string withCellReference(std::string_view formula, std::string_view cname, std::string_view col,
                              std::string_view row) {
    return fmt::format("{}[{};{};{}]", trimBlanks(formula), trimBlanks(cname), trimBlanks(col),
                       trimBlanks(row));
}

std::string withSign(std::string_view formula, char sign) { return std::string(trimBlanks(formula)) + sign; }

namespace {

// Table, field and row parts of "[table;field;row]", each trimmed; missing parts are empty.
std::array<std::string_view, 3> referenceParts(std::string_view reference) {
    // Each bracket is removed only if present, so a bare "table;field;row" is cut the same way.
    if (reference.starts_with('[')) reference.remove_prefix(1);
    if (reference.ends_with(']')) reference.remove_suffix(1);
    // The parts are views into the caller's text and must not outlive it.
    std::array<std::string_view, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The last part is not searched for a separator and takes all that is left: "[f;c;1;2]"
        // gives the row "1;2".
        const auto cut = i + 1 < parts.size() ? reference.find(';') : std::string_view::npos;
        parts[i] = trimBlanks(reference.substr(0, cut));
        if (cut == std::string_view::npos) break;
        reference.remove_prefix(cut + 1);
    }
    return parts;
}

// Scans the book and gives the first record whose trimmed field equals `value`. Only the stored
// texts are trimmed here, so `value` and `formKey` have to arrive trimmed. With `formKey` set,
// records of other forms are passed over.
std::optional<db::Record> firstWhere(const db::Table& book, std::string_view field, std::string_view value,
                                     std::optional<std::string_view> formKey = std::nullopt) {
    auto rows = book.select();
    while (rows.next()) {
        const auto& row = rows.record();
        if (formKey && trimBlanks(row["pkey"].text()) != *formKey) continue;
        if (trimBlanks(row[field].text()) == value) return row;
    }
    return std::nullopt;
}

void appendFormula(std::string& out, const db::Table& s1, const db::Table& s2, std::string_view formula) {
    // Position of the "[" being read, empty outside a reference. Until the "]" comes, blanks and
    // further "[" belong to the reference and are not copied on their own.
    std::optional<std::size_t> open;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char ch = formula[i];
        if (open) {
            if (ch == ']') {
                out += referenceText(s1, s2, formula.substr(*open, i + 1 - *open));
                open.reset();
            }
        } else if (ch == '[') {
            open = i;
        } else if (ch != ' ') {
            out += ch;
        }
    }
}

}  // namespace

std::string referenceText(const db::Table& s1, const db::Table& s2, std::string_view reference) {
    const auto [table, field, row] = referenceParts(reference);
    std::string formName;
    std::string column = "Графа№";
    // The column is looked up only under a form that was found, since the same column name may
    // occur under several forms. With an unknown form, "[x;y;5]" gives ", Графа№, Рядок№5".
    if (const auto form = firstWhere(s1, "cname", table)) {
        formName = trimBlanks((*form)["desc"].text());
        const std::string formKey(trimBlanks((*form)["pkey"].text()));
        if (const auto col = firstWhere(s2, "col", field, formKey))
            column += trimBlanks((*col)["desc"].text());
    }
    return std::string(trimBlanks(fmt::format("{}, {}, Рядок№{}", formName, column, row)));
}

std::string describeRule(const db::Table& s1, const db::Table& s2, std::string_view left,
                         std::string_view right) {
    std::string out;
    appendFormula(out, s1, s2, left);
    out += " = ";
    appendFormula(out, s1, s2, right);
    return out;
}

}  // namespace pelt::framework::rules

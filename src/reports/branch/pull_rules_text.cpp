/*
 * Rewrites a rule as text by scanning its sides character by character. ruleText hands both sides
 * to appendSide, which cuts out each bracketed piece for referenceText; that splits it with
 * between and looks the parts up in the catalogue. Names are trimmed both when the catalogue is
 * read and when a reference is split, so plain equality is enough to match them.
 */
#include "reports/branch/pull_rules_text.h"

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"

namespace pelt::reports::branch {

namespace {

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// The text between `from` (excluded) and `to`, trimmed; empty when either is missing.
std::string between(std::string_view text, std::size_t from, std::size_t to) {
    // The order test keeps `to - from - 1` from wrapping around when the separators stand in the
    // wrong order. Neighbouring separators, as in ";;", give an empty part.
    if (from == std::string_view::npos || to == std::string_view::npos || to <= from) return {};
    return trimmed(text.substr(from + 1, to - from - 1));
}

void appendSide(const RuleCatalogue& catalogue, std::string_view side, std::string& out) {
    // For example "[t;f;3] - 5" gives the reference's text followed directly by "-5".
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (side[i] == '[') {
            const auto close = side.find(']', i);
            if (close == std::string_view::npos) return;
            out += referenceText(catalogue, side.substr(i, close - i + 1));
            // `i` stops on the "]", and the loop's own step moves past it.
            i = close;
        } else if (side[i] != ' ') {
            out += side[i];
        }
    }
}

}  // namespace

RuleCatalogue RuleCatalogue::read(db::Container& branch) {
    RuleCatalogue catalogue;
    for (const auto& row : db::Table::stored(branch, "c1").fetch())
        catalogue.forms.push_back(
            {trimmed(row["pkey"].text()), trimmed(row["cname"].text()), trimmed(row["desc"].text())});
    for (const auto& row : db::Table::stored(branch, "c2").fetch())
        catalogue.columns.push_back(
            {trimmed(row["pkey"].text()), trimmed(row["col"].text()), trimmed(row["desc"].text())});
    return catalogue;
}

std::string referenceText(const RuleCatalogue& catalogue, std::string_view reference) {
    const auto open = reference.find('[');
    const auto first = reference.find(';');
    // A missing first ";" makes the second count as missing too, so "[abc]" has three empty parts
    // and reads ", Графа№, Рядок№".
    const auto second = first == std::string_view::npos ? first : reference.find(';', first + 1);
    const auto close = reference.find(']');
    const auto table = between(reference, open, first);
    const auto field = between(reference, first, second);
    const auto row = between(reference, second, close);
    std::string form;
    std::string column;
    for (const auto& f : catalogue.forms) {
        // The form is found by cname, but its columns are joined by pkey. The first form with the
        // name decides: a later duplicate is not tried, even when the first lacks the column.
        if (f.cname != table) continue;
        form = f.desc;
        for (const auto& c : catalogue.columns)
            if (c.pkey == f.pkey && c.col == field) {
                column = c.desc;
                break;
            }
        break;
    }
    // The row is copied from the reference without a lookup. A form described as "A", a column as
    // "5" and row 12 give "A, Графа№5, Рядок№12".
    return trimmed(form + ", Графа№" + column + ", Рядок№" + row);
}

std::string ruleText(const RuleCatalogue& catalogue, std::string_view left, std::string_view right) {
    std::string text;
    appendSide(catalogue, left, text);
    text += " = ";
    appendSide(catalogue, right, text);
    return text;
}

}  // namespace pelt::reports::branch

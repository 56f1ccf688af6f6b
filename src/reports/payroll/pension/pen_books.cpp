/*
 * Adds entries to the two pension books and lists the types for a chooser. Only addType checks its
 * input; addBookRow stores what it is given.
 */
#include "reports/payroll/pension/pen_books.h"

#include <algorithm>

#include "platform/text/trim.h"

namespace pelt::reports::payroll::pension {

// Both tests run before anything is returned, so the user learns of a missing name and number
// together. A number of " 7 " is trimmed and stored as id 7, while "12", "a" and an empty text
// give NoNumber.
std::vector<TypeRefusal> addType(db::Table& types, std::string_view name, std::string_view number,
                                 std::string_view comment) {
    std::vector<TypeRefusal> refused;
    const std::string_view n = text::trimBlanks(number);
    if (text::trimBlanks(name).empty()) refused.push_back(TypeRefusal::NoName);
    if (n.size() != 1 || n[0] < '0' || n[0] > '9') refused.push_back(TypeRefusal::NoNumber);
    if (!refused.empty()) return refused;
    types.insert({{"id", n[0] - '0'},
                  {"cname", std::string(text::trimBlanks(name))},
                  {"ccomment", std::string(text::trimBlanks(comment))}});
    return refused;
}

std::int64_t addBookRow(db::Table& rows, std::string_view cnum, bool lerr, std::string_view cname,
                        std::int64_t type) {
    return rows.insert(
        {{"cnum", std::string(cnum)}, {"lerr", lerr}, {"cname", std::string(cname)}, {"pen_tp", type}});
}

std::vector<TypeChoice> typeChoices(const db::Table& types) {
    std::vector<TypeChoice> out;
    for (const db::Record& r : types.fetch())
        out.push_back(
            {r["id"].decimal().rounded(0).mantissa(), std::string(text::trimBlanks(r["cname"].text()))});
    // The sort is stable, so types sharing an id stay in the order they were fetched.
    std::ranges::stable_sort(out, {}, &TypeChoice::id);
    return out;
}

}  // namespace pelt::reports::payroll::pension

/*
 * Adds typed lines to the declaration's row book and turns the section table into name and number
 * pairs, whose number fits the section argument of an insertion.
 */
#include "reports/tax/nds_book.h"

#include "platform/text/trim.h"
#include "reports/tax/nds_text.h"

namespace pelt::reports::tax {

std::variant<std::int64_t, std::string> addNdsBookRow(db::Table& book, std::string_view code, int section,
                                                      std::string_view name) {
    const std::string_view c = text::trimBlanks(code), n = text::trimBlanks(name);
    // The first failing check decides the message, code before section before name: with code and
    // name both blank the caller gets kNoCode.
    if (c.empty()) return std::string(kNoCode);
    if (section == 0) return std::string(kNoSection);
    if (n.empty()) return std::string(kNoName);
    return book.insert(db::FieldValues{{"cnum", std::string(c)},
                                       {"rozdil", db::Decimal(section)},
                                       {"cname", std::string(n)},
                                       {"col1", ""},
                                       {"col2", ""}});
}

std::vector<std::pair<std::string, int>> ndsSections(const db::Table& rozdil) {
    std::vector<std::pair<std::string, int>> out;
    // The section is stored as text, so "2" becomes 2 here, and a blank cell becomes 0, which
    // addNdsBookRow refuses.
    for (const db::Record& r : rozdil.fetch())
        out.emplace_back(std::string(text::trimBlanks(r["cname"].text())),
                         int(boxNumber(r["rozdil"].text())));
    return out;
}

}  // namespace pelt::reports::tax

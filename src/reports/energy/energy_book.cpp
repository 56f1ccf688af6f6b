/*
 * Checks the three input boxes and inserts them as one row of the energy row book, or shows a
 * message and inserts nothing.
 */
#include "reports/energy/energy_book.h"

#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::energy {

std::optional<std::int64_t> addEnergyBookRow(db::Table& book, std::string_view number, std::string_view name,
                                             std::string_view code) {
    const std::string_view n = text::trimBlanks(number), c = text::trimBlanks(code),
                           nm = text::trimBlanks(name);
    const auto nstr = db::Decimal::parse(n);
    const auto kod = db::Decimal::parse(c);
    // Text that does not parse as a number is refused like a blank box, so no row is stored
    // without a numeric nstr and kod.
    if (n.empty() || c.empty() || nm.empty() || !nstr || !kod) {
        shell::messages().show(shell::MessageIcon::Information, kBookInputTitle, kBookInputMessage);
        return std::nullopt;
    }
    return book.insert({{"nstr", *nstr}, {"cname", std::string(nm)}, {"kod", *kod}});
}

}  // namespace pelt::reports::energy

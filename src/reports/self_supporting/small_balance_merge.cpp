/*
 * Supplies what the consolidation of subordinates needs to pair Form 1-m rows across databases and
 * add their amounts. Rows pair by the book's row code rather than by p_bal_spr, which is a key
 * into one database's own book.
 */
#include <map>
#include <memory>
#include <optional>

#include "framework/consolidation/same_row_sum.h"
#include "reports/self_supporting/small_balance.h"

namespace pelt::reports::self_supporting {
namespace {

namespace consolidation = framework::consolidation;

struct Entry {
    std::int64_t nstr = 0;
    bool heading = false;
};

using Book = std::map<std::string, Entry, std::less<>>;

Book bookOf(const db::Table& book) {
    Book entries;
    for (const db::Record& e : book.fetch())
        entries.try_emplace(std::string(e["pkey"].text()),
                            Entry{e["nstr"].decimal().rescaled(0).mantissa(), e["is_group"].logical()});
    return entries;
}

}  // namespace

consolidation::KeyHook SmallBalanceForm::uorg_row_keys() const {
    return [](const db::Table& report, const db::Table&) -> consolidation::RowKeyOf {
        // Each report table brings the book of its own container, read once here; the shared
        // pointer keeps it alive for as long as the returned function, or a copy of it, exists.
        auto book = std::make_shared<const Book>(
            bookOf(db::Table::stored(report.container(), kSmallBalanceBook, report.schema())));
        return [book](const db::Record& row) -> std::optional<std::string> {
            if (row["is_del"].logical()) return std::nullopt;
            const auto found = book->find(row["p_bal_spr"].text());
            if (found == book->end() || found->second.heading) return std::nullopt;
            return std::to_string(found->second.nstr);
        };
    };
}

consolidation::RowMerge SmallBalanceForm::do_uorg_sum_repl(const db::Layout& target,
                                                           const db::Layout& source) const {
    return consolidation::onePerReportRow(consolidation::SameRowSum({"beg", "end"}, {})(target, source));
}

std::vector<std::string> SmallBalanceForm::uorg_sum_fields() const {
    // Besides the amounts, the key function above reads p_bal_spr and is_del, so both have to be
    // listed.
    return {"beg", "end", "p_bal_spr", "is_del"};
}

}  // namespace pelt::reports::self_supporting

#include "framework/consolidation/same_row_sum.h"

#include "framework/report/cells.h"

namespace pelt::framework::consolidation {

const std::vector<std::size_t>& SameRowSum::Positions::of(const db::Layout& current,
                                                          const std::vector<std::string>& columns) {
    // A layout freed and another made at the same address must not reuse the positions.
    const auto stale = [&] {
        for (std::size_t i = 1; i < at.size(); ++i)
            if (at[i] >= current.size() || current.name(at[i]) != names[i - 1]) return true;
        return false;
    };
    if (layout != &current || stale()) {
        layout = &current;
        at = {current.at("nstr")};
        names.clear();
        for (const std::string& column : columns) {
            at.push_back(current.at(column));
            names.push_back(current.name(at.back()));
        }
    }
    return at;
}

bool SameRowSum::operator()(db::Record& target, const db::Record& source, int op) {
    const auto& to = target_.of(target.layout(), columns_);
    const auto& from = source_.of(source.layout(), columns_);
    if (report::wholeOf(target.at(to[0])) != report::wholeOf(source.at(from[0]))) return false;
    for (std::size_t i = 1; i < to.size(); ++i) {
        db::Value& cell = target.at(to[i]);
        const db::Value& add = source.at(from[i]);
        if (report::isCrossCell(cell) || report::isCrossCell(add)) continue;
        const db::Decimal amount = report::amountOf(add);
        cell = op == 0 ? report::amountOf(cell) + amount : report::amountOf(cell) - amount;
    }
    return true;
}

}  // namespace pelt::framework::consolidation

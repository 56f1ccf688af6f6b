/*
 * Gathers figures date by date and reduces them to one amount on request. WeightedOverDates keeps
 * the values themselves and weighs them only in mean, because a value's share depends on how many
 * its date ends up with. TotalOverDates needs just a running sum and the dates that gave a value.
 * Both leave a -1 out of the arithmetic and note it in crossed_.
 */
#include "framework/consolidation/dated_mean.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "framework/consolidation/combine_rule.h"

namespace pelt::framework::consolidation {

WeightedOverDates::Date& WeightedOverDates::on(std::string_view date) {
    auto found = dates_.find(date);
    if (found == dates_.end()) found = dates_.emplace(std::string(date), Date{}).first;
    return found->second;
}

void WeightedOverDates::add(std::string_view date, const db::Decimal& value, const db::Decimal& volume) {
    auto& at = on(date);
    // Set anew by each call rather than summed, so the date's volume counts once; a -1 value still
    // sets it.
    at.volume = volume.isCross() ? db::Decimal() : volume;
    if (value.isCross())
        crossed_ = true;
    else
        at.values.push_back(value);
}

void WeightedOverDates::addOwn(std::string_view date, const db::Decimal& value, const db::Decimal& volume) {
    auto& at = on(date);
    if (value.isCross()) {
        crossed_ = true;
        return;
    }
    at.values.push_back(value);
    at.volumes.push_back(volume.isCross() ? db::Decimal() : volume);
}

db::Decimal WeightedOverDates::mean(int scale) const {
    const bool valued =
        std::any_of(dates_.begin(), dates_.end(), [](const auto& at) { return !at.second.values.empty(); });
    if (!valued && crossed_) return db::Decimal(-1);
    // Each value weighs its date's volume × shares / the date's count of values, or its own volume × shares:
    // exact, and the dates' volumes keep their proportion.
    std::int64_t shares = 1;
    // Values 10 and 20 on a date of volume 6 and 30 on a date of volume 4 make shares 2: the
    // weights are 6, 6 and 8, the mean 420 / 20 = 21.
    for (const auto& [date, at] : dates_)
        if (!at.values.empty()) shares = std::lcm(shares, static_cast<std::int64_t>(at.values.size()));
    const auto over = [&](bool byVolume) {
        WeightedMean mean;
        for (const auto& [date, at] : dates_) {
            if (at.values.empty()) continue;
            const db::Decimal share(shares / static_cast<std::int64_t>(at.values.size()));
            for (std::size_t i = 0; i < at.values.size(); ++i) {
                if (!byVolume)
                    mean.add(at.values[i], share);
                else if (at.volumes.empty())
                    mean.add(at.values[i], at.volume * share);
                else
                    mean.add(at.values[i], at.volumes[i] * db::Decimal(shares));
            }
        }
        return mean;
    };
    // A total weight of 0 cannot divide, so the values are weighed by shares alone: the three
    // above give 90 / 4 = 22.5.
    const auto weighed = over(true);
    return weighed.weight.isZero() ? over(false).mean(scale) : weighed.mean(scale);
}

void TotalOverDates::add(std::string_view date, const db::Decimal& value) {
    if (value.isCross()) {
        crossed_ = true;
        return;
    }
    sum_ += value;
    if (!dates_.contains(date)) dates_.emplace(date);
}

db::Decimal TotalOverDates::sum() const { return dates_.empty() && crossed_ ? db::Decimal(-1) : sum_; }

db::Decimal TotalOverDates::mean(int scale) const {
    if (dates_.empty()) return crossed_ ? db::Decimal(-1) : db::Decimal(0).rescaled(scale);
    // 5 and 7 on one date and 6 on another give 18 / 2 = 9.
    return db::Decimal::divide(sum_, db::Decimal(static_cast<std::int64_t>(dates_.size())), scale);
}

}  // namespace pelt::framework::consolidation

#pragma once
// Figures over the dates of a period, where a date may hold more than one row of the figure.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"

namespace pelt::framework::consolidation {

// Σ value × volume / Σ volume over the dates, the values of one date sharing its volume alike (two rows of
// a date weigh half of it each, the date's tonnes counted once) or each weighing a volume of its own;
// without volume on any date the dates count alike, each as the mean of its values. A -1 value or volume
// takes no part. A date's values are all of one kind.
class WeightedOverDates {
public:
    // A value of `date`, whose volume is `volume` (the same for every value of the date).
    void add(std::string_view date, const db::Decimal& value, const db::Decimal& volume);
    // A value of `date` weighing its own `volume`, as a row holding its quality beside its tonnes.
    void addOwn(std::string_view date, const db::Decimal& value, const db::Decimal& volume);
    // The mean to `scale` decimals; 0 without a value, -1 when every value was -1.
    db::Decimal mean(int scale) const;

private:
    struct Date {
        std::vector<db::Decimal> values;
        std::vector<db::Decimal> volumes;  // the values' own, when they weigh their own
        db::Decimal volume;                // shared by the values otherwise
    };
    Date& on(std::string_view date);
    std::map<std::string, Date, std::less<>> dates_;
    bool crossed_ = false;
};

// An amount, or a headcount whose period figure is the mean of its dates: a -1 adds nothing, and the mean
// counts only the dates holding a value other than -1 (two rows of a date add).
class TotalOverDates {
public:
    void add(std::string_view date, const db::Decimal& value);
    // The sum; 0 without a value, -1 when every value was -1.
    db::Decimal sum() const;
    // The sum over the dates it holds, to `scale` decimals; 0 without a value, -1 when every value was -1.
    db::Decimal mean(int scale) const;

private:
    db::Decimal sum_;
    std::set<std::string, std::less<>> dates_;
    bool crossed_ = false;
};

}  // namespace pelt::framework::consolidation

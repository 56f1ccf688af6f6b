#pragma once
// The widths of a report's amount fields that a sum merged into them must keep within: a sum wider than
// its field stops the adding before anything is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

class FieldWidths {
public:
    // By position of the table's layout.
    explicit FieldWidths(const db::Table& table);

    // The amount of `mantissa` at `scale` takes no more characters than the field at position `at` has.
    bool fits(std::size_t at, std::int64_t mantissa, int scale) const {
        if (at >= fields_.size() || fields_[at].wholeDigits < 0) return true;
        const Field& field = fields_[at];
        if (scale != field.decimals) return fitsAtScale(field, mantissa, scale);
        return mantissa < 0 ? mantissa > -field.negativeLimit : mantissa < field.positiveLimit;
    }
    // The highest and the lowest mantissa at `scale` that fit the field at `at`.
    struct Limits {
        std::int64_t highest = INT64_MAX, lowest = INT64_MIN;
    };
    Limits limitsAt(std::size_t at, int scale) const;
    // Throws ConsolidationError naming `org`, the row number and the field of a sum that does not fit,
    // then `outcome`.
    [[noreturn]] void refuse(std::size_t at, const db::Decimal& sum, const OrgLink& org, std::int64_t nstr,
                             std::string_view outcome = kNothingWritten) const;
    // Refuses the first amount of `row`, a row of the table's layout, that does not fit.
    void require(const db::Record& row, const OrgLink& org, std::int64_t nstr) const;

private:
    struct Field {
        std::string name;
        int wholeDigits = -1;  // the digits before the point a positive amount may have; -1: not checked
        int decimals = 0;
        // The mantissas at `decimals` that no longer fit, by sign (INT64_MAX: every one fits).
        std::int64_t positiveLimit = INT64_MAX, negativeLimit = INT64_MAX;
    };
    static bool fitsAtScale(const Field& field, std::int64_t mantissa, int scale);
    std::vector<Field> fields_;
};

}  // namespace pelt::framework::consolidation

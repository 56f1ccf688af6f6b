/*
 * Sums report rows into groups and writes each group as one DBF record, both steps steered by the
 * same declaration. sumGroups returns a map from group key to one sum per declared amount;
 * TransferWriter lays out the fields, appends one or more such maps and ends with finish. The map
 * sorts the records within one append, while later appends follow on without merging equal keys.
 * Fields and values are matched by position, so both are built as key first, then amounts.
 */
#include "framework/transfer/transfer_writer.h"

#include <fmt/format.h>

#include "framework/report/cells.h"

namespace pelt::framework::transfer {
namespace {

const db::Decimal kThousand(1000);
constexpr int kThousandthsScale = 5;  // two decimals divided by 1000, exactly

std::vector<dbf::Field> fileFields(const TransferDecl& decl) {
    std::vector<dbf::Field> fields = decl.keyFields;
    for (const TransferAmount& a : decl.amounts)
        fields.push_back({a.field, dbf::FieldType::Numeric, 16, decl.amountDecimals});
    return fields;
}

// Called while writer_ is being initialised, so the folder exists before the writer is
// constructed. A bare file name needs no folder.
std::filesystem::path madeFolder(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return file;
}

}  // namespace

std::string quarterFileName(const TransferDecl& decl, std::int64_t code, text::Date date) {
    // Integer division: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3 = 2.
    const int quarter = (date.month + 2) / 3;
    return fmt::format("{}{}{:02}{}{}.dbf", decl.prefix, code, date.year % 100, quarter, decl.suffix);
}

Groups sumGroups(const db::Table& report, const report::ReportCondition& condition, const TransferDecl& decl,
                 const report::ReportIdentity& id) {
    Groups groups;
    db::Cursor cursor = report.select(condition.toQuery(report.decl()));
    // Reused for each row; every slot is overwritten, so nothing carries over from the row before.
    std::vector<db::Decimal> add(decl.amounts.size());
    while (cursor.next()) {
        const db::Record& r = cursor.record();
        if (decl.admit && !decl.admit(r)) continue;
        for (std::size_t i = 0; i < decl.amounts.size(); ++i) {
            const TransferAmount& a = decl.amounts[i];
            // An amount that does not count still fills its slot with zero, which keeps the sums
            // aligned with decl.amounts.
            add[i] = a.source.empty() || (a.takes && !a.takes(r, id)) ? db::Decimal()
                                                                      : report::summedAmountOf(r[a.source]);
            // 12.34 becomes 0.01234, and rounding waits until append, so small cells are not lost
            // from the sum.
            if (decl.thousands) add[i] = db::Decimal::divide(add[i], kThousand, kThousandthsScale);
        }
        GroupKey key;
        if (decl.keyOf) {
            key = decl.keyOf(r);
        } else {
            for (const std::string& f : decl.groupKey) key.push_back(report::wholeOf(r[f]));
        }
        // The first row of a group supplies the starting sums; for a known key try_emplace changes
        // nothing and the loop below adds the row.
        auto [it, fresh] = groups.try_emplace(std::move(key), add);
        if (fresh) continue;
        for (std::size_t i = 0; i < add.size(); ++i) {
            // Replacing makes the cursor's order decide the result; a later row that `takes`
            // refuses overwrites with 0.
            if (decl.amounts[i].lastRow)
                it->second[i] = add[i];
            else
                it->second[i] += add[i];
        }
    }
    return groups;
}

// decl_ is a reference, so the declaration has to outlive the writer.
TransferWriter::TransferWriter(const std::filesystem::path& file, const TransferDecl& decl,
                               std::optional<std::chrono::year_month_day> stamp)
    : decl_(decl),
      writer_(madeFolder(file), fileFields(decl),
              dbf::WriteOptions(decl.codePage, dbf::MemoFormat::Fpt, stamp)) {}

void TransferWriter::append(const Groups& groups) {
    std::vector<dbf::Value> values;
    for (const auto& [key, sums] : groups) {
        // Tests the sum before rounding: 0.001 is still written, as 0.00 with two decimals.
        if (decl_.skipZeroFirst && !sums.empty() && sums.front().isZero()) continue;
        values.clear();
        if (decl_.keyValues) {
            values = decl_.keyValues(key);
        } else {
            for (std::int64_t k : key) values.emplace_back(db::Decimal(k));
        }
        for (std::size_t i = 0; i < sums.size(); ++i) {
            if (i < decl_.amounts.size() && decl_.amounts[i].blank)
                values.emplace_back(std::monostate{});
            else
                values.emplace_back(sums[i].rounded(decl_.amountDecimals));
        }
        writer_.append(values);
    }
}

}  // namespace pelt::framework::transfer

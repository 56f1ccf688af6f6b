/*
 * Writes the debt report of one chosen fund, recoding some rows and inserting a calculated total
 * record for each KPK. Rows are first summed by KPK, KEKV and row number, because the fixed codes
 * are looked up by row number. They are then regrouped under their file codes and appended in that
 * order, while a running sum collects what the total needs. The shared layout and the request are
 * copied before the fund's prefix, filter and report type are put in.
 */
#include "reports/treasury/transfer/fund_file.h"

#include <algorithm>

#include "framework/report/cells.h"

namespace pelt::reports::treasury::transfer {

namespace {

using framework::transfer::GroupKey;
using framework::transfer::Groups;

// The file KEKV of a row: the fixed code of its row number, else its own KEKV.
std::int64_t fileKekv(const FundFile& fund, std::int64_t nstr, std::int64_t kekv) {
    // With Form 7's codes, row 10 gives 0 and row 20 gives 1, while a row 30 of KEKV 2210 keeps
    // 2210.
    const auto fixed = fund.rowCodes.find(nstr);
    return fixed == fund.rowCodes.end() ? kekv : fixed->second;
}

// Groups keyed by KPK, file KEKV and (where the file has a record per row) row number, in the file's
// order.
Groups byFileKekv(const FundFile& fund, const Groups& byRow) {
    Groups out;
    for (const auto& [key, sums] : byRow) {
        const std::int64_t kpk = key[0], kekv = key[1], nstr = key[2];
        // Without a record per row the third key part is 0, so rows sharing a code merge: amounts
        // 5 and 7 of rows 30 and 40 under 2210 become one record of 12. A new entry already holds
        // its sums, hence the skip that keeps them from being added twice.
        auto [it, fresh] = out.try_emplace({kpk, fileKekv(fund, nstr, kekv), fund.recordPerRow ? nstr : 0}, sums);
        if (fresh) continue;
        for (std::size_t i = 0; i < sums.size(); ++i) it->second[i] += sums[i];
    }
    return out;
}

}  // namespace

FundFile form7Fund() {
    return {.general = {"F7", 1},
            .special = {"P7", 2},
            .generalLeavesOut = {10},
            .rowCodes = {{10, 0}, {20, 1}},
            .totalAfter = 3240,
            .totalCode = 9999,
            .totalGathers = {0, 1}};
}

std::optional<std::filesystem::path> writeFundFile(const db::Table& report, const TransferRequest& request,
                                                   bool generalFund, std::string_view folder) {
    const TransferLayout& layout = *request.layout;
    // The layout pointer must be set and its fund present; neither is checked here.
    const FundFile& fund = *layout.fund;
    const Fund& chosen = generalFund ? fund.general : fund.special;

    framework::transfer::TransferDecl file = layout.file;
    // Must precede the file name, which is built from this prefix.
    file.prefix = chosen.prefix;
    auto target =
        transferTarget(folder, framework::transfer::quarterFileName(file, request.codeSet, request.id.ddate));
    if (!target) return std::nullopt;

    file.groupKey = {"kpk", "kekv", "nstr"};
    // The row number serves only for grouping and recoding; the record gets the first two key
    // parts.
    file.keyValues = [](const GroupKey& key) {
        return std::vector<dbf::Value>{db::Decimal(key[0]), db::Decimal(key[1])};
    };
    const std::vector<std::int64_t> leftOut =
        generalFund ? fund.generalLeavesOut : std::vector<std::int64_t>{};
    file.admit = [&layout, leftOut](const db::Record& r) {
        const std::int64_t nstr = framework::report::wholeOf(r["nstr"]);
        return is_nstr_k(layout.rows, nstr) && std::ranges::find(leftOut, nstr) == leftOut.end();
    };
    TransferRequest ofFund = request;
    ofFund.id.naditp = chosen.reportType;
    const Groups groups =
        byFileKekv(fund, framework::transfer::sumGroups(report, exportCondition(ofFund), file, ofFund.id));

    framework::transfer::TransferWriter writer(*target, file, request.stamp);
    std::vector<db::Decimal> running(file.amounts.size());
    std::int64_t kpk = 0;
    for (const auto& [key, sums] : groups) {
        // A KPK without a record of the closing code gets no total, and its collected sums are
        // dropped here so they cannot reach the next KPK.
        if (key[0] != kpk) std::ranges::fill(running, db::Decimal());
        kpk = key[0];
        writer.append({{key, sums}});
        if (std::ranges::find(fund.totalGathers, key[1]) != fund.totalGathers.end())
            for (std::size_t i = 0; i < sums.size(); ++i) running[i] += sums[i];
        // A total code of 0 means the file has no totals. For Form 7, codes 0 and 1 sort before
        // 3240, so amounts of 100 and 50 are already gathered when 3240 is met, and 9999 follows
        // with 150.
        if (fund.totalCode == 0 || key[1] != fund.totalAfter) continue;
        writer.append({{{kpk, fund.totalCode, 0}, running}});
        std::ranges::fill(running, db::Decimal());
    }
    writer.finish();
    return target;
}

}  // namespace pelt::reports::treasury::transfer

/*
 * Exports a report's listed rows into a transfer file and can name the rows with amounts that the
 * file does not cover. Both tasks start from the same base condition on date, kinds and type. The
 * export narrows it to the span of listed row numbers, while the check for omitted rows reads them
 * all, since a missing row may lie outside that span. The list of exported rows must be ascending,
 * because its first and last entries bound the query.
 */
#include "reports/treasury/transfer/transfer_file.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::reports::treasury::transfer {

using framework::report::CompareOp;
using framework::report::ReportCondition;

namespace {

// The report's rows the export reads, whatever their row number.
ReportCondition reportRows(const TransferRequest& request) {
    const auto& id = request.id;
    ReportCondition c;
    c.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("kpk", -1, CompareOp::Ne)
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("p_adi_tp", id.naditp);
    // Only the window's material kind, so that total rows are not counted beside the rows they sum.
    if (request.layout->byMaterial) c.add("tp", id.tp);
    return c;
}

// Whether `group` is a code group above `code` (2700 and 2000 above 2720); the total line is none.
bool holds(std::int64_t group, std::int64_t code) {
    // Without the equality test 2720 would count as its own group, since rounding it down to tens
    // changes nothing. The zero test is needed because a code below 1000 rounds down to 0 at the
    // last unit.
    if (group == 0 || group == code) return false;
    for (std::int64_t unit : {10, 100, 1000})
        if (code - code % unit == group) return true;
    return false;
}

bool hasAmount(const db::Record& r, const TransferRequest& request) {
    for (const framework::transfer::TransferAmount& a : request.layout->file.amounts) {
        // Only cells the file would take from this row count: an amount without a source, or one
        // whose own test refuses the row, is passed over.
        if (a.source.empty() || (a.takes && !a.takes(r, request.id))) continue;
        if (framework::report::summedAmountOf(r[a.source]) != db::Decimal(0)) return true;
    }
    return false;
}

}  // namespace

ReportCondition exportCondition(const TransferRequest& request) {
    ReportCondition c = reportRows(request);
    // Only the span of the exported rows is read; the row list picks among them.
    const std::vector<std::int64_t>& rows = request.layout->rows;
    // For a list of 10, 20 and 50 the query reads rows 10 to 50, and the declaration's filter then
    // drops a row 30.
    if (!rows.empty()) c.add("nstr", rows.front(), CompareOp::Ge).add("nstr", rows.back(), CompareOp::Le);
    return c;
}

std::vector<LeftOutRow> leftOutRows(const db::Table& report, const TransferRequest& request) {
    const TransferLayout& layout = *request.layout;
    if (!layout.namesLeftOut) return {};
    using framework::report::wholeOf;
    // Fetched whole because each candidate is compared with the other rows of its KPK.
    const std::vector<db::Record> rows = report.fetch(reportRows(request).toQuery(report.decl()));
    auto listed = [&](const db::Record& r) { return is_nstr_k(layout.rows, wholeOf(r["nstr"])); };
    // The set gives the order by KPK, KEKV and row number, and names a repeated row once.
    std::set<LeftOutRow> out;
    for (const db::Record& r : rows) {
        const std::int64_t kpk = wholeOf(r["kpk"]), code = wholeOf(r["kekv"]);
        if (code == 0 || listed(r) || !hasAmount(r, request)) continue;
        // A row needs no mention in two cases. Either it is itself a group above another row,
        // which is judged on its own, or a listed row is a group above it. Unlisted 2720 is
        // covered by a listed 2700 but named when only 2110 is listed; unlisted 2700 is passed
        // over when 2720 exists.
        const bool reached = std::ranges::any_of(rows, [&](const db::Record& o) {
            if (wholeOf(o["kpk"]) != kpk) return false;
            const std::int64_t other = wholeOf(o["kekv"]);
            return holds(code, other) || (listed(o) && holds(other, code));
        });
        if (!reached) out.insert({kpk, code, wholeOf(r["nstr"])});
    }
    return {out.begin(), out.end()};
}

std::string leftOutText(const std::vector<LeftOutRow>& rows) {
    if (rows.empty()) return {};
    std::string text = "Рядки звіту з сумами, яких немає серед рядків файлу:";
    for (const LeftOutRow& r : rows)
        text += "\nКПК " + std::to_string(r.kpk) + ", КЕКВ " + std::to_string(r.kekv) + ", рядок " +
                std::to_string(r.nstr);
    return text;
}

std::string transferFileName(const TransferLayout& layout, std::int64_t codeSet, text::Date date) {
    return framework::transfer::quarterFileName(layout.file, codeSet, date);
}

std::optional<std::filesystem::path> transferTarget(std::string_view folder, const std::string& name) {
    std::string dir(text::trimBlanks(folder));
    // Tested after trimming, so a folder of blanks counts as empty too.
    if (dir.empty()) return std::nullopt;
    std::ranges::replace(dir, '\\', '/');
    return std::filesystem::path(dir) / name;
}

std::optional<std::filesystem::path> writeTransferFile(const db::Table& report,
                                                       const TransferRequest& request,
                                                       std::string_view folder) {
    const TransferLayout& layout = *request.layout;
    auto target = transferTarget(folder, transferFileName(layout, request.codeSet, request.id.ddate));
    if (!target) return std::nullopt;

    framework::transfer::TransferDecl file = layout.file;
    // Both are required: a form whose layout does not divide writes full amounts even when the
    // option is checked.
    file.thousands = request.thousands && layout.divides;
    framework::transfer::TransferWriter writer(*target, file, request.stamp);
    writer.append(framework::transfer::sumGroups(report, exportCondition(request), file, request.id));
    writer.finish();
    return target;
}

}  // namespace pelt::reports::treasury::transfer

/*
 * Groups accounting postings by the row number that the cost-code book gives their code, then
 * writes the groups into report rows. incomeGroupsImport only reads: it takes the code totals,
 * loads the book once, and in a single pass over the postings adds amounts to up to three sets of
 * lines. Its result goes to writeIncomeGroups, which puts the totals and the lines into the report
 * within one transaction.
 */
#include "reports/treasury/imports/income_groups_import.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/db/transaction.h"
#include "reports/treasury/imports/postings.h"
#include "reports/treasury/imports/report_cells.h"

namespace pelt::reports::treasury::imports {

namespace {

constexpr std::int64_t kBalanceRow = 10;  // the row of the transferred balance

struct BookEntry {
    std::int64_t row;
    std::int64_t op;
};

// Keyed by spz. emplace keeps the first live record of a code, so later duplicates are ignored. op
// is looked up only for forms with a transferred balance; otherwise 0 is stored and not consulted.
std::unordered_map<std::int64_t, BookEntry> costCodes(const VorlenRules& form, const DbfColumns& zachto) {
    const std::size_t spz = zachto.at("spz"), rad = zachto.at(form.groupRowColumn);
    const std::optional<std::size_t> op =
        form.transferredBalance ? std::optional(zachto.at("op")) : std::nullopt;
    std::unordered_map<std::int64_t, BookEntry> out;
    for (const dbf::Row& r : zachto.table().rows) {
        if (r.deleted) continue;
        const std::string row = zachto.text(r, rad);
        out.emplace(zachto.whole(r, spz), BookEntry{row.empty() ? zachto.whole(r, rad) : leadingNumber(row),
                                                    op ? zachto.whole(r, *op) : 0});
    }
    return out;
}

// A new group starts with this code and an empty sum. Codes 25 and 31 under row 50 end as one line
// with code 31, and that code later decides which report rows the line goes to.
void add(GroupLines& lines, std::optional<std::int64_t> row, std::int64_t code, const db::Decimal& amount) {
    GroupLine& line = lines.try_emplace(row, GroupLine{code, {}}).first->second;
    line.code = std::max(line.code, code);
    line.sum += amount;
}

bool hasFourDigits(std::int64_t code) { return code >= 1000 && code <= 9999; }

}  // namespace

IncomeGroupsImport incomeGroupsImport(const VorlenRules& form, const DbfColumns& postings,
                                      const DbfColumns& chart, const DbfColumns& zachto, std::int64_t nkpk,
                                      text::Date ddate, const VorlenValues& values) {
    IncomeGroupsImport result;
    result.totals = vorlenCodeTotals(form, postings, chart, nkpk, ddate, values);
    const VorlenValues v = afterDialog(form, values);
    const std::string accrued = trim(v.cLotOfBsNdoch), listed = trim(v.cLotOfBs);
    const std::string ss = trim(v.cSs);
    // A side counts if its account pair occurs in the listed text, or if account and sub-account
    // both equal the dialog's. An empty list or empty account cannot match, so with both empty no
    // posting is a receipt.
    auto matches = [&](const Side& s) {
        return (!listed.empty() && contains(listed, s.pair())) ||
               (!v.cBs.empty() && trim(s.bs) == v.cBs && trim(s.ss) == ss);
    };
    const auto book = costCodes(form, zachto);
    const Postings p(postings);
    for (const dbf::Row* r : p.ofYear(nkpk, ddate)) {
        const std::int64_t code = p.code(*r);
        const auto entry = book.find(code);
        const bool known = entry != book.end();
        const std::optional<std::int64_t> row = known ? std::optional(entry->second.row) : std::nullopt;
        // Accrued income is tested apart from receipts, so one posting may enter both ndoch and
        // finans.
        if (known && !accrued.empty() && contains(accrued, p.debit(*r).pair()))
            add(result.ndoch, row, code, p.summe(*r));
        // An ordinary posting is a receipt by its debit side. A return is matched by its credit
        // side and taken with the opposite sign, so a return of 100 lowers the group by 100.
        std::optional<db::Decimal> receipt;
        if (!p.isReturn(*r) && matches(p.debit(*r)))
            receipt = p.summe(*r);
        else if (p.isReturn(*r) && matches(p.credit(*r)))
            receipt = -p.summe(*r);
        // Unless the form keeps to book codes, receipts of unknown codes continue under the empty
        // row.
        if (!receipt || (form.groupsOfBookCodesOnly && !known)) continue;
        add(result.finans, row, code, *receipt);
        if (form.transferredBalance && known && entry->second.op == 0 && entry->second.row == kBalanceRow)
            add(result.pzal, row, code, *receipt);
    }
    return result;
}

std::size_t writeIncomeGroups(db::Table& report, const framework::report::ReportCondition& window,
                              const VorlenRules& form, const IncomeGroupsImport& result,
                              const VorlenValues& values) {
    // Opened before the totals are written, so that they and the lines are committed together.
    db::Transaction transaction(report.container());
    const std::size_t totals = writeVorlenTotals(report, window, form, result.totals, values);
    ReportCells rows(report, window);
    for (const auto& [field, lines] :
         {std::pair{"ndoch", &result.ndoch}, std::pair{"finans", &result.finans}}) {
        for (const auto& [row, line] : *lines) {
            // With neither a four-digit code nor a row number there is nothing to find a report
            // row by. This check also makes the dereference of row below valid.
            if (!hasFourDigits(line.code) && !row) continue;
            rows.set(
                [&line = line, &row = row](const db::Record& r) {
                    // Rows without a kekv are never touched here. A four-digit highest code picks
                    // rows by kekv, any other by row number: the group of codes 25 and 31 goes to
                    // nstr 50.
                    if (wholeOf(r, "kekv") == 0) return false;
                    return hasFourDigits(line.code) ? wholeOf(r, "kekv") == line.code
                                                    : wholeOf(r, "nstr") == *row;
                },
                {{field, line.sum}});
        }
    }
    // Only codes found in the book reach pzal, so row always holds a value.
    for (const auto& [row, line] : result.pzal)
        rows.set([&row = row](const db::Record& r) { return wholeOf(r, "nstr") == *row; },
                 {{"pzal", line.sum}});
    transaction.commit();
    return totals + rows.filledCells();
}

}  // namespace pelt::reports::treasury::imports

/*
 * Reads both source files and runs the code dialog first, then does all its writing in one
 * transaction. Inside it the order matters: part 1 takes its account amounts, the formulas are
 * refreshed and the report is totalled, and only then are the part-2 sums written, because one of
 * them is compared with a computed row of part 1. do_import_form6 shows the outcome.
 */
#include "reports/annual/form6_import.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annual/accounting_files.h"
#include "reports/annual/operation_lists.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual {

namespace imports = framework::imports;
namespace report = framework::report;

namespace {

constexpr int kLists = static_cast<int>(kForm6ListRows.size());
// This part-1 row gets 0 as its spent amount, whatever its accounts turned over.
constexpr std::int64_t kNoSpentRow = 41;
constexpr std::int64_t kFormulaRows = 140;
constexpr std::int64_t kSpentTotal = 100;
// Counted from zero, so it must point at the entry 180 of kForm6ListRows.
constexpr std::size_t kSpentList = 8;  // edit9, row 180

// Lists 0 to 7 (rows 120 to 160) are receipts; list 8 (row 180) is the first disposal.
constexpr std::size_t kReceipts = 8;

// Compared as a number with both ends included, unlike the text range of Form 5.
bool materialAccount(const std::string& account) {
    const std::int64_t n = imports::leadingNumber(account);
    return n >= 231 && n <= 239;
}

// The list's position alone decides which side, operation type and account are tested. Returns
// zero when nothing matches.
db::Decimal listSum(std::size_t list, const std::vector<std::string>& codes,
                    const std::vector<Posting>& postings) {
    const bool receipt = list < kReceipts;
    db::Decimal sum;
    for (const Posting& p : postings) {
        if (p.source != "s" || p.op != (receipt ? 20 : 40) || !materialAccount(receipt ? p.debit : p.credit))
            continue;
        // Codes are compared as text against the plain decimal form of vido, so an entry "05"
        // would not match operation 5.
        if (std::ranges::find(codes, std::to_string(p.vido)) != codes.end()) sum += p.amount;
    }
    return sum;
}

// The import, or the stop before anything is read; `rowsDiffer` tells whether row 180's sum differs from
// part 1's row 100.
std::optional<imports::ImportStop> importForm6(framework::two_part::TwoPartReport& report,
                                               const std::filesystem::path& vuzIni,
                                               const std::function<void()>& codeDialog, bool& rowsDiffer) {
    auto checked = imports::checkSourceFiles(accountingSources(), vuzIni);
    if (auto* stop = std::get_if<imports::ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    const int year = report.identity().ddate.year;
    auto balances = readBalances(paths[0], year);
    const std::vector<Posting> postings = readPostings(paths[1], year, false);
    // Must come before the rows are valued, since the sums over Balance::spent below read what it
    // adds.
    addSpent(balances, postings);
    if (codeDialog) codeDialog();
    const std::vector<std::string> lists = storedLists(vuzIni, form6Lists().section, kLists);

    auto& first = report.part(0);
    auto& second = report.part(1);
    // Opened after the dialog has closed, so no transaction is held while the user is choosing
    // codes.
    db::Transaction tx(first.table().container());
    for (const db::Record& r : first.table().fetch(first.condition().toQuery(first.table().decl()))) {
        const auto terms = accountTerms(r["formula"].text(), true);
        const db::Decimal closing = accountsSum(terms, balances, &Balance::closing);
        const db::Decimal spent = report::wholeOf(r["nstr"]) == kNoSpentRow
                                      ? db::Decimal()
                                      : accountsSum(terms, balances, &Balance::spent);
        // The closing balance goes into both zal_e and zal_er; the totalling below may then
        // replace it in rows that have a formula.
        first.table().update(r.recno(), {{"zal_b", accountsSum(terms, balances, &Balance::opening)},
                                         {"zal_e", closing},
                                         {"zal_er", closing},
                                         {"vitr", spent}});
    }
    // The formulas work on the amounts just written, so refreshing and totalling cannot move above
    // the loop.
    report.refreshFormulas(0, kFormulaRows);
    report.DoSum();
    // Fetched anew because the totalling has changed the stored rows. It stays empty if part 1 has
    // no row 100, and then counts as zero.
    std::optional<db::Decimal> spentTotal;
    for (const db::Record& r : first.table().fetch(first.condition().toQuery(first.table().decl())))
        if (report::wholeOf(r["nstr"]) == kSpentTotal) spentTotal = report::amountOf(r["vitr"]);
    const std::vector<db::Record> rows =
        second.table().fetch(second.condition().toQuery(second.table().decl()));
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const std::vector<std::string> codes = operationCodeTexts(lists[list]);
        // A list without codes leaves its row's amount alone and, for row 180, skips the
        // comparison too. A list whose codes match no posting writes 0.
        if (codes.empty()) continue;
        const db::Decimal sum = listSum(list, codes, postings);
        // With 150.00 from the list and 149.00 in row 100 the flag is set, but the import goes on
        // and is committed.
        if (list == kSpentList && sum != spentTotal.value_or(db::Decimal())) rowsDiffer = true;
        for (const db::Record& r : rows)
            if (report::wholeOf(r["nstr"]) == kForm6ListRows[list])
                second.table().update(r.recno(), {{"sum", sum}});
    }
    tx.commit();
    return std::nullopt;
}

}  // namespace

void do_import_form6(framework::two_part::TwoPartReport& report, const std::filesystem::path& vuzIni,
                     const std::function<void()>& codeDialog) {
    try {
        bool rowsDiffer = false;
        if (const auto stop = importForm6(report, vuzIni, codeDialog, rowsDiffer)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        // Shown after the commit: this is a warning about data already saved, not a refusal.
        if (rowsDiffer) shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", kRows100And180);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Импорт",
                               fmt::format("{}\nДані звіту не змінено.", e.what()));
    }
}

}  // namespace pelt::reports::annual

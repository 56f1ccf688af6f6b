// Every installed layout of the balance prints with three rows at 30 September and 31 December 2026: the
// balance of both kinds and of the launcher, its off-balance sheet and breakdown, the listings of the
// subordinates and of the KPKs; each row with its amounts, the heading's date and no placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "balance_fixture.h"
#include "framework/print/print_service.h"
#include "reports/balance/balance_prints.h"
#include "reports/balance/poza_form.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::test {
namespace {

using namespace reports::balance;

// Amount of test row r as a print shows it: row 2 gives 2 * 101 = 202.00. Each row has its own
// amount, so rows that changed places would be noticed.
std::string amount(int r) { return std::to_string(r * 101) + ".00"; }

TEST(BalanceInstalledLayouts, EveryBalancePrintShowsItsRowsAndTheHeadingsDate) {
    // Gathers the layouts over both dates and is compared with the installed ones only after the
    // loop, since a single date need not reach every layout.
    std::set<std::string> printed;
    const auto expect = [&](const print::PrintJob& job, const HeadingDate& date,
                            const std::vector<ExpectedRow>& rows) {
        expectPrintedJob(job, date, false, rows, printed);
    };
    for (const HeadingDate& date : kHeadingDates) {
        const std::string day = text::toStorageText(date.date);
        // Each date gets a database of its own, so rows of the earlier date cannot slip into the
        // later prints.
        BalanceDb db;
        const std::string assets = db.group(0, "Активи"), off = db.group(4, "Позабалансові рахунки");
        std::vector<ExpectedRow> own, sheet, subordinates, kpks;
        db::Table kpk = BalanceTablesAt::table(db.reports, "kpk");
        std::vector<SubordinateBalance> subs;
        for (int r = 1; r <= 3; ++r) {
            const std::string n = std::to_string(r * 10), a = std::to_string(r * 101);
            // Both kinds get the same numbers and amounts, which lets one list of expected rows
            // serve the budget and the self-supporting balance. They differ in the kpk they are
            // stored under, -1 for kind 1 and -9 for kind 2.
            for (const std::int64_t kind : {1, 2}) {
                const std::string key = db.bookRow(r * 10, "", kind, false, assets);
                db.reportRow(key, r * 10, a.c_str(), a.c_str(), kind == 1 ? -1 : -9, day.c_str(), kind);
                // The same book row once more under a programme code of its own, 2201001 to
                // 2201003, for the listing by KPK. The balance itself reads the rows stored under
                // -1.
                if (kind == 1) db.reportRow(key, r * 10, a.c_str(), a.c_str(), 2201000 + r, day.c_str());
            }
            // Rows of the off-balance group, with numbers taken from kSheetRows so that they fall
            // on fields the sheet prints.
            db.reportRow(db.bookRow(kSheetRows[r - 1], "", 1, false, off), kSheetRows[r - 1], a.c_str(),
                         a.c_str(), -1, day.c_str());
            kpk.insert({{"kpk", 2201000 + r}, {"ckpk", "Програма " + std::to_string(r)}});
            own.push_back({"Рядок " + n, {n, amount(r)}});
            // The sheet's rows are looked up by the amount itself, with no caption and no further
            // cells.
            sheet.push_back({amount(r), {}});
            subordinates.push_back({"Школа " + std::to_string(r), {amount(r)}});
            // The KPK listing heads its rows with the code and the name joined by a space, for
            // example "2201001 Програма 1".
            kpks.push_back({std::to_string(2201000 + r) + " Програма " + std::to_string(r), {amount(r)}});
        }
        auto form = db.form("", 1, date.date);
        auto selfSupporting = db.form("", 2, date.date);
        for (int r = 1; r <= 3; ++r) {
            // Subordinate r is handed only the row numbered r * 10, so each school has exactly one
            // line, with the amount of its own number.
            const std::vector<db::Record> rows =
                db.balance.fetch({.where = "nord = :n AND kpk = -1 AND p_adi_tp = 1",
                                  .params = {{.name = "n", .value = db::Decimal(r * 10)}}});
            // The folder and database path can stay empty, because the book and the rows are
            // already read and passed along. The book is that of the same database, so the row
            // keys match it.
            subs.push_back({.org = {.key = "K" + std::to_string(r),
                                    .name = "Школа " + std::to_string(r),
                                    .folder = {},
                                    .reportDb = {},
                                    .zamK = false},
                            .books = BalanceBooks::read(db.book, &db.groups),
                            .rows = rows});
        }
        expect(balancePrintJob(*form), date, own);
        expect(balancePrintJob(*form, "balanceM"), date, own);
        expect(balancePrintJob(*selfSupporting), date, own);
        expect(sheetPrintJob(*form), date, sheet);
        // The last argument keeps empty rows in the listing. No row is empty here, so it does not
        // change what is expected.
        expect(subordinatesListingJob(*form, subs, "Бюджет", true), date, subordinates);
        expect(kpkListingJob(*form, kpk, "Бюджет", true), date, kpks);

        db::Table pbalance = BalanceTablesAt::table(db.reports, "pbalance");
        std::vector<ExpectedRow> accounts;
        // Breakdown lines are stored under the form's date, kpk -1 and kind 1. They serve both the
        // launcher's print and the form opened below.
        for (int r = 1; r <= 3; ++r) {
            pbalance.insert({{"nstr", r * 10},
                             {"cname", "Рахунок " + std::to_string(r)},
                             {"datvz", db::DateText{day}},
                             {"kpk", -1},
                             {"p_adi_tp", 1},
                             {"f4r", db::Decimal(r * 101)}});
            accounts.push_back({"Рахунок " + std::to_string(r), {amount(r)}});
        }
        // Only the breakdown is checked here, as the balance layouts have been printed above.
        const LauncherPrint launcher = do_rep_bal(*form, pbalance);
        expect(launcher.breakdown, date, accounts);
        db::Table zachto = BalanceTablesAt::table(db.reports, "zachto");
        PozaForm poza({date.date, "", 1}, {.report = pbalance, .zachto = zachto}, {}, false);
        // The form must be opened before it is printed, since its job is made from the rows it has
        // loaded.
        poza.open();
        expect(pozaPrintJob(poza), date, accounts);
    }
    // Catches an installed layout that none of the prints above has used.
    expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::test

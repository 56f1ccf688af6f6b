// Every installed layout of the estimate prints, the allocation plans and the allocation book with three
// lines dated 30 September and 31 December 2026: each line with its amounts and no placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "reports/estimate/allocation_book.h"
#include "reports/estimate/cash_request.h"
#include "reports/estimate/estimate_print_jobs.h"
#include "reports/estimate/gotivka_print.h"
#include "reports/estimate/request_list.h"
#include "request_fixture.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::estimate {
namespace {

// One KPK runs through the plans, the book and the estimate, so the jobs that select by KPK find
// all the rows prepared here.
constexpr std::int64_t kKpk = 2201160;

std::string amount(int r) { return std::to_string(r * 101) + ".00"; }

// Prepares data for each heading date, builds every print job from it and compares the printed
// rows. The set of layouts met on the way is checked at the end, so a listed layout that no job
// used is noticed.
TEST(EstimateInstalledLayouts, EveryPlanAndBookPrintShowsItsLines) {
    std::set<std::string> printed;
    // Passes the shared set along with every job, which is how the record of printed layouts grows
    // without each call having to mention it.
    const auto expect = [&](const print::PrintJob& job, const test::HeadingDate& date,
                            const std::vector<test::ExpectedRow>& rows) {
        test::expectPrintedJob(job, date, false, rows, printed);
    };
    for (const test::HeadingDate& date : test::kHeadingDates) {
        std::vector<PlanLine> plan;
        std::vector<BookLine> book;
        std::vector<test::ExpectedRow> planRows, bookRows;
        // Plan lines and book lines are built side by side from the same number r, each with its
        // own expected row, because the plans show the article name and the book shows the
        // contract.
        for (int r = 1; r <= 3; ++r) {
            PlanLine line{.kekv = 2100 + r * 10,
                          .kpk = kKpk,
                          .kname = "Стаття " + std::to_string(r),
                          .dataiz = text::toStorageText(date.date),
                          .orgCode = std::to_string(r),
                          .orgName = "Установа " + std::to_string(r),
                          .myear = date.date.year,
                          .zminflag = 1,
                          .uidAdiTp = 1,
                          .suml = db::Decimal(r * 101)};
            // Months count from zero in the array: 30 September fills s[8] and 31 December s[11].
            // The same amount goes into suml, so the month and the year agree.
            line.s[date.date.month - 1] = db::Decimal(r * 101);
            plan.push_back(line);
            planRows.push_back({"Стаття " + std::to_string(r), {std::to_string(r * 101)}});  // whole hryvnias
            BookLine entry{.kpk = kKpk,
                           .dataiz = date.date,
                           .c_st = 1,
                           .pidstava = "Підстава " + std::to_string(r),
                           .nreg = r,
                           .sorder = "Договір " + std::to_string(r),
                           .napos = "Постачальник " + std::to_string(r),
                           .columns = {}};
            // Every allocation slot gets a kekv and an amount, so no column of the book is left
            // without a value to print.
            for (std::size_t slot = 0; slot < kAllocationSlots; ++slot)
                entry.columns.push_back(
                    BookSlot{.kekv = 2110 + static_cast<std::int64_t>(slot), .summe = db::Decimal(r * 101)});
            book.push_back(entry);
            bookRows.push_back({"Договір " + std::to_string(r), {amount(r)}});
        }
        // The same lines serve both plans: they are flagged as changes and dated on the heading
        // date, so the changes plan has them to show as well.
        for (const bool general : {true, false})
            expect(planPrintJob(plan, general, "Програма", kKpk, date.date.year, date.date, 1), date,
                   planRows);
        for (const bool firstSheet : {true, false}) {
            std::vector<test::ExpectedRow> rows;
            // The allocation sheets are looked up by the basis text, unlike the obligation print
            // below, which finds the same book lines by contract.
            for (int r = 1; r <= 3; ++r) rows.push_back({"Підстава " + std::to_string(r), {amount(r)}});
            expect(allocationPrintJob(book, firstSheet, kKpk, date.date.year), date, rows);
        }
        expect(obligationPrintJob(book, kKpk, date.date.year), date, bookRows);

        // The estimate of the year: each article's approved amount in both funds, its change of the date.
        test::EstimateDb db;
        // db.table() finds declarations in the report schema by name; the reference tables here
        // come with declarations of their own, so they are created from those directly.
        const auto open = [&db](const db::TableDecl& decl) {
            db::ensureTable(db.reports, decl);
            return db::Table(db.reports, decl);
        };
        db::Table koshto = db.table("koshto"), adiTp = open(schema::adi_tp()),
                  vuzInfo = open(schema::vuz_info()), zachto = open(schema::zachto()),
                  kpk = open(schema::kpk());
        // Two types, one for each fund: uid is what koshto rows refer to in uid_adi_tp, and tp
        // tells the general fund from the special one.
        adiTp.insert(db::FieldValues{{"uid", 1}, {"cname", "Загальний"}, {"tp", 1}});
        adiTp.insert(db::FieldValues{{"uid", 2}, {"cname", "Спеціальний"}, {"tp", 2}});
        kpk.insert(db::FieldValues{{"kpk", kKpk}, {"ckpk", "Програма"}});
        std::vector<test::ExpectedRow> estimateRows, reportRows;
        for (int r = 1; r <= 3; ++r) {
            // The row is read back after the insert because its pkey is needed as text: koshto
            // rows name their report by it in vuz_, and the ordinary print shows the name stored
            // under it.
            const std::string report(
                vuzInfo
                    .get(vuzInfo.insert(db::FieldValues{{"c_tbl_name", "koshto"},
                                                        {"c_name", "Кошторис " + std::to_string(r)}}))
                    ->
                    operator[]("pkey")
                    .text());
            zachto.insert(db::FieldValues{{"kekv", 2100 + r * 10}, {"cname", "Стаття " + std::to_string(r)}});
            // The special fund gets twice the general amount, so article 1 has 101.00 and 202.00
            // and a swap of the two columns would show. The rows are changes of the heading date,
            // which lets the same data serve the print of changes too.
            for (const std::int64_t type : {1, 2})
                koshto.insert(db::FieldValues{{"myear", date.date.year},
                                              {"uid_adi_tp", type},
                                              {"vuz_", report},
                                              {"kpk", kKpk},
                                              {"kekv", 2100 + r * 10},
                                              {"zminflag", 1},
                                              {"dataiz", db::DateText{text::toStorageText(date.date)}},
                                              {"summe", db::Decimal(r * 101 * type)},
                                              {"summep", db::Decimal(r * 101)}});
            estimateRows.push_back(
                {"Стаття " + std::to_string(r), {amount(r), std::to_string(r * 202) + ".00"}});
            reportRows.push_back({"Кошторис " + std::to_string(r), {amount(r)}});
        }
        // Asks for type 1, so each report is expected with its general amount alone: 101.00 for
        // the first, not 303.00 for both funds.
        expect(ordinaryPrintJob(koshto, adiTp, vuzInfo, 1, date.date.year, false, true), date, reportRows);
        expect(vorlenPrintJob(koshto, zachto, kpk, kKpk, date.date.year), date, estimateRows);
        expect(
            zminPrintJob(koshto, adiTp, zachto, kpk, kKpk, date.date.year,
                         {.year = date.date.year, .dlg = "Директор", .zatver = "Іванов", .datz = date.date}),
            date, estimateRows);

        // A cash request of the date with three expense lines.
        test::RequestDb requests;
        // The key and date of the created entry tie the request to its expense lines and later
        // tell the print which request to take.
        const auto entry = RequestList(*requests.books).create(date.date);
        {
            // The block ends the request's life before printing, so the job works from what was
            // stored in the books and not from an open request.
            CashRequest request(*requests.books, true, entry->key, entry->date);
            for (int r = 1; r <= 3; ++r) {
                // The new line is appended at the end, which is why back() refers to it in the
                // statements that follow.
                request.addExpenseLine();
                request.expenses().back()["m1"] = "Видаток " + std::to_string(r);
                request.expenses().back()["m3"] = db::Decimal(r * 101);
                request.expenses().back()["m4"] = db::Decimal(r * 202);
            }
            // Must follow the last edit, since the print below is given just the books and the
            // key.
            request.apply();
        }
        std::vector<test::ExpectedRow> expenses;
        for (int r = 1; r <= 3; ++r)
            expenses.push_back(
                {"Видаток " + std::to_string(r), {amount(r), std::to_string(r * 202) + ".00"}});
        expect(gotivkaPrintJob(*requests.books, entry->key, {"Директор", "Бухгалтер"}), date, expenses);
    }
    // Stands after the loop because the set is complete only when all jobs have run for the
    // heading dates.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::estimate

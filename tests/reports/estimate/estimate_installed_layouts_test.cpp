// Every installed layout of the allocation plans and the allocation book with three lines dated
// 30 September and 31 December 2026: each line with its amounts and no placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "reports/estimate/allocation_book.h"
#include "reports/estimate/estimate_print_jobs.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::estimate {
namespace {

constexpr std::int64_t kKpk = 2201160;

std::string amount(int r) { return std::to_string(r * 101) + ".00"; }

TEST(EstimateInstalledLayouts, EveryPlanAndBookPrintShowsItsLines) {
    std::set<std::string> printed;
    const auto expect = [&](const print::PrintJob& job, const test::HeadingDate& date,
                            const std::vector<test::ExpectedRow>& rows) {
        test::expectPrintedJob(job, date, false, rows, printed);
    };
    for (const test::HeadingDate& date : test::kHeadingDates) {
        std::vector<PlanLine> plan;
        std::vector<BookLine> book;
        std::vector<test::ExpectedRow> planRows, bookRows;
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
            for (std::size_t slot = 0; slot < kAllocationSlots; ++slot)
                entry.columns.push_back(
                    BookSlot{.kekv = 2110 + static_cast<std::int64_t>(slot), .summe = db::Decimal(r * 101)});
            book.push_back(entry);
            bookRows.push_back({"Договір " + std::to_string(r), {amount(r)}});
        }
        for (const bool general : {true, false})
            expect(planPrintJob(plan, general, "Програма", kKpk, date.date.year, date.date, 1), date,
                   planRows);
        for (const bool firstSheet : {true, false}) {
            std::vector<test::ExpectedRow> rows;
            for (int r = 1; r <= 3; ++r) rows.push_back({"Підстава " + std::to_string(r), {amount(r)}});
            expect(allocationPrintJob(book, firstSheet, kKpk, date.date.year), date, rows);
        }
        expect(obligationPrintJob(book, kKpk, date.date.year), date, bookRows);
    }
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::estimate

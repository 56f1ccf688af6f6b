/*
 * Builds a report from the code book in the program folder, exports it and checks where the amount
 * of each lowest-level code ends up. For each form the test fills a fresh table with one row per
 * book entry, rolls the amounts up into the group rows and only then writes the file. It reads the
 * records back and sorts the codes into those with their own record, those held by a group and
 * those left out. These sets must match the lists in BookWalk, and leftOutRows must name the same
 * left-out codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/report/std_sum.h"
#include "platform/fs/program_folder.h"
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::transfer::LeftOutRow;
using reports::treasury::transfer::leftOutRows;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeTransferFile;

// One form's walk through the book: rowColumn is the book column that holds this form's row
// numbers, and the three lists are the expected outcome.
struct BookWalk {
    const reports::treasury::TreasuryLayout* form;
    db::TableDecl table;
    const char* rowColumn;
    // By hand: the codes without a record of their own and the listed group whose record holds them.
    std::map<std::int64_t, std::int64_t> sharedBy;
    // By hand: the group records, each code below counted once (fakt 1.00 on every code of no group).
    std::map<std::int64_t, std::string> groupTotals;
    // By hand: the codes that reach no listed row but the total line, named by the export.
    std::set<std::int64_t> leftOut;
};

std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

// Every code of the installed book that has no code below it carries fakt 1.00; after the roll-up the
// file holds it on its own record or inside the record of its nearest listed group, else the export
// names it.
TEST(InstalledBookTransferFile, EveryCodeWithAnAmountReachesTheFile) {
    // The totals count codes: in the first walk 3000 holds 14.00, the 10.00 of 3100 plus 1.00 each
    // for 3210, 3220, 3230 and 3240.
    const std::vector<BookWalk> walks = {
        {&reports::treasury::form42Layout(),
         reports::treasury::form42(),
         "rad42k",
         {{2710, 2700}, {2720, 2700}, {3160, 3100}, {3210, 3000}, {3220, 3000}, {3230, 3000}, {3240, 3000}},
         {{0, "46.00"}, {2700, "3.00"}, {3000, "14.00"}, {3100, "10.00"}, {2270, "6.00"}, {2400, "2.00"}},
         {4111, 4112, 4113, 4210, 5000, 9000}},
        {&reports::treasury::form43Layout(),
         reports::treasury::form43(),
         "rad43k",
         {{2260, 2200},
          {2276, 2270},
          {2710, 2700},
          {2730, 2700},
          {3121, 3120},
          {3141, 3140},
          {3210, 3200},
          {3220, 3200}},
         {{2200, "14.00"}, {2270, "6.00"}, {2700, "3.00"}, {3120, "2.00"}, {3140, "3.00"}, {3200, "4.00"}},
         {}},
    };
    db::Container installed(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    for (const BookWalk& w : walks) {
        SCOPED_TRACE(w.rowColumn);
        const auto book = db::Table::stored(installed, "zachto")
                              .fetch({.where = std::string(w.rowColumn) + " <> 0 AND kekv >= 1000"});
        std::set<std::int64_t> codes;
        for (const db::Record& r : book) codes.insert(whole(r["kekv"]));
        // A code is a group when another code of the book rounds down to it: 2276 makes groups of
        // 2270, 2200 and 2000. Without `c != code` a round code such as 5000 would be its own
        // group and get no amount.
        auto groupOf = [&](std::int64_t code) {
            return std::ranges::any_of(codes, [&](std::int64_t c) {
                return c != code && (c - c % 10 == code || c - c % 100 == code || c - c % 1000 == code);
            });
        };

        TempDir dir;
        ReportDb db(dir / "kazna.db");
        // The fixture creates neither of these two tables. A name before :: is looked up among
        // namespaces and types only, so the local variable db does not hide the namespace.
        db::ensureTable(db.db, w.table);
        db::Table t = db.table(w.table);
        const std::string date = "2011-06-30";
        // This form has a total line with code 0, which the book query leaves out through kekv >=
        // 1000. The row starts empty and the roll-up brings it to 46.00. The layout is told by its
        // address.
        if (w.form == &reports::treasury::form42Layout()) ReportDb::add(t, {{60, 0, {}, kKpk, date}});
        for (const db::Record& r : book) {
            const std::int64_t code = whole(r["kekv"]);
            std::map<std::string, std::string> cells;
            // Group rows start without an amount, so what they hold later comes from the roll-up
            // alone.
            if (!groupOf(code)) cells = {{"fakt", "1"}};
            ReportDb::add(t, {{whole(r[w.rowColumn]), code, cells, kKpk, date}});
        }
        framework::report::ReportCondition all;
        all.add("kpk", kKpk);
        const std::vector<std::string> fakt = {"fakt"};
        framework::report::rollUpTable(t, all, fakt, kKpk, 1);

        const TransferRequest request{
            .layout = &w.form->transfer,
            .id = {.ddate = {2011, 6, 30}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1},
            .codeSet = 102,
            .stamp = kStamp};
        const auto written = writeTransferFile(t, request, dir.path().string());
        ASSERT_TRUE(written);
        std::map<std::int64_t, std::string> records;
        for (const std::string& cell : column(*written, "FAKT")) {
            const auto slash = cell.find('/'), equals = cell.find('=');
            // In "1011010/2110=1.00" the slash is at 7 and the equals sign at 12, so four
            // characters from 8 give the code 2110.
            records[std::stoll(cell.substr(slash + 1, equals - slash - 1))] = cell.substr(equals + 1);
        }

        std::map<std::int64_t, std::int64_t> sharedBy;
        std::set<std::int64_t> leftOut;
        for (std::int64_t code : codes) {
            if (groupOf(code)) continue;
            if (records.contains(code)) {
                EXPECT_EQ(records[code], "1.00") << code;
                continue;
            }
            std::int64_t holder = 0;
            // Units go from small to large so that the nearest group wins. Code 3210 finds 3200 in
            // the second walk; in the first no record 3200 exists and 3000 holds it. For 5000 each
            // step gives the code itself, so it is left out.
            for (std::int64_t unit : {10, 100, 1000}) {
                const std::int64_t g = code - code % unit;
                if (g != code && records.contains(g)) {
                    holder = g;
                    break;
                }
            }
            if (holder != 0)
                sharedBy[code] = holder;
            else
                leftOut.insert(code);
        }
        EXPECT_EQ(sharedBy, w.sharedBy);
        EXPECT_EQ(leftOut, w.leftOut);
        // A missing record reads as an empty text here and fails the comparison.
        for (const auto& [code, total] : w.groupTotals) EXPECT_EQ(records[code], total) << code;

        std::set<std::int64_t> named;
        // The set merges rows that share a code, so codes are compared and not the number of rows.
        for (const LeftOutRow& r : leftOutRows(t, request)) named.insert(r.kekv);
        EXPECT_EQ(named, w.leftOut);
    }
}

}  // namespace
}  // namespace pelt::test

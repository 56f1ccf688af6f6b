#include "framework/consolidation/live_book_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "platform/db/schema_sync.h"

namespace pelt::framework::consolidation {
namespace {

using test::kDate;

// A report whose rows point to the row book of their own database by `spr`.
db::TableDecl bookedReport() {
    using namespace db::fields;
    return {.name = "booked",
            .fields = {C("pkey", 10), D("datvz"), N("nstr", 6, 0), C("spr", 10), L("is_sum"), N("s1", 16, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

db::TableDecl rowBook() {
    using namespace db::fields;
    return {.name = "booked_spr", .fields = {C("pkey", 10), N("nstr", 6, 0)}, .tags = {"pkey"}};
}

struct BookedTree : test::OrgTreeFixture {
    BookedTree() {
        for (const auto& [org, folder] : folders) {
            auto& slot = open_[org];
            slot.db = std::make_unique<db::Container>(reportDb(org));
            db::ensureTable(*slot.db, bookedReport());
            db::ensureTable(*slot.db, rowBook());
            slot.report = std::make_unique<db::Table>(*slot.db, bookedReport());
        }
    }
    void bookRow(const std::string& org, const std::string& key, std::int64_t nstr) {
        db::Table(*open_.at(org).db, rowBook()).insert(db::FieldValues{{"pkey", key}, {"nstr", nstr}});
    }
    void row(const std::string& org, std::int64_t nstr, const std::string& spr, const char* s1) {
        open_.at(org).report->insert(
            db::FieldValues{{"datvz", kDate}, {"nstr", nstr}, {"spr", spr}, {"s1", *db::Decimal::parse(s1)}});
    }
    // "spr s1" of the report's rows, sorted.
    std::vector<std::string> lines(const std::string& org) {
        std::vector<std::string> out;
        for (const db::Record& r : open_.at(org).report->fetch())
            out.push_back(fmt::format("{} {}", r["spr"].text(), r["s1"].decimal().toString()));
        std::sort(out.begin(), out.end());
        return out;
    }
    void carryFrom(const std::string& org) {
        const report::ReportCondition condition = report::ReportCondition().add("datvz", kDate);
        OpenReport open{.report = *open_.at(org).report,
                        .selection = {.condition = condition},
                        .carryUp = report::CarryUp{.policy = report::CarryPolicy::Merge, .key = {"spr"}},
                        .identity = {.ddate = {2026, 10, 1}},
                        .keys = liveBookRows("booked_spr", "spr", NumberOf::BookRow)};
        do_sum_org_all(treeAt(org), open, SameRowSum({"s1"}, {}));
    }

private:
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> report;
    };
    std::map<std::string, Handles> open_;
};

// A row whose key its own book lacks is numbered by the book of the ancestor it is carried into at that
// level. A1 (K3 -> 3) has K3 10; A2 has K9 2.50, which its book lacks; B has K7 5, which its book lacks.
// A's book: K3 -> 3, K7 -> 3, K9 -> 9; R's book: K3 -> 3, K7 -> 7, K9 -> 9. A: K3 10 (row 3), K9 2.50
// (row 9 by A's book). R: A's K3 10 and K9 2.50, and B's K7 in row 7 by R's book, not in row 3 by A's.
TEST(LiveBookRows, ACarryUpNumbersAMissingKeyByTheBookOfEachLevelsAncestor) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "A read before B" : "B read before A");
        BookedTree t;
        if (reversed) t.reverseChildren("R");
        t.bookRow("A1", "K3", 3);
        for (const auto& [key, nstr] : {std::pair{"K3", 3}, {"K7", 3}, {"K9", 9}}) t.bookRow("A", key, nstr);
        for (const auto& [key, nstr] : {std::pair{"K3", 3}, {"K7", 7}, {"K9", 9}}) t.bookRow("R", key, nstr);
        t.row("A1", 3, "K3", "10");
        t.row("A2", 9, "K9", "2.50");
        t.row("B", 7, "K7", "5");
        for (int carried = 1; carried <= 2; ++carried) {
            SCOPED_TRACE(carried);
            t.carryFrom("A1");
            EXPECT_EQ(t.lines("A"), (std::vector<std::string>{"K3 10.00", "K9 2.50"}));
            EXPECT_EQ(t.lines("R"), (std::vector<std::string>{"K3 10.00", "K7 5.00", "K9 2.50"}));
        }
    }
}

}  // namespace
}  // namespace pelt::framework::consolidation

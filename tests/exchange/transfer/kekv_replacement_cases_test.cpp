/*
 * Runs KEKV replacement on rows held in memory, with the replacement pairs read from a real table
 * in a temporary database. Each case gives pairs, rows and the amounts expected afterwards in row
 * order. `run` turns a case into records, calls `replaceKekv`, and also checks that codes and
 * other numbers stayed as they were.
 */
#include "framework/consolidation/kekv_replacement.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::framework::consolidation {
namespace {

using namespace db::fields;

// kekv, its kpk, its okpo, amount (-1 is the cross mark).
struct In {
    int kekv;
    int kpk = 1;
    const char* okpo = "1";
    int amount = 0;
};
struct Pair {
    // Text, unlike the numeric `kpk` of the rows, so that a case can store it with spaces: " 2 "
    // still has to match 2.
    const char* kpk;
    int from, to;
};
struct Case {
    const char* name;
    std::vector<Pair> pairs;
    std::vector<In> rows;
    std::vector<int> expected;  // amounts in row order
    bool withOkpo = false;
};

db::TableDecl shapeDecl() {
    return {.name = "form2",
            .fields = {N("kekv", 6, 0), N("kpk", 7, 0), D("datvz"), N("p_adi_tp", 2, 0), N("d_m", 1, 0),
                       N("m_k", 1, 0), L("oderg"), N("nstr", 15, 0), N("ncomp", 6, 0), N("sum_zat", 16, 2)}};
}

std::vector<int> run(const Case& c) {
    test::TempDir dir;
    db::Container db(dir / "k.db", db::OpenMode::Create);
    db::ensureTable(db, schema::zam_kekv());
    db::Table pairs(db, schema::zam_kekv());
    for (const Pair& p : c.pairs)
        pairs.insert(db::FieldValues{{"kpk", p.kpk}, {"chto_kekv", p.from}, {"nachto_kekv", p.to}});
    std::vector<std::string> names;
    for (const auto& f : shapeDecl().fields) names.push_back(f.name);
    // `okpo` is not part of the table's declaration and is added to the record layout by hand,
    // because the cases that keep organisations apart need it.
    names.push_back("okpo");
    const auto layout = std::make_shared<const db::Layout>("form2", names);
    std::vector<db::Record> rows;
    for (const In& in : c.rows) {
        db::Record r(layout);
        r["kekv"] = db::Decimal(in.kekv);
        r["kpk"] = db::Decimal(in.kpk);
        r["datvz"] = db::DateText{"2011-03-31"};
        r["okpo"] = in.okpo;
        // A copy of the code in a numeric field that is no amount. If the replacement moved or
        // summed it, the check after the call would see a changed value.
        r["nstr"] = db::Decimal(in.kekv);
        r["sum_zat"] = db::Decimal(in.amount);
        rows.push_back(std::move(r));
    }
    const auto shape = transferShape(shapeDecl(), c.withOkpo);
    replaceKekv(rows, pairs, shape);
    std::vector<int> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["nstr"].decimal(), db::Decimal(c.rows[i].kekv))
            << c.name << ": a narrow field moved";
        EXPECT_EQ(rows[i]["kekv"].decimal(), db::Decimal(c.rows[i].kekv)) << c.name << ": a code changed";
        // Amounts have two decimals, so they are rescaled to none first: 100.00 is compared as
        // 100, not 10000.
        out.push_back(static_cast<int>(rows[i]["sum_zat"].decimal().rescaled(0).mantissa()));
    }
    return out;
}

// In the first case the 60 on 2111 joins the 40 on 2112, and 2110, 2100 and 2000 are each totalled
// again to 100. Cross marks count as 0 in a total, so 2110 over two crossed cells gives 0. A
// crossed 2122 that receives 7 ends at 7, not 6.
TEST(KekvReplacementCases, MovesAmountsReTotalsAndKeepsCrossMarks) {
    // Pairs run one after another in stored order: 2111 to 2112 and then 2112 to 2113 carries the
    // 4 to 2113. In the reverse order 2112 is still 0 when its pair runs, so the 4 stops there. A
    // code without children, such as 2200, keeps its own amount.
    const std::vector<Case> cases = {
        {"pair 2111 to 2112",
         {{"1", 2111, 2112}},
         {{2000}, {2100}, {2110, 1, "1", 100}, {2111, 1, "1", 60}, {2112, 1, "1", 40}},
         {100, 100, 100, 0, 100}},
        {"a crossed cell left at 0 is crossed again; a crossed target given an amount keeps it",
         {{"1", 2111, 2112}, {"1", 2121, 2122}},
         {{2110}, {2111, 1, "1", -1}, {2112, 1, "1", -1}, {2121, 1, "1", 7}, {2122, 1, "1", -1}},
         {0, -1, -1, 0, 7}},
        {"no pair: parents are their children's sums, others unchanged",
         {},
         {{2000, 1, "1", 9},
          {2100, 1, "1", 9},
          {2110, 1, "1", 9},
          {2111, 1, "1", 3},
          {2200, 1, "1", 7},
          {5, 1, "1", 8}},
         {10, 3, 3, 3, 7, 8}},
        {"pairs chain in stored order",
         {{"1", 2111, 2112}, {"1", 2112, 2113}},
         {{2111, 1, "1", 4}, {2112}, {2113}},
         {0, 0, 4}},
        {"stored the other way the chain stops early",
         {{"1", 2112, 2113}, {"1", 2111, 2112}},
         {{2111, 1, "1", 4}, {2112}, {2113}},
         {0, 4, 0}},
        {"another KPK's pair does not apply; each KPK sums apart",
         {{" 2 ", 2111, 2112}},
         {{2110, 1}, {2111, 1, "1", 4}, {2112, 1}, {2110, 2}, {2111, 2, "1", 6}, {2112, 2}},
         {4, 4, 0, 6, 0, 6}},
        {"a target without a row drops the amount",
         {{"1", 2111, 2119}},
         {{2110, 1, "1", 50}, {2111, 1, "1", 50}},
         {0, 0}},
        {"the head copy keeps subordinates apart by okpo",
         {},
         {{2110, 1, "A"}, {2111, 1, "A", 2}, {2110, 1, "B"}, {2111, 1, "B", 3}},
         {2, 2, 3, 3},
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.name;
}

}  // namespace
}  // namespace pelt::framework::consolidation

#include "framework/report/all_kpk_rows.h"

#include <gtest/gtest.h>

#include "framework/report/cells.h"
#include "framework/report/list_helpers.h"
#include "report_fixture.h"

namespace pelt::framework::report {
namespace {

class AllKpkRowsTest : public ::testing::Test {
protected:
    AllKpkRowsTest() {
        db::ensureTable(data.db, test::reportTable("form7kd"));
        db::ensureTable(data.db, test::reportTable("form41"));
        form7kd = std::make_unique<db::Table>(data.db, test::reportTable("form7kd"));
        form41 = std::make_unique<db::Table>(data.db, test::reportTable("form41"));
    }

    static void row(db::Table& t, std::int64_t kpk, std::int64_t type, std::int64_t dm, std::int64_t zat,
                    std::int64_t tp = 1, std::int64_t nstr = 50) {
        t.insert({{"kpk", kpk},
                  {"p_adi_tp", type},
                  {"d_m", dm},
                  {"m_k", 1},
                  {"nstr", nstr},
                  {"tp", tp},
                  {"datvz", db::DateText{"2010-03-31"}},
                  {"sum_zat", db::Decimal(zat)},
                  {"sum_fin", db::Decimal(-1)},
                  {"cname", "Рядок"}});
    }

    static std::vector<db::Record> allRows(const db::Table& t, std::int64_t type) {
        ReportCondition c;
        c.add("kpk", -1).add("p_adi_tp", type);
        return t.fetch(c.toQuery(t.decl(), "nstr"));
    }

    test::ReportDb data;
    std::unique_ptr<db::Table> form7kd, form41;
};

TEST_F(AllKpkRowsTest, SumsProgrammesOfTheBudgetKindWithCrossesAsZero) {
    row(*data.report, 1111, 1, 1, 100);
    row(*data.report, 2222, 1, 1, 250);
    row(*data.report, 3333, 1, 2, 7000);  // the other budget kind
    row(*data.report, 4444, 1, 1, -1, 1, 60);
    do_kpk_1(data.db, 0);
    const auto built = allRows(*data.report, 1);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(wholeOf(built[0]["sum_zat"]), 350);
    EXPECT_EQ(wholeOf(built[0]["sum_fin"]), 0);  // every cell crossed gives 0
    EXPECT_EQ(built[0]["cname"].text(), "Рядок");
    EXPECT_FALSE(built[0]["pkey"].text().empty());
    EXPECT_NE(built[0]["pkey"], built[1]["pkey"]);
    EXPECT_EQ(wholeOf(built[1]["sum_zat"]), 0);
}

TEST_F(AllKpkRowsTest, MaterialKindsStaySeparateAndTypeThreeJoinsTypesOneAndTwo) {
    row(*form41, 1111, 1, 1, 10, 1);
    row(*form41, 2222, 1, 1, 20, 2);
    row(*form7kd, 1111, 1, 1, 10);
    row(*form7kd, 1111, 2, 1, 5);
    row(*form7kd, 2222, 3, 1, 999);  // type 3 rows take no part in the sums by programme
    do_kpk_1(data.db, 0);
    EXPECT_EQ(allRows(*form41, 1).size(), 2u);
    const auto typeThree = allRows(*form7kd, 3);
    ASSERT_EQ(typeThree.size(), 1u);
    EXPECT_EQ(wholeOf(typeThree[0]["sum_zat"]), 15);

    del_kpk_1(data.db);
    ReportCondition all;
    all.add("kpk", -1);
    EXPECT_EQ(MyRecCount(*form41, all) + MyRecCount(*form7kd, all), 0);
    EXPECT_EQ(MyRecCount(*form7kd), 3);
}

TEST(ListHelpers, SignaturePageRowsAndDateTest) {
    auto layout = std::make_shared<db::Layout>("cursor", std::vector<std::string>{"gr"});
    const auto marked = [&](std::size_t size, int count) {
        std::vector<db::Record> cursor(size, db::Record(layout));
        for (auto& r : cursor) r["gr"] = 0;
        set_sn_for_rep(cursor, count);
        std::string out;
        for (const auto& r : cursor) out += r["gr"].toString();
        return out;
    };
    EXPECT_EQ(marked(4, 0), "0000");
    EXPECT_EQ(marked(4, 2), "0011");
    EXPECT_EQ(marked(3, 5), "111");
    EXPECT_TRUE(is_in_interval(db::DateText{"2010-03-31"}, db::DateText{"2010-03-31"}, 2));
    EXPECT_FALSE(is_in_interval(db::DateText{"2010-03-31"}, db::DateText{"2010-02-28"}, 2));
}

}  // namespace
}  // namespace pelt::framework::report

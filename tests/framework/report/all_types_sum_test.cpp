#include "framework/report/all_types_sum.h"

#include <gtest/gtest.h>

#include "framework/report/cells.h"
#include "report_fixture.h"

namespace pelt::framework::report {
namespace {

constexpr const char* kDate = "2011-12-31";

struct Source {
    std::int64_t type;
    const char* amount;
    std::int64_t kpk = -1;
    const char* date = kDate;
};

// Row 10 of the all-types report (typed 99 unless given) against the rows of the other reports; types
// 1 and 4 are of class 1, 2 of class 2, 3 of class 3, 5 of class 0.
TEST(AllTypesSum, SumsTheOtherTypesOfClassOneAndTwo) {
    const struct {
        const char* what;
        std::int64_t reportType;
        std::vector<Source> sources;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"types 1 and 2", 3, {{1, "10"}, {2, "5"}}, "99", "15.00"},
        {"a crossed source adds nothing", 3, {{1, "10"}, {2, "-1"}}, "99", "10.00"},
        {"a negative amount counts", 3, {{1, "10"}, {2, "-3"}}, "99", "7.00"},
        {"classes 0 and 3, another KPK and another date add nothing",
         3,
         {{1, "10"}, {5, "100"}, {1, "1000", 7}, {2, "500", -1, "2010-12-31"}},
         "99",
         "10.00"},
        {"the report's own cross stays", 3, {{1, "10"}}, "-1", "-1.00"},
        {"a report of class 1 never adds itself", 4, {{1, "10"}, {2, "5"}}, "99", "15.00"},
        {"no source row: the typed amount stays", 3, {{1, "10", 7}}, "99", "99.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ReportDb data;
        db::ensureTable(data.db, schema::adi_tp());
        db::Table types(data.db, schema::adi_tp());
        for (auto [uid, kind] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 0}})
            types.insert(db::FieldValues{{"uid", uid}, {"tp", kind}});
        const auto row = [&](std::int64_t type, const char* amount, std::int64_t kpk, const char* date) {
            data.report->insert(db::FieldValues{{"datvz", db::DateText{date}},
                                                {"kpk", kpk},
                                                {"p_adi_tp", type},
                                                {"nstr", 10},
                                                {"sum_zat", *db::Decimal::parse(amount)},
                                                {"sum_lim", *db::Decimal::parse(amount)}});
        };
        for (const Source& s : c.sources) row(s.type, s.amount, s.kpk, s.date);
        row(c.reportType, c.typed, -1, kDate);
        ReportCondition shown;
        shown.add("datvz", db::DateText{kDate}).add("kpk", -1).add("p_adi_tp", c.reportType);
        const std::vector<std::string> columns = {"sum_zat", "sum_lim"};
        sumAllTypes(*data.report, shown, types, {.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = c.reportType},
                    columns);
        const auto rows = data.report->fetch(shown.toQuery(data.report->decl()));
        ASSERT_EQ(rows.size(), 1u);
        for (const std::string& column : columns) EXPECT_EQ(rows[0][column].toString(), c.expected) << column;
    }
}

}  // namespace
}  // namespace pelt::framework::report

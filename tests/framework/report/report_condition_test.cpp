/*
 * Checks that a ReportCondition gives the same answer as a query and as a test on a fetched
 * record, and that a key yields terms only for fields the table has.
 */
#include "framework/report/report_condition.h"

#include <gtest/gtest.h>

#include "platform/db/db_error.h"
#include "report_fixture.h"

namespace pelt::framework::report {
namespace {

TEST(ReportConditionTest, BindsValuesAndRejectsUnknownFields) {
    test::ReportDb data;
    data.report->insert({{"kpk", 5}, {"cname", "O'Brien; DROP"}, {"nstr", 10}});
    data.report->insert({{"kpk", 6}, {"cname", "Інше"}, {"nstr", 20}});
    ReportCondition c;
    // The second row passes nstr > 5 with its 20, so only the name, quote and semicolon included,
    // keeps it out.
    c.add("cname", "O'Brien; DROP").add("nstr", 5, CompareOp::Gt);
    const auto found = data.report->fetch(c.toQuery(data.report->decl()));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(c.matches(found[0]));
    EXPECT_FALSE(c.matches(data.report->fetch()[1]));

    ReportCondition unknown;
    // Adding the term succeeds; the field is checked in toQuery, where the declaration is known.
    unknown.add("no_such_field", 1);
    EXPECT_THROW(unknown.toQuery(data.report->decl()), db::DbError);

    const ReportKey key{.kpk = 5, .tp = 1};
    EXPECT_EQ(keyCondition(key, schema::zachto()).terms().size(), 0u);  // zachto has neither field
    EXPECT_EQ(keyCondition(key, data.report->decl()).terms().size(), 2u);
}

}  // namespace
}  // namespace pelt::framework::report

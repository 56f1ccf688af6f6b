/*
 * Runs a small form over a tree of report databases on disk: it adds the subordinates A1 and A2
 * into A, then carries A up to the root R. Rows are planted and read back through database handles
 * that the fixture keeps open, and the form works on A's handle too. The order matters: the
 * carry-up takes the sums the first step left in A, and the failing carry comes after a good one
 * so that R has known amounts to keep.
 */
#include "framework/consolidation/consolidating_report_form.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/consolidation/tree_fixture.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::framework::consolidation {
namespace {

using test::kDate;
using test::kKpk;

// nstr -> s1 of the report's rows, as text.
using Amounts = std::map<std::int64_t, std::string>;

class ConsolidatingForm : public ::testing::Test, protected test::OrgTreeFixture {
protected:
    ConsolidatingForm() { makeCurrent("A"); }
    // The application state is global, so the copy taken before the constructor body changed it is
    // put back for the tests that follow.
    ~ConsolidatingForm() override { shell::appState() = saved_; }

    // Opens an organisation's database on first use and returns the same table afterwards. The
    // reference stays valid while other organisations are added, because the table is held by
    // pointer.
    db::Table& reportOf(const std::string& org) {
        auto& slot = open_[org];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, test::smallReport());
        }
        return *slot.table;
    }
    void row(const std::string& org, std::int64_t nstr, const char* s1) {
        reportOf(org).insert(db::FieldValues{{"datvz", kDate},
                                             {"kpk", kKpk},
                                             {"nstr", nstr},
                                             {"p_adi_tp", 1},
                                             {"s1", *db::Decimal::parse(s1)},
                                             {"s2", db::Decimal()}});
    }
    Amounts amounts(const std::string& org) {
        Amounts rows;
        for (const db::Record& r : reportOf(org).fetch(condition().toQuery(test::smallReport())))
            rows[r["nstr"].decimal().mantissa()] = r["s1"].decimal().toString();
        return rows;
    }

    test::ScopedMessages messages;

private:
    // db comes before table so that the table is destroyed while its container is still open.
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    shell::AppState saved_ = shell::appState();
    std::map<std::string, Handles> open_;
};

// A form whose totals put the sum of the other rows into row 1.
class TotallingForm : public ConsolidatingReportForm {
public:
    using ConsolidatingReportForm::ConsolidatingReportForm;
    void DoSum() override { DoSumOver(table(), condition()); }
    // Works on whichever table it is given, so the same totals can be applied to A's report and to
    // a parent's. Row 1 is left out of the sum, so totalling twice gives the same result, and a
    // report without a row 1 is left unchanged.
    void DoSumOver(db::Table& t, const report::ReportCondition& shown) override {
        db::Decimal total;
        std::int64_t totalRow = 0;
        for (const db::Record& r : t.fetch(shown.toQuery(t.decl()))) {
            if (r["nstr"].decimal() == db::Decimal(1)) {
                totalRow = r.recno();
            } else {
                total += r["s1"].decimal();
            }
        }
        if (totalRow != 0) t.update(totalRow, {{"s1", total}});
    }
};

TEST_F(ConsolidatingForm, AddsTheSubordinatesAndCarriesTheTotalsUpToTheRoot) {
    bookRow("A", 2000, 1, "Усього");
    bookRow("A", 2110, 2, "Зарплата");
    bookRow("A", 2120, 3, "Нарахування");
    row("A", 1, "3.00");
    row("A", 2, "1.00");
    row("A", 3, "2.00");
    row("A1", 2, "10.00");
    row("A2", 3, "0.50");
    row("B", 2, "100.00");
    row("R", 1, "777.00");
    db::Table zachto = db::Table::stored(reportOf("A").container(), "zachto");
    TotallingForm form({.formName = "7", .table = "form7", .c_str_name = test::kBookColumn}, {},
                       {.report = reportOf("A"), .zachto = zachto}, {});
    form.identity() = {.ddate = {2026, 10, 1}, .nkpk = kKpk, .naditp = 1};
    form.setCondition(condition());

    form.do_sum_uorg(0);
    // Row 2 is 1.00 + 10.00 from A1 and row 3 is 2.00 + 0.50 from A2. Row 1 is then totalled
    // afresh as 11.00 + 2.50, replacing its old 3.00.
    EXPECT_EQ(amounts("A"), (Amounts{{1, "13.50"}, {2, "11.00"}, {3, "2.50"}}));
    EXPECT_TRUE(form.l_uorg_sum);
    EXPECT_FALSE(form.is_save) << "adding the subordinates is no edit of the report";

    // The parent is rebuilt from the row book and totalled by the form.
    form.do_sum_org_all();
    // Row 2 is A's 11.00 plus B's 100.00, and row 3 comes from A alone. The 777.00 that R held in
    // row 1 gives way to the total 113.50.
    EXPECT_EQ(amounts("R"), (Amounts{{1, "113.50"}, {2, "111.00"}, {3, "2.50"}}));
    EXPECT_TRUE(messages->shown.empty());

    // A failing carry shows the organisation it stopped at and leaves the ancestors as they were.
    std::filesystem::remove(reportDb("B"));
    // With B's database gone, R cannot be put together from its subordinates.
    form.do_sum_org_all();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].icon, shell::MessageIcon::Stop);
    EXPECT_NE(messages->shown[0].text.find("«B»"), std::string::npos) << messages->shown[0].text;
    EXPECT_EQ(amounts("R"), (Amounts{{1, "113.50"}, {2, "111.00"}, {3, "2.50"}}));
}

}  // namespace
}  // namespace pelt::framework::consolidation

// A treasury Form 2 carried up the tree: every rebuilt ancestor is totalled by the form, so its
// closing balances and code levels are right without anyone pressing "+" there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "support/recording_messages.h"

namespace pelt::framework::consolidation {
namespace {

class TreasuryCarryUp : public ::testing::Test, protected test::OrgTreeFixture {
protected:
    TreasuryCarryUp() {
        schema::db_regeneration_sys(folders.at("A") / shell::kSystemFolder);
        for (const char* org : {"R", "A", "B", "A1", "A2"}) {
            db::Container reports(reportDb(org));
            db::ensureTable(reports, reports::treasury::form2());
            db::ensureTable(reports, book());
        }
        makeCurrent("A1");
    }
    ~TreasuryCarryUp() override { shell::appState() = saved_; }

    static db::TableDecl book() {
        db::TableDecl zachto = schema::zachto();
        zachto.fields.push_back(db::fields::N("rad2k", 6, 0));
        return zachto;
    }
    void row(const std::string& org, std::int64_t nstr, std::int64_t kekv, db::FieldValues amounts) {
        db::Container reports(reportDb(org));
        db::FieldValues values = {{"datvz", test::kDate}, {"kpk", test::kKpk}, {"kekv", kekv}, {"nstr", nstr},
                                  {"p_adi_tp", 1},        {"d_m", 1},          {"m_k", 1}};
        values.insert(values.end(), amounts.begin(), amounts.end());
        db::Table(reports, reports::treasury::form2()).insert(values);
    }
    std::string cell(const std::string& org, std::int64_t nstr, const char* field) {
        db::Container reports(reportDb(org), db::OpenMode::ReadOnly);
        const db::Table form2(reports, reports::treasury::form2());
        report::ReportCondition key = condition();
        key.add("nstr", nstr);
        const auto rows = form2.fetch(key.toQuery(form2.decl()));
        return rows.size() == 1 ? report::amountOf(rows.front()[field]).toString(2)
                                : "rows: " + std::to_string(rows.size());
    }

    test::ScopedMessages messages;

private:
    shell::AppState saved_ = shell::appState();
};

TEST_F(TreasuryCarryUp, EveryRebuiltAncestorIsTotalledByTheForm) {
    {
        db::Container a1(reportDb("A1"));
        db::Table zachto(a1, book());
        for (auto [kekv, nstr] : {std::pair{0, 10}, {2000, 20}, {2100, 30}, {2110, 40}, {2111, 50}})
            zachto.insert({{"kekv", kekv}, {"rad2k", nstr}, {"cname", "рядок"}});
    }
    row("A1", 50, 2111,
        {{"sum_ostn", db::Decimal(10)}, {"sum_fin", db::Decimal(100)}, {"sum_kas", db::Decimal(40)}});
    row("A2", 50, 2111, {{"sum_fin", db::Decimal(5)}});
    row("B", 50, 2111, {{"sum_kas", db::Decimal(1)}});

    db::Container own(reportDb("A1"));
    db::Table form2(own, reports::treasury::form2());
    db::Table zachto(own, book());
    reports::treasury::TreasuryForm form(reports::treasury::form2Layout(),
                                         {.report = form2, .zachto = zachto}, {});
    form.identity() = {.ddate = {2026, 10, 1}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1};
    form.do_sum_org_all();
    ASSERT_TRUE(messages->shown.empty()) << messages->shown.front().text;

    // Column 10, the closing balance, and the code levels above 2111.
    EXPECT_EQ(cell("A", 50, "sum_ostkr"), "75.00");
    EXPECT_EQ(cell("A", 40, "sum_fin"), "105.00");
    EXPECT_EQ(cell("A", 20, "sum_ostkr"), "75.00");
    EXPECT_EQ(cell("R", 50, "sum_ostkr"), "74.00");
    EXPECT_EQ(cell("R", 30, "sum_kas"), "41.00");
}

}  // namespace
}  // namespace pelt::framework::consolidation

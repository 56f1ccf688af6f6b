#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_opening.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/annexes.h"
#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::reports::annexes {
namespace {

using framework::annex::AnnexForm;

const framework::report::ReportIdentity kReport{
    .ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .dm = 0, .mk = 1};
const db::DateText kDate{"2026-09-30"};

struct Registered {
    Registered() { addAnnexTables(schema::reportSchema()); }
};

class Annexes : public ::testing::Test, private Registered, protected test::OrgTreeFixture {
protected:
    Annexes() { makeCurrent("A"); }
    ~Annexes() override { shell::appState() = saved_; }

    db::Table& table(const std::string& org, const std::string& name) {
        auto& slot = open_[org + "/" + name];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, *schema::reportSchema().find(name));
        }
        return *slot.table;
    }
    std::unique_ptr<AnnexForm> open(framework::annex::AnnexDeclaration annex) {
        db::Table& report = table("A", annex.form.table);
        auto form = std::make_unique<AnnexForm>(std::move(annex), framework::annex::AnnexHooks{},
                                                framework::report::ReportTables{report, table("A", "zachto")},
                                                framework::report::ReportEnv{.childCount = 2});
        form->open(kReport);
        return form;
    }
    void account(const std::string& org, std::int64_t nstr, const std::string& bank, const char* sum,
                 const db::DateText& date = kDate) {
        table(org, "dod_29")
            .insert(db::FieldValues{{"datvz", date},
                                    {"p_adi_tp", 1},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"cname", bank},
                                    {"nrax", "2600" + std::to_string(nstr)},
                                    {"sum", *db::Decimal::parse(sum)}});
    }
    // "nstr bank sum" of annex 25's rows of the report date.
    std::string accounts(const std::string& org) {
        std::string out;
        framework::report::ReportCondition date;
        date.add("datvz", kDate);
        db::Table& t = table(org, "dod_29");
        for (const db::Record& r : t.fetch(date.toQuery(t.decl(), "nstr")))
            out += framework::report::codeOf(r["nstr"]) + " " + std::string(r["cname"].text()) + " " +
                   framework::report::amountOf(r["sum"]).toString(2) + "; ";
        return out;
    }
    void line(const std::string& org, std::int64_t nstr, const char* sum1, const char* sum5 = "0") {
        table(org, "form_dod20")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"nstr", nstr},
                                    {"sum_1", *db::Decimal::parse(sum1)},
                                    {"sum_5", *db::Decimal::parse(sum5)}});
    }
    // nstr -> "sum_1/sum_5" of annex 26's rows.
    std::map<std::int64_t, std::string> lines(const std::string& org) {
        std::map<std::int64_t, std::string> out;
        for (const db::Record& r : table(org, "form_dod20").fetch())
            out[framework::report::wholeOf(r["nstr"])] = framework::report::amountOf(r["sum_1"]).toString(2) +
                                                         "/" +
                                                         framework::report::amountOf(r["sum_5"]).toString(2);
        return out;
    }

    test::ScopedMessages messages;

private:
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    shell::AppState saved_ = shell::appState();
    std::map<std::string, Handles> open_;
};

TEST_F(Annexes, Annex25TypedTotalledAppendedAndSubtracted) {
    account("A1", 1, "Банк 1", "100");
    account("A1", 2, "Банк 2", "0");
    account("A1", 9999, "Усього", "100");
    account("A2", 1, "Банк 3", "-1");
    account("A2", 2, "Банк 4", "20.50");
    account("A2", 3, "Банк 5", "1");
    account("A", 1, "Минулий", "999", db::DateText{"2026-06-30"});
    auto form = open(annex25());
    form->DoSum();
    EXPECT_EQ(accounts("A"), "9999 Усього 0.00; ") << "a new report's first total";
    ASSERT_TRUE(form->insertRow());
    db::Table& t = table("A", "dod_29");
    const db::Record typed = t.fetch(form->condition().toQuery(t.decl(), "nstr")).front();
    EXPECT_EQ(framework::report::wholeOf(typed["nstr"]), 1);
    t.update(typed.recno(), {{"cname", "Власний"}, {"sum", db::Decimal(5)}});
    form->do_sum_uorg(0);
    EXPECT_EQ(accounts("A"),
              "1 Власний 5.00; 10 Банк 3 -1.00; 20 Банк 4 20.50; 30 Банк 5 1.00; 40 Банк 1 100.00; "
              "50 Банк 2 0.00; 9999 Усього 125.50; ")
        << "-1 is an amount in this annex";
    EXPECT_TRUE(form->l_uorg_sum);
    form->do_sum_uorg(1);
    EXPECT_EQ(accounts("A"), "1 Власний 5.00; 9999 Усього 5.00; ");
    EXPECT_FALSE(form->l_uorg_sum);
    EXPECT_EQ(table("A", "dod_29").count(), 3) << "the row of another date is untouched";
}

TEST_F(Annexes, Annex26TotalsAndMergesItsFixedLines) {
    for (const auto& [nstr, name] : std::map<std::int64_t, std::string>{
             {10, "Усього"}, {20, "Перша"}, {30, "Друга"}, {40, "Третя"}, {50, "Четверта"}, {60, "Разом"}})
        table("A", "zachto").insert(db::FieldValues{{"cname", name}, {"rad_dod20", nstr}});
    line("A1", 20, "4");
    line("A1", 50, "1", "-1");
    auto form = open(annex26());
    EXPECT_TRUE(form->l_sum_for_all_kpk);
    form->do_sum_uorg(0);
    EXPECT_EQ(lines("A"), (std::map<std::int64_t, std::string>{{10, "0.00/0.00"},
                                                               {20, "4.00/0.00"},
                                                               {30, "0.00/0.00"},
                                                               {40, "0.00/0.00"},
                                                               {50, "1.00/0.00"},
                                                               {60, "0.00/0.00"}}))
        << "the empty report receives its lines; the totals wait for the totalling";
    form->do_sum_uorg(1);
    EXPECT_EQ(lines("A").at(20), "0.00/0.00");
    EXPECT_FALSE(form->l_uorg_sum);

    const std::map<std::int64_t, const char*> typed = {{20, "5"}, {30, "7"}, {40, "1"}, {50, "-1"}};
    db::Table& t = table("A", "form_dod20");
    for (const db::Record& r : t.fetch()) {
        const auto it = typed.find(framework::report::wholeOf(r["nstr"]));
        if (it != typed.end()) t.update(r.recno(), {{"sum_1", *db::Decimal::parse(it->second)}});
    }
    form->DoSum();
    EXPECT_EQ(lines("A").at(10), "12.00/0.00");
    EXPECT_EQ(lines("A").at(60), "13.00/0.00");
}

TEST_F(Annexes, Annex25PrintsAloneAndBySubordinate) {
    account("A", 1, "Власний банк", "5");
    account("A1", 1, "Банк 1", "100");
    account("A1", 2, "Банк 2", "0");
    account("A2", 1, "Банк 3", "-1");
    auto form = open(annex25());
    db::Table& t = table("A", "dod_29");
    const print::PrintJob alone = formPrintJob(annex25(), t.fetch(form->condition().toQuery(t.decl())),
                                               kReport, {{-1, "Усі програми"}}, {});
    const print::PrintResult printed = print::renderPrint(alone, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* shown : {"Власний банк", "5.00", "Жовтня", "2026"})
        EXPECT_NE(printed.html.find(shown), std::string::npos) << shown;
    EXPECT_TRUE(formPrintJob(annex25(), t.fetch(), kReport, {}, {}).tables.front().rows.empty())
        << "a KPK the book lacks prints nothing";

    std::vector<framework::annex::AnnexLine> lines =
        subordinateAnnexLines(treeAt("A"), annex25(), t.decl(), form->condition());
    ASSERT_EQ(lines.size(), 3u);
    framework::annex::dropEmptyAnnexLines(lines);
    const print::PrintResult bySubordinate =
        print::renderPrint(subordinatePrintJob(annex25(), lines, kReport, {}), print::programRepFolder());
    ASSERT_TRUE(bySubordinate.ok) << bySubordinate.error;
    EXPECT_NE(bySubordinate.html.find("Банк 1"), std::string::npos);
    EXPECT_EQ(bySubordinate.html.find("Банк 2"), std::string::npos) << "a line of 0 is left out on No";
    EXPECT_EQ(bySubordinate.html.find("Банк 3"), std::string::npos) << "and so is a line below 0";
}

TEST(AnnexOpening, TakesTheDialogsValuesWithFalseOrAbsentKindsAsZero) {
    namespace menu = shell::menu;
    const auto opened = annexOpening(
        {menu::text("30/09/2026"), menu::number(-1), menu::number(2), menu::number(1), menu::number(3)});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ddate, (text::Date{2026, 9, 30}));
    EXPECT_EQ(opened->nkpk, -1);
    EXPECT_EQ(opened->naditp, 2);
    EXPECT_EQ(opened->dm, 1);
    EXPECT_EQ(opened->mk, 3);
    const auto withFalse =
        annexOpening({menu::text("30/09/2026"), menu::number(5), menu::number(1), menu::logical(false)});
    ASSERT_TRUE(withFalse);
    EXPECT_EQ(withFalse->dm, 0);
    EXPECT_EQ(withFalse->mk, 0);
    EXPECT_FALSE(annexOpening({menu::text("31/02/2026"), menu::number(-1), menu::number(1)}));
    EXPECT_FALSE(annexOpening({menu::text("  /  /    "), menu::number(-1), menu::number(1)}));
    EXPECT_FALSE(annexOpening({menu::text("30/09/2026"), menu::number(-1)}));
}

}  // namespace
}  // namespace pelt::reports::annexes

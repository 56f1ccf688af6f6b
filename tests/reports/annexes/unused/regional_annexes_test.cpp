// The regional annexes that left the reporting set: seeding, one total row per period kind, the merge of
// the subordinates, the year end, delete-all, zeroing, the all-programme build, the carry-up, the print.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/annex/regional_annex.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/kpk/kpk_fixture.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "shell/core/app_state.h"
#include "shell/menu/toolbar_switches.h"
#include "support/recording_messages.h"

namespace pelt::reports::annexes::unused {
namespace {

using framework::annex::AnnexForm;
using framework::report::amountOf;
using framework::report::wholeOf;

// The identity most tests open with: all programmes (KPK -1) and period kind 1, the quarterly one;
// the annual windows use 3. dm is passed as 0 and becomes 3 on opening.
const framework::report::ReportIdentity kQuarter{
    .ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .dm = 0, .mk = 1};
using kpk::kDate;

// The registration sits in a constructor so that it can serve as a base class and run at a chosen
// moment.
struct Registered {
    Registered() { addAnnexTables(schema::reportSchema()); }
};

// Bases are constructed in the order they are listed, so the annex tables are in the schema before
// KpkAnnexFixture is built. Swapping the two would let the fixture start without them. The helpers
// below open forms, store rows directly and read reports back as text.
class RegionalAnnexes : private Registered, public kpk::KpkAnnexFixture {
protected:
    std::unique_ptr<AnnexForm> open(framework::annex::AnnexDeclaration annex,
                                    const framework::report::ReportIdentity& id = kQuarter,
                                    const std::string& org = "A") {
        makeCurrent(org);
        // The table name is read from the declaration before the next statement moves the
        // declaration into the form.
        db::Table& report = table(org, annex.form.table);
        auto form = std::make_unique<AnnexForm>(std::move(annex), framework::annex::regionalHooks(),
                                                framework::report::ReportTables{report, table(org, "zachto")},
                                                framework::report::ReportEnv{.childCount = 2});
        form->open(id);
        return form;
    }
    // A stored row of the regional table: its key, row number, name, period kind and amounts.
    void row(const std::string& org, const std::string& name, std::int64_t nstr, db::FieldValues amounts,
             std::int64_t mk = 1, std::int64_t kpk = -1, const db::DateText& date = kDate) {
        // d_25 keeps the row's name in another column than the other regional tables.
        const std::string nameField = name == "d_25" ? "oblast" : "cname";
        // d_m is 3, the value an opened report gets for the September date, so stored rows look
        // like seeded ones. The caller's amounts are appended last.
        db::FieldValues values = {{"datvz", date}, {"p_adi_tp", 1}, {"kpk", kpk},    {"nstr", nstr},
                                  {"d_m", 3},      {"m_k", mk},     {"oderg", false}};
        // Only the total row gets a name; the merges are expected to work by number alone.
        if (nstr == 9999) values.emplace_back(nameField, name == "d_25" ? "Усього" : "Всього");
        values.insert(values.end(), amounts.begin(), amounts.end());
        table(org, name).insert(values);
    }
    // Sets amounts on the open report's row of that number (the first, where two share it).
    void type(const std::string& org, const std::string& name, std::int64_t nstr,
              const db::FieldValues& amounts, const db::DateText& date = kDate) {
        db::Table& t = table(org, name);
        framework::report::ReportCondition at;
        at.add("datvz", date).add("kpk", -1).add("nstr", nstr);
        // at(0) throws when the report has no row of that number, so a mistyped number stops the
        // test instead of passing unnoticed. The period kind is not part of the condition.
        t.update(t.fetch(at.toQuery(t.decl())).at(0).recno(), amounts);
    }
    // "nstr/m_k:f=v,..." over the rows of the date and KPK, row order, cells other than 0 only.
    std::string rows(const std::string& org, const std::string& name, const std::vector<std::string>& fields,
                     std::int64_t kpk = -1, const db::DateText& date = kDate) {
        framework::report::ReportCondition at;
        at.add("datvz", date).add("kpk", kpk);
        db::Table& t = table(org, name);
        std::vector<db::Record> found = t.fetch(at.toQuery(t.decl(), "nstr"));
        // The query orders by row number only. A report may hold two rows 9999, one per period
        // kind, and the second key puts them in a fixed order.
        std::ranges::stable_sort(
            found, {}, [](const db::Record& r) { return std::pair(wholeOf(r["nstr"]), wholeOf(r["m_k"])); });
        std::string out;
        for (const db::Record& r : found) {
            std::string cells;
            for (const std::string& f : fields)
                if (const std::string v = amountOf(r[f]).toString(0); v != "0") cells += f + "=" + v + ",";
            // A row whose listed cells are all 0 is left out, number included. An empty result
            // therefore means no amounts, not that the table is empty; tests that care about the
            // number of rows count them separately.
            if (!cells.empty())
                out += std::to_string(wholeOf(r["nstr"])) + "/" + std::to_string(wholeOf(r["m_k"])) + ":" +
                       cells + " ";
        }
        return out;
    }

    // Keeps the messages a form shows and supplies the answers to its questions; answers must be
    // set before the call that asks.
    test::ScopedMessages messages;
};

db::FieldValues amounts(std::initializer_list<std::pair<const char*, int>> cells) {
    db::FieldValues out;
    for (const auto& [field, v] : cells) out.emplace_back(field, db::Decimal(v));
    return out;
}

// The order here is the order of the cells in the expected strings.
const std::vector<std::string> kByRegion = {"d_n", "d_z", "k_n", "k_z", "vsego", "kred"};

TEST_F(RegionalAnnexes, SeedsTheTwentyEightRegionsOnceForEveryPeriodKind) {
    struct Case {
        framework::annex::AnnexDeclaration annex;
        std::string nameField;
        bool numbered;
    };
    for (const Case& c : {Case{annexByRegion(), "cname", false}, Case{budgetDebts(), "oblast", true}}) {
        const std::string name = c.annex.form.table;
        // This row is stored before the first opening, under KPK 0 and an older date. Opening must
        // move it to KPK -1 without taking it for a seeded region.
        table("A", name).insert(
            db::FieldValues{{"datvz", db::DateText{"2020-03-31"}}, {"kpk", 0}, {"nstr", 1}});
        auto form = open(c.annex);
        EXPECT_EQ(form->identity().dm, 3);
        // The annual window finds the quarterly window's rows and adds none. The m_k of 1 checked
        // below shows that it does not stamp them again either.
        open(c.annex, {.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .mk = 3});
        db::Table& t = table("A", name);
        ASSERT_EQ(t.count(), 29) << name << ": 28 regions, once, and the older row";
        std::map<std::int64_t, db::Record> byNumber;
        // The condition on the date keeps the 2020 row out. It also has number 1, and emplace()
        // ignores a second entry of the same key, so it could otherwise take the place of the
        // first region.
        for (db::Record& r :
             t.fetch(framework::report::ReportCondition().add("datvz", kDate).toQuery(t.decl())))
            byNumber.emplace(wholeOf(r["nstr"]), std::move(r));
        // 28 different keys prove that no region number occurs twice.
        ASSERT_EQ(byNumber.size(), 28u);
        EXPECT_EQ(byNumber.at(1)[c.nameField].text(), "Вінницька");
        EXPECT_EQ(byNumber.at(11)[c.nameField].text(), "Автономна Республіка Крим");
        EXPECT_EQ(byNumber.at(26)[c.nameField].text(), "м.Київ");
        EXPECT_EQ(byNumber.at(28)[c.nameField].text(), "ГУДКУ");
        for (const auto& [nstr, r] : byNumber) {
            EXPECT_EQ(wholeOf(r["d_m"]), 3);
            EXPECT_EQ(wholeOf(r["m_k"]), 1) << "stamped by the window that seeded it";
            EXPECT_FALSE(r["oderg"].logical());
            // Only one of the two tables carries a second numbering, which has to equal the row
            // number.
            if (c.numbered) {
                EXPECT_EQ(wholeOf(r["nomer"]), nstr);
            }
        }
        EXPECT_EQ(t.count(framework::report::ReportCondition().add("kpk", 0).toQuery(t.decl())), 0)
            << "opening turns KPK 0 into the all-programme report";
    }
}

TEST_F(RegionalAnnexes, TotalsPerPeriodKindMergeAddSubtractAddAgain) {
    auto quarter = open(annexByRegion());
    // The total of d_z is 20 + 5 = 25. Adding the cross in row 3 as a number would give 24.
    type("A", "dod_26_j", 1, amounts({{"d_z", 20}, {"k_z", 7}}));
    type("A", "dod_26_j", 3, amounts({{"d_z", -1}}));
    type("A", "dod_26_j", 28, amounts({{"d_z", 5}, {"vsego", 3}}));
    quarter->DoSum();
    quarter->DoSum();
    EXPECT_EQ(rows("A", "dod_26_j", kByRegion),
              "1/1:d_z=20,k_z=7, 3/1:d_z=-1, 28/1:d_z=5,vsego=3, 9999/1:d_z=25,k_z=7,vsego=3, ")
        << "the cross counts nothing; pressed twice, one total row";
    // Rows stay stamped with kind 1 and the annual window still totals them, but into a row 9999
    // of kind 3, leaving the quarterly total alone.
    auto annual = open(annexByRegion(), {.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .mk = 3});
    annual->DoSum();
    EXPECT_EQ(rows("A", "dod_26_j", {"d_z"}),
              "1/1:d_z=20, 3/1:d_z=-1, 28/1:d_z=5, 9999/1:d_z=25, 9999/3:d_z=25, ")
        << "the annual window shows the same rows and totals into a row of its own";

    // In row 3 the parent has a cross, so A1's 9 is not added there. A1 has a total of each kind,
    // A2 only the quarterly one.
    row("A1", "dod_26_j", 1, amounts({{"d_z", 100}}));
    row("A1", "dod_26_j", 3, amounts({{"d_z", 9}}));
    row("A1", "dod_26_j", 9999, amounts({{"d_z", 100}}));
    row("A1", "dod_26_j", 9999, amounts({{"d_z", 100}}), 3);
    row("A2", "dod_26_j", 1, amounts({{"d_z", -1}}));
    row("A2", "dod_26_j", 2, amounts({{"k_z", 4}}));
    row("A2", "dod_26_j", 9999, amounts({{"k_z", 4}}));
    row("A2", "dod_26_j", 29, amounts({{"d_z", 50}}));  // a number the report lacks
    const std::string added =
        "1/1:d_z=120,k_z=7, 2/1:k_z=4, 3/1:d_z=-1, 28/1:d_z=5,vsego=3, 9999/1:d_z=125,k_z=11,vsego=3, "
        "9999/3:d_z=125,k_z=7,vsego=3, ";
    // Row 1 becomes 20 + 100 = 120, as A2's cross adds nothing. The quarterly total becomes 25 +
    // 100 = 125 and 7 + 4 = 11; the annual one reaches 125 too but keeps k_z at 7, since A2 has no
    // annual total.
    quarter->do_sum_uorg(0);
    EXPECT_EQ(rows("A", "dod_26_j", kByRegion), added)
        << "each total row takes only the subordinates' total of its period kind";
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown.back().text,
              "Рядки підзвітних організацій, яких немає у звіті (не додано):\nA2: рядок 29");
    // The flag records that the subordinates' figures are in the report: set by adding, cleared by
    // taking back.
    EXPECT_TRUE(quarter->l_uorg_sum);
    // Totalling first gives 120 + 5 = 125 and 7 + 4 = 11, the values already there, so subtracting
    // 100 and 4 returns to 25 and 7.
    quarter->do_sum_uorg(1);
    EXPECT_EQ(rows("A", "dod_26_j", kByRegion),
              "1/1:d_z=20,k_z=7, 3/1:d_z=-1, 28/1:d_z=5,vsego=3, 9999/1:d_z=25,k_z=7,vsego=3, "
              "9999/3:d_z=25,k_z=7,vsego=3, ")
        << "totalled first (125, 11), then the subordinates taken back";
    EXPECT_FALSE(quarter->l_uorg_sum);
    quarter->do_sum_uorg(0);
    EXPECT_EQ(rows("A", "dod_26_j", kByRegion), added);

    // A1 can still be read, yet its amounts must not be taken back either. The operation is all or
    // nothing: with A2's table gone, figures and flag stay as they were and the message names A2.
    db::Container(reportDb("A2")).dropTable("dod_26_j");
    makeCurrent("A");
    quarter->do_sum_uorg(1);
    EXPECT_EQ(rows("A", "dod_26_j", kByRegion), added) << "a subordinate that cannot be read changes nothing";
    EXPECT_TRUE(quarter->l_uorg_sum);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_NE(messages->shown.back().text.find("A2"), std::string::npos) << messages->shown.back().text;
}

TEST_F(RegionalAnnexes, BalanceColumnsAfterTheTotalsInTheirScopes) {
    struct Case {
        // The declaration depends on the period kind, so the case holds the function and calls it
        // once for the quarterly window and once for the annual one.
        framework::annex::AnnexDeclaration (*declare)(std::int64_t);
        const char* balance;
        db::FieldValues typed;
        std::string expected;
        std::vector<std::string> shown = {};  // besides the balance
    };
    // The balance is 100 + 50 - 30 = 120. The 999 and the 7 are there to be ignored; were either
    // used, the result would be far off or odd.
    const db::FieldValues cash = amounts({{"zal", 100}, {"nad", 50}, {"kas", 30}, {"zat", 999}, {"fakt", 7}});
    // The extra per of 10 must not enter the balance: the cases built on it still expect 120.
    db::FieldValues other = cash;
    other.emplace_back("per", db::Decimal(10));
    // For serviceFees z_n, nad and kas_u give 120, and per and otr together take off 5, hence 115.
    // For loans the second balance is 400 + 200 - 120 = 480.
    const Case cases[] = {
        {generalFund, "zal_k", cash, "1/1:zal_k=120, 9999/3:zal_k=120, "},
        {serviceFees, "zal",
         amounts(
             {{"z_n", 100}, {"per", 10}, {"otr", 5}, {"nad", 50}, {"kas_u", 30}, {"z_k", 999}, {"kas", 8}}),
         "1/1:zal=115, 9999/3:zal=115, "},
        {otherReceipts, "zal_k", other, "1/1:zal_k=120, 9999/3:zal_k=120, "},
        {programmes, "zal_k", other, "2/1:zal_k=77, 9999/3:zal_k=120, "},
        {loans,
         "zal_ik",
         amounts({{"zal_i", 100},
                  {"nad_i", 50},
                  {"kas_i", 30},
                  {"zal_g", 400},
                  {"nag_g", 200},
                  {"kas_g", 120},
                  {"per_i", 7},
                  {"per_g", 8},
                  {"cur", 9}}),
         "2/1:zal_ik=77, 9999/3:zal_ik=120,zal_gk=480, ",
         {"zal_gk"}},
    };
    for (const Case& c : cases) {
        const std::string name = c.declare(1).form.table;
        // Opened only to seed the rows with period kind 1; they outlast the form, which is dropped
        // at once.
        open(c.declare(1));
        type("A", name, 1, c.typed);
        // A typed balance without any terms. Where quarterly rows are derived it is overwritten
        // with 0 and vanishes from the text; where they are not, 77 stays and row 1 shows no
        // balance.
        type("A", name, 2, amounts({{c.balance, 77}}));
        auto annual = open(c.declare(3), {.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .mk = 3});
        // The total row's balance is worked out from its own totalled terms, after the totals.
        // Summing the balance column for programmes would give 77 instead of 120.
        annual->DoSum();
        std::vector<std::string> shown = {c.balance};
        shown.insert(shown.end(), c.shown.begin(), c.shown.end());
        EXPECT_EQ(rows("A", name, shown), c.expected)
            << name
            << ": the quarterly rows' balances are derived too, except where only the period kind's are";
    }
}

TEST_F(RegionalAnnexes, BalancesCountACrossedTermAsNothingAndKeepACrossedBalance) {
    struct Case {
        framework::annex::AnnexDeclaration (*declare)(std::int64_t);
        const char *balance, *opening, *plus, *minus;
    };
    for (const Case& c :
         {Case{generalFund, "zal_k", "zal", "nad", "kas"}, Case{serviceFees, "zal", "z_n", "nad", "kas_u"},
          Case{otherReceipts, "zal_k", "zal", "nad", "kas"}, Case{programmes, "zal_k", "zal", "nad", "kas"},
          Case{loans, "zal_ik", "zal_i", "nad_i", "kas_i"}}) {
        const std::string name = c.declare(1).form.table;
        // The window has the same period kind as the rows it seeds, so the balances are derived
        // here even for the annexes that limit themselves to their own kind.
        auto form = open(c.declare(1));
        // 0 + 50 - 30 = 20; with the cross used as -1 the result would be 19.
        type("A", name, 1, amounts({{c.opening, -1}, {c.plus, 50}, {c.minus, 30}}));
        // The terms would give 80 + 50 - 30 = 100, but the crossed balance is not to be written
        // over.
        type("A", name, 2, amounts({{c.opening, 80}, {c.plus, 50}, {c.minus, 30}, {c.balance, -1}}));
        form->DoSum();
        // Reads a single cell, because the text built by rows() would leave out a balance of 0 and
        // blur the message.
        const auto balanceOf = [&](std::int64_t nstr) {
            framework::report::ReportCondition at;
            at.add("datvz", kDate).add("kpk", -1).add("nstr", nstr);
            db::Table& t = table("A", name);
            return amountOf(t.fetch(at.toQuery(t.decl())).at(0)[c.balance]).toString(0);
        };
        EXPECT_EQ(balanceOf(1), "20") << name << ": a crossed opening balance counts as 0, not -1";
        EXPECT_EQ(balanceOf(2), "-1") << name << ": a crossed closing balance keeps its mark";
    }
}

TEST_F(RegionalAnnexes, StartOfYearFromTheYearEndBefore) {
    struct Case {
        framework::annex::AnnexDeclaration annex;
        // Each pair names the opening column to fill and then the closing column it is taken from.
        std::vector<YearEndColumn> columns;
        std::string openD, closeD, openK, closeK;
    };
    const db::DateText yearEnd{"2025-12-31"};
    for (const Case& c : {Case{annexByRegion(), {{"d_n", "d_z"}, {"k_n", "k_z"}}, "d_n", "d_z", "k_n", "k_z"},
                          Case{budgetDebts(), {{"f1", "f2"}, {"f5", "f6"}}, "f1", "f2", "f5", "f6"}}) {
        const std::string name = c.annex.form.table;
        const char* d = c.closeD.c_str();
        const char* k = c.closeK.c_str();
        // Opening seeds the regions at the new date with kind 3, which is why the results below
        // read 1/3 and 2/3.
        auto form = open(c.annex, {.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1, .mk = 3});
        const db::DateText date{"2026-12-31"};
        row("A", name, 1, amounts({{d, 100}, {k, 40}}), 3, -1, yearEnd);
        // The year end holds a total of each kind, 60 and 70, for the one total row of the new
        // report. The 70 has to win.
        row("A", name, 9999, amounts({{d, 60}}), 1, -1, yearEnd);
        row("A", name, 9999, amounts({{d, 70}}), 3, -1, yearEnd);
        // Another programme's row: if the KPK were not compared, row 2 would receive 99.
        row("A", name, 2, amounts({{d, 99}}), 3, 2222222, yearEnd);
        row("A", name, 3, amounts({{d, 55}}), 3, -1, date);  // the report's own date gives nothing
        // Totalling first creates the row 9999 that the year-end total goes into.
        form->DoSum();
        // Nothing at the year end matches row 2, so the 8 typed here must stay rather than be
        // cleared.
        type("A", name, 2, amounts({{c.openD.c_str(), 8}}), date);
        // Two rows receive figures: row 1 and the total. The total takes the stored 70 and is not
        // recomputed, which would give 100 + 8 = 108.
        EXPECT_EQ(takeYearEnd(form->table(), form->condition(), form->identity(), c.columns), 2);
        // From here to the end of the loop body the string named open hides the fixture's method
        // of that name.
        const std::string open = c.openD, openK = c.openK;
        EXPECT_EQ(rows("A", name, {c.openD, c.openK}, -1, date),
                  "1/3:" + open + "=100," + openK + "=40, 2/3:" + open + "=8, 9999/3:" + open + "=70, ")
            << name << ": of the two year-end totals the later in row order";
        EXPECT_EQ(rows("A", name, {c.closeD}, -1, date),
                  "3/3:" + c.closeD + "=55, 9999/3:" + c.closeD + "=55, ")
            << "the closing columns stay; the report is not totalled again";
    }
}

TEST_F(RegionalAnnexes, DeleteAllReseedsZeroingClearsCrossesAllProgrammesByPeriodKind) {
    auto form = open(budgetDebts());
    type("A", "d_25", 5, amounts({{"f2", 10}, {"f3", -1}}));
    form->DoSum();
    // Declining the question leaves every row as it was, but deleteAllPressed() still reports that
    // the command was used.
    messages->answers = {false};
    EXPECT_FALSE(form->deleteAllRows());
    EXPECT_TRUE(form->deleteAllPressed());
    EXPECT_EQ(rows("A", "d_25", {"f2", "f3"}), "5/1:f2=10,f3=-1, 9999/1:f2=10, ");
    form->set_null();
    EXPECT_EQ(rows("A", "d_25", {"f2", "f3"}), "") << "zeroing takes the cross and the total too";

    // Row 5 is to become 3 + 4 = 7. The 500 belongs to period kind 3 and the 600 to KPK 0, so
    // neither may appear.
    row("A", "d_25", 5, amounts({{"f2", 3}}), 1, 1111111);
    row("A", "d_25", 9999, amounts({{"f2", 3}}), 1, 1111111);
    row("A", "d_25", 5, amounts({{"f2", 4}, {"f13", 2}}), 1, 2222222);
    row("A", "d_25", 5, amounts({{"f2", 500}}), 3, 2222222);
    row("A", "d_25", 7, amounts({{"f2", 600}}), 1, 0);
    // The cross blocks row 7 in the all-programme report, whose own rows are the ones type()
    // reaches.
    type("A", "d_25", 7, amounts({{"f2", -1}}));
    row("A", "d_25", 9999, amounts({{"f2", 77}}), 3);
    // Total rows are gathered like any others. The quarterly 9999 becomes 3, the only programme
    // total of that kind, and not 7 as a new totalling would give. No programme has an annual
    // total, so the 77 is not cleared.
    form->do_sum_for_all_kpk();
    EXPECT_EQ(rows("A", "d_25", {"f2", "f13"}), "5/1:f2=7,f13=2, 7/1:f2=-1, 9999/1:f2=3, 9999/3:f2=77, ")
        << "another period kind and KPK 0 left out; a cross stays; the annual total keeps its 77";

    messages->answers = {true};
    // Set by hand so that the reset by the deletion can be seen.
    form->l_uorg_sum = true;
    EXPECT_TRUE(form->deleteAllRows());
    EXPECT_FALSE(form->l_uorg_sum);
    // 28 rows mean that the regions were seeded again and both total rows are gone.
    EXPECT_EQ(table("A", "d_25")
                  .count(framework::report::ReportCondition()
                             .add("datvz", kDate)
                             .add("kpk", -1)
                             .toQuery(table("A", "d_25").decl())),
              28);
    EXPECT_EQ(rows("A", "d_25", {"f2", "f13"}), "");
}

// A types 100 in row 5 and adds its children's 4 and 3; A1 then deletes everything, types 8 and closes:
// A is its own 100 plus 8 and 3, the root its own 777 plus A's and B's.
TEST_F(RegionalAnnexes, ClosingAfterDeleteAllBuildsParentAndRootFromTheirOwnAndTheirChildren) {
    // A1 and A2 store their total rows as well, since the merge takes 9999 from the subordinates
    // like any other number.
    row("A1", "d_25", 5, amounts({{"f2", 4}}));
    row("A1", "d_25", 9999, amounts({{"f2", 4}}));
    row("A2", "d_25", 5, amounts({{"f2", 3}}));
    row("A2", "d_25", 9999, amounts({{"f2", 3}}));
    row("B", "d_25", 6, amounts({{"f6", 2}}));
    // The root starts with a single row and no total, so row 6 and its row 9999 have to be created
    // by the carry-up.
    row("R", "d_25", 5, amounts({{"f2", 777}}));
    auto parent = open(budgetDebts(), kQuarter, "A");
    type("A", "d_25", 5, amounts({{"f2", 100}}));
    parent->DoSum();
    // 100 + 4 + 3 = 107. From here A's figures mix its own amounts with its children's, and the
    // carry-up still has to arrive at A's own 100.
    parent->do_sum_uorg(0);
    EXPECT_EQ(rows("A", "d_25", {"f2", "f6"}), "5/1:f2=107, 9999/1:f2=107, ");
    auto form = open(budgetDebts(), kQuarter, "A1");
    messages->answers = {true};
    form->deleteAllRows();
    type("A1", "d_25", 5, amounts({{"f2", 8}}));
    // Drops what the steps before have shown, so the loop below sees only messages of the
    // carry-up.
    messages->shown.clear();
    form->do_sum_org_all();
    for (const test::ShownMessage& shown : messages->shown)
        ADD_FAILURE() << "no message for the total rows the totals make: " << shown.text;
    // 100 + 8 + 3 = 111: A1's old 4 is replaced, not kept beside the 8. The root then gets 777 +
    // 111 = 888.
    EXPECT_EQ(rows("A", "d_25", {"f2", "f6"}), "5/1:f2=111, 9999/1:f2=111, ")
        << "the parent's own 100 kept beside its children's, its total made";
    // 28 regions and one total: the carry-up leaves no duplicate rows behind.
    EXPECT_EQ(table("A", "d_25").count(), 29);
    EXPECT_EQ(rows("R", "d_25", {"f2", "f6"}), "5/1:f2=888, 6/1:f6=2, 9999/1:f2=888,f6=2, ");
}

TEST_F(RegionalAnnexes, DepositsFiveRowsOfTheDateMergedByTheAddedFlagAndPrintedInTheReportMonth) {
    auto form = open(deposits());
    // Another programme and another period kind find the same five rows, because neither belongs
    // to this annex's key.
    open(deposits(), {.ddate = {2026, 9, 30}, .nkpk = 1111111, .naditp = 1, .mk = 3});
    db::Table& t = table("A", "d_7");
    ASSERT_EQ(t.count(), 5) << "the key is the date and the type";
    const std::vector<std::string> cells = {"s1", "s2", "s3", "s5"};
    // Row 10 becomes 5 + 1 = 6 in s1; the subordinate's cross in s2 brings nothing. The parent's
    // own cross in row 20 keeps the 4 out.
    row("A1", "d_7", 10, amounts({{"s1", 5}, {"s2", -1}}));
    row("A1", "d_7", 20, amounts({{"s5", 4}}));
    row("A1", "d_7", 30, amounts({{"s3", 2}}));
    row("A2", "d_7", 10, amounts({{"s1", 1}}));
    type("A", "d_7", 20, amounts({{"s5", -1}}));
    shell::menu::ToolbarSwitches switches;
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A", "d_7", cells), "10/1:s1=6, 20/1:s5=-1, 30/1:s3=2, ");
    // The buttons follow the added flag: after adding, only taking back is offered, so the figures
    // cannot be added twice.
    form->enable_tbr(switches);
    EXPECT_FALSE(switches.isEnabled(shell::menu::ToolbarButton::cmdSumAll)) << "added once only";
    EXPECT_TRUE(switches.isEnabled(shell::menu::ToolbarButton::cmdMinusAll));
    EXPECT_FALSE(switches.isEnabled(shell::menu::ToolbarButton::cmdRound));
    // Called with amounts present to show that this annex makes no row 9999.
    form->DoSum();
    form->do_sum_uorg(1);
    EXPECT_EQ(rows("A", "d_7", cells), "20/1:s5=-1, ") << "no total row; taken back";
    form->enable_tbr(switches);
    EXPECT_TRUE(switches.isEnabled(shell::menu::ToolbarButton::cmdSumAll));
    form->set_null();
    EXPECT_EQ(rows("A", "d_7", cells), "");

    const print::PrintJob job =
        formPrintJob(deposits(), t.fetch(form->condition().toQuery(t.decl())), form->identity(), {}, {});
    EXPECT_EQ(job.layout, "d_7");
    ASSERT_EQ(job.tables.at(0).rows.size(), 5u) << "no programme book needed";
    const auto& fields = job.tables.at(0).fields;
    const auto month = std::ranges::find_if(fields, [](const auto& f) { return f.name == "MyMonth"; });
    // The iterator is used as an index into the row below, so a missing field has to stop the test
    // here.
    ASSERT_NE(month, fields.end());
    // The month is that of the report date itself, in the nominative.
    EXPECT_EQ(std::get<std::string>(job.tables.at(0).rows[0][month - fields.begin()]), "Вересень");
}

// "num:sum" of the rows of the report with a sum other than 0, in the order of num; "9999" marks the total.
std::string reasonsOf(db::Table& t) {
    framework::report::ReportCondition at;
    at.add("datvz", kDate).add("kpk", -1);
    std::vector<db::Record> found = t.fetch(at.toQuery(t.decl()));
    // The order is by num, since these annexes match rows by it; nstr serves only to recognise the
    // total.
    std::ranges::stable_sort(found, {}, [](const db::Record& r) { return wholeOf(r["num"]); });
    std::string out;
    for (const db::Record& r : found)
        if (const std::string v = amountOf(r["sum"]).toString(0); v != "0")
            out +=
                std::to_string(wholeOf(r["num"])) + (wholeOf(r["nstr"]) == 9999 ? "T" : "") + ":" + v + " ";
    return out;
}

// nstr stays 0 for ordinary rows; passing 9999 makes the row a total.
void reason(db::Table& t, std::int64_t num, int sum, std::int64_t nstr = 0, std::int64_t kpk = -1) {
    t.insert(db::FieldValues{{"datvz", kDate},
                             {"p_adi_tp", 1},
                             {"kpk", kpk},
                             {"num", num},
                             {"nstr", nstr},
                             {"sum", db::Decimal(sum)}});
}

void setReason(db::Table& t, std::int64_t num, int sum) {
    framework::report::ReportCondition at;
    // Limited to KPK -1, so a programme's row with the same num is not touched. at(0) throws if
    // the list has not been seeded.
    at.add("datvz", kDate).add("kpk", -1).add("num", num);
    t.update(t.fetch(at.toQuery(t.decl())).at(0).recno(), {{"sum", db::Decimal(sum)}});
}

TEST_F(RegionalAnnexes, PayablesReasonsListedByNumTotalledFromRowsOneAndFourMergedByNum) {
    reason(table("A1", "dov_21"), 1, 10);
    // The total row has a num of its own, 11, and can thus be matched between organisations like
    // any other row.
    reason(table("A1", "dov_21"), 11, 10, 9999);
    reason(table("A2", "dov_21"), 4, 2);
    reason(table("A2", "dov_21"), 12, 99);
    makeCurrent("A");
    db::Table& t = table("A", "dov_21");
    AnnexForm form(payablesReasons(), payablesReasonsHooks(),
                   framework::report::ReportTables{t, table("A", "zachto")},
                   framework::report::ReportEnv{.childCount = 2});
    form.open(kQuarter);
    EXPECT_EQ(t.count(), 0) << "nothing is seeded on opening";
    EXPECT_FALSE(form.l_sum_for_all_kpk);
    // Without rows there is nothing for a num to match, and the merge creates none.
    form.do_sum_uorg(0);
    EXPECT_EQ(t.count(), 0) << "an annex without rows takes nothing";
    form.do_sum_uorg(1);

    form.seed();
    // Two rows are removed from the middle of the list to see them, and only them, restored by the
    // second seeding.
    for (const db::Record& r : t.fetch())
        if (wholeOf(r["num"]) == 3 || wholeOf(r["num"]) == 7) t.markDeleted(r.recno());
    form.seed();
    EXPECT_EQ(t.count(), 10) << "the list adds only the rows the report lacks";
    setReason(t, 1, 100);
    setReason(t, 2, 40);
    setReason(t, 4, 5);
    setReason(t, 6, 3);
    // 100 + 5 = 105. The 40 and the 3 lie outside the total; with them it would be 148.
    form.DoSum();
    form.DoSum();
    EXPECT_EQ(reasonsOf(t), "1:100 2:40 4:5 6:3 11T:105 ") << "rows 1 and 4 only, one total row";

    // Row 1 becomes 110 and row 4 becomes 7. The total is 105 + 10 = 115, from A1's stored total
    // alone; A2 has none, so its 2 is not in it.
    form.do_sum_uorg(0);
    EXPECT_EQ(reasonsOf(t), "1:110 2:40 4:7 6:3 11T:115 ")
        << "no totals first; the subordinate's total adds into the total, num 12 finds no row";
    EXPECT_TRUE(form.l_uorg_sum);
    // This totalling raises row 11 to 110 + 7 = 117. Taking back then subtracts A1's 10, which
    // leaves 107 and not the 105 from before the merge.
    form.DoSum();
    form.do_sum_uorg(1);
    EXPECT_EQ(reasonsOf(t), "1:100 2:40 4:5 6:3 11T:107 ");
    form.do_div_1000();
    form.do_round(0);
    EXPECT_EQ(reasonsOf(t), "") << "0.1, 0.04, 0.005 and 0.003 round to nothing";

    // The root holds one row only; the carry-up has to add num 4 and the total beside it.
    reason(table("R", "dov_21"), 1, 500);
    makeCurrent("A1");
    db::Table& own = table("A1", "dov_21");
    AnnexForm child(payablesReasons(), payablesReasonsHooks(),
                    framework::report::ReportTables{own, table("A1", "zachto")},
                    framework::report::ReportEnv{.childCount = 0});
    child.open(kQuarter);
    messages->answers = {true};
    // Removes A1's 10 and its total, so A is left with A2's 2 in row 4. A2's num 12 again finds no
    // row.
    child.deleteAllRows();
    child.do_sum_org_all();
    EXPECT_EQ(own.count(), 10) << "the emptied report goes up with its list";
    EXPECT_EQ(reasonsOf(t), "4:2 11T:2 ") << "the parent's rounded-away own beside its children's, by num";
    // The total at the root is made from its rows: 500 + 2 = 502.
    EXPECT_EQ(reasonsOf(table("R", "dov_21")), "1:500 4:2 11T:502 ") << "the root's own 500 kept";
}

TEST_F(RegionalAnnexes, ReceivablesReasonsRowSixAllProgrammesByNumMergedByNumAndProgramme) {
    reason(table("A1", "dov_20"), 2, 5);
    reason(table("A2", "dov_20"), 2, 7);
    reason(table("A2", "dov_20"), 9, 4);
    db::Table& t = table("A", "dov_20");
    // Three rows of single programmes in the same table; the sums by num are taken from them, and
    // they stay outside what reasonsOf() prints.
    reason(t, 3, 100, 0, 1111111);
    reason(t, 3, 25, 0, 2222222);
    reason(t, 9, 5, 0, 2222222);
    makeCurrent("A");
    AnnexForm form(receivablesReasons(), receivablesReasonsHooks(),
                   framework::report::ReportTables{t, table("A", "zachto")},
                   framework::report::ReportEnv{.childCount = 2});
    form.open(kQuarter);
    EXPECT_TRUE(form.l_sum_for_all_kpk);
    // Run before seeding: the rows for KPK -1 must exist already, as the build fills rows but does
    // not create them.
    form.do_sum_for_all_kpk();
    EXPECT_EQ(reasonsOf(t), "") << "an empty report takes nothing";
    form.seed();
    form.seed();
    EXPECT_EQ(reasonsOf(t).size(), 0u);
    EXPECT_EQ(t.count(), 11) << "eight rows once, beside the programmes' three";
    // Rows 1 to 5 get 10, 20, 30, 40 and 50, which add up to 150.
    int sum = 10;
    for (std::int64_t num = 1; num <= 5; ++num, sum += 10) setReason(t, num, sum);
    // Row 6 is the total here, with no separate row 9999, so the 7 is overwritten. Row 7 lies
    // outside the sum and keeps its 3.
    setReason(t, 6, 7);
    setReason(t, 7, 3);
    form.DoSum();
    EXPECT_EQ(reasonsOf(t), "1:10 2:20 3:30 4:40 5:50 6:150 7:3 ");

    setReason(t, 8, -1);
    // Row 3 becomes 100 + 25 = 125. The build replaces the earlier figures, so rows that no
    // programme fills drop to 0, row 6 included, and num 9 has no row to go to.
    form.do_sum_for_all_kpk();
    EXPECT_EQ(reasonsOf(t), "3:125 8:-1 ") << "by num over every programme; a cross stays";

    setReason(t, 2, 1);
    // 1 + 5 + 7 = 13. Row 6 stays empty, which shows that the merge does not total the report.
    form.do_sum_uorg(0);
    EXPECT_EQ(reasonsOf(t), "2:13 3:125 8:-1 ") << "no totals; a row renumbered to 9 goes nowhere";
    EXPECT_TRUE(form.l_uorg_sum);
    form.do_sum_uorg(1);
    EXPECT_EQ(reasonsOf(t), "2:1 3:125 8:-1 ");
    EXPECT_FALSE(form.l_uorg_sum);

    makeCurrent("A1");
    AnnexForm child(receivablesReasons(), receivablesReasonsHooks(),
                    framework::report::ReportTables{table("A1", "dov_20"), table("A1", "zachto")},
                    framework::report::ReportEnv{});
    child.open(kQuarter);
    setReason(table("A1", "dov_20"), 2, 6);
    // The deletion is declined, so the 6 just set is still there to be carried up.
    messages->answers = {false};
    child.deleteAllRows();
    // Row 2 becomes 1 + 6 + 7 = 14, and this time row 6 is totalled: 14 + 125 = 139. The root had
    // no rows and receives them all except the cross, which is not carried.
    child.do_sum_org_all();
    EXPECT_EQ(reasonsOf(t), "2:14 3:125 6:139 8:-1 ")
        << "the parent's own 1, 125 and cross beside its children's 6 and 7 by num and programme, totalled";
    EXPECT_EQ(reasonsOf(table("R", "dov_20")), "2:14 3:125 6:139 ");
}

// "nstr:field=value,..." of the rows of one programme's annex 47, cells other than 0 only.
std::string creditsOf(db::Table& t, std::int64_t kpk) {
    framework::report::ReportCondition at;
    at.add("datvz", kDate).add("kpk", kpk);
    std::string out;
    // The condition names one KPK, so the programmes and the all-programme report in the same
    // table are read separately.
    for (const db::Record& r : t.fetch(at.toQuery(t.decl(), "nstr"))) {
        std::string cells;
        for (const char* f : {"otr", "pov", "p_z", "p_s", "zmen", "zal"})
            if (const std::string v = amountOf(r[f]).toString(0); v != "0")
                cells += std::string(f) + "=" + v + ",";
        if (!cells.empty()) out += std::to_string(wholeOf(r["nstr"])) + ":" + cells + " ";
    }
    return out;
}

TEST_F(RegionalAnnexes, CreditsTenRowsOnceAllProgrammesBesideTheCrossesMergedByRowNumber) {
    db::Table& t = table("A", "d_47");
    // The rows are stored without a period kind, as this annex does not tell them apart by it.
    const auto credit = [](db::Table& into, std::int64_t kpk, std::int64_t nstr, const char* field, int v) {
        into.insert(db::FieldValues{
            {"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", kpk}, {"nstr", nstr}, {field, db::Decimal(v)}});
    };
    // Opens a report by programme; the identity leaves out the period kind.
    const auto opened = [&](std::int64_t kpk, const std::string& org = "A") {
        makeCurrent(org);
        auto form = std::make_unique<AnnexForm>(
            credits(), creditsHooks(),
            framework::report::ReportTables{table(org, "d_47"), table(org, "zachto")},
            framework::report::ReportEnv{.childCount = 2});
        form->open({.ddate = {2026, 9, 30}, .nkpk = kpk, .naditp = 1});
        return form;
    };
    auto programme = opened(1111111);
    EXPECT_EQ(t.count(), 0) << "nothing is seeded on opening";
    programme->seed();
    programme->seed();
    EXPECT_EQ(t.count(), 10);
    // Seeding puts crosses into five columns of row 10. Only zal remains open for an amount there.
    const std::string crosses = "10:otr=-1,pov=-1,p_z=-1,p_s=-1,zmen=-1, ";
    EXPECT_EQ(creditsOf(t, 1111111), crosses);
    for (const db::Record& r : t.fetch())
        if (wholeOf(r["nstr"]) == 10) t.update(r.recno(), {{"zal", db::Decimal(3)}});
    // This gives the programme a second row 20 beside the seeded one; the build has to add up
    // whatever shares a number.
    credit(t, 1111111, 20, "otr", 5);
    credit(t, 2222222, 20, "otr", 7);
    // The 9 is aimed at a crossed cell and must not show up.
    credit(t, 2222222, 10, "otr", 9);

    auto all = opened(-1);
    all->do_sum_for_all_kpk();
    EXPECT_EQ(creditsOf(t, -1), "") << "an empty report takes nothing";
    all->seed();
    // Row 20 becomes 5 + 7 = 12 and zal in row 10 takes the 3, while the crosses in the same row
    // hold.
    all->do_sum_for_all_kpk();
    EXPECT_EQ(creditsOf(t, -1), "10:otr=-1,pov=-1,p_z=-1,p_s=-1,zmen=-1,zal=3, 20:otr=12, ")
        << "every programme by row number, whatever the kinds; the crosses stay";

    credit(table("A1", "d_47"), -1, 20, "otr", 1);
    credit(table("A1", "d_47"), -1, 10, "zal", 2);
    // A2's 4 also meets a cross. What changes is zal, 3 + 2 = 5, and row 20, 12 + 1 = 13; taking
    // back subtracts the same amounts.
    credit(table("A2", "d_47"), -1, 10, "otr", 4);
    makeCurrent("A");
    all->do_sum_uorg(0);
    EXPECT_EQ(creditsOf(t, -1), "10:otr=-1,pov=-1,p_z=-1,p_s=-1,zmen=-1,zal=5, 20:otr=13, ");
    all->do_sum_uorg(1);
    EXPECT_EQ(creditsOf(t, -1), "10:otr=-1,pov=-1,p_z=-1,p_s=-1,zmen=-1,zal=3, 20:otr=12, ");

    // The list of names has an entry for KPK -1, as rows whose KPK has no name are not printed.
    print::PrintJob job = withBasis(formPrintJob(credits(), t.fetch(all->condition().toQuery(t.decl())),
                                                 all->identity(), {{-1, "Усі"}}, {}),
                                    "  Угода 5  ");
    // withBasis() adds its text, trimmed, as the last field of the single values.
    const print::PrintTable& val = job.tables.at(1);
    ASSERT_EQ(val.fields.back().name, "_pidstava");
    EXPECT_EQ(std::get<std::string>(val.rows.at(0).back()), "Угода 5");
    const auto& fields = job.tables.at(0).fields;
    const auto month = std::ranges::find_if(fields, [](const auto& f) { return f.name == "MyMonth"; });
    EXPECT_EQ(std::get<std::string>(job.tables.at(0).rows.at(0)[month - fields.begin()]), "Жовтень")
        << "nominative, of the day after the report date";
}

TEST_F(RegionalAnnexes, PrintCursorWordsAndKpkNames) {
    struct Case {
        text::Date date;
        const char* month;
        const char* year;
    };
    // Each word belongs to the day after the report date, so 31 December turns into January of the
    // next year. Day and year are padded on the left to ten characters.
    for (const Case& c :
         {Case{{2026, 12, 31}, "Січня", "      2027"}, Case{{2026, 3, 31}, "Квітня", "      2026"},
          Case{{2026, 9, 30}, "Жовтня", "      2026"}}) {
        const framework::report::ReportIdentity id{
            .ddate = c.date, .nkpk = 1111111, .naditp = 1, .dm = 3, .mk = 3};
        db::Table& t = table("A", "d_25");
        const std::string stored = text::toStorageText(c.date);
        row("A", "d_25", 1, amounts({{"f1", 5}}), 3, 1111111, db::DateText{stored});
        // 3333333 has no name in the list given to the print, so this row has to drop out.
        row("A", "d_25", 2, amounts({{"f1", 6}}), 3, 3333333, db::DateText{stored});
        framework::report::ReportCondition at;
        // Only the date is asked for, so that both programmes reach formPrintJob() and the
        // selection is left to it. It also keeps the rows of the earlier cases out.
        at.add("datvz", db::DateText{stored});
        const print::PrintJob job =
            formPrintJob(budgetDebts(), t.fetch(at.toQuery(t.decl())), id, {{1111111, "Програма"}}, {});
        const print::PrintTable& tmp = job.tables.at(0);
        ASSERT_EQ(tmp.name, "tmp");
        ASSERT_EQ(tmp.rows.size(), 1u) << "a KPK the book lacks is not printed";
        std::map<std::string, lotrix::MemoryValue> cell;
        for (std::size_t i = 0; i < tmp.fields.size(); ++i) cell.emplace(tmp.fields[i].name, tmp.rows[0][i]);
        EXPECT_EQ(std::get<std::string>(cell.at("MyMonth")), c.month);
        EXPECT_EQ(std::get<std::string>(cell.at("MyDay")), "         1") << "the day after the report";
        EXPECT_EQ(std::get<std::string>(cell.at("MyYear")), c.year);
        EXPECT_EQ(std::get<std::string>(cell.at("ckpk_n")), "Програма");
        EXPECT_EQ(std::get<std::int32_t>(cell.at("kpk_n")), 1111111);
    }
}

}  // namespace
}  // namespace pelt::reports::annexes::unused

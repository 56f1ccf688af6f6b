/*
 * Runs annexes 22 and 23 and the older annexes d_28y and d_29y through totals, consolidation and
 * printing, on organisation A with its subordinates A1 and A2, and on R above A for the carry-up.
 * A test writes rows straight into the organisations' tables, opens a form on one of them, calls
 * it and compares the table, read back as one line of text. An amount of -1 is a crossed cell,
 * which sums skip. Unless reversed, A2 is taken before A1, and many expected names and row numbers
 * depend on that.
 */
#include "reports/annual/balance_annexes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "platform/db/schema_sync.h"
#include "reports/annual/annual_prints.h"
#include "reports/annual/annual_tables.h"
#include "reports/annual/older_annexes.h"
#include "reports/annual/part_prints.h"
#include "reports/balance/annex_tree.h"
#include "schema/system_tables.h"
#include "support/rendered_layout.h"

namespace pelt::reports::annual {
namespace {

using framework::annex::AnnexForm;
namespace report = framework::report;

// The same day as in reportOf, once as a stored value and once as the form's date. Rows are
// written and read back with this one while forms open on the other, so the two must change
// together.
const db::DateText kDate{"2023-12-31"};
report::ReportIdentity reportOf(std::int64_t type) {
    return {.ddate = {2023, 12, 31}, .nkpk = -1, .naditp = type, .dm = 0, .mk = 3};
}

struct AnnualRegistered {
    AnnualRegistered() { addAnnualTables(schema::reportSchema()); }
};

// The annual row-number columns in every organisation's zachto.
struct AnnualColumns {
    // Called from the initialiser of `columns`, when the tree is built but the members after it
    // are not, so it may use only the tree. Each database is closed again at the end of its pass.
    explicit AnnualColumns(const test::OrgTreeFixture& tree) {
        for (const char* org : {"A", "A1", "A2"}) {
            db::Container reports(tree.reportDb(org));
            db::ensureTable(reports, *schema::reportSchema().find("zachto"));
        }
    }
};

// AnnualRegistered precedes the tree among the bases, so the annual tables are in the schema
// before the tree's constructor runs and before AnnualColumns looks up zachto there.
class AnnualAnnexes : public ::testing::Test, private AnnualRegistered, protected balance::test::AnnexTree {
protected:
    // Makes the organisation current before its tables are handed to the form, then opens the
    // report of KPK -1 and the given type. The table is looked up while annex still holds its
    // name, ahead of the move.
    std::unique_ptr<AnnexForm> open(framework::annex::AnnexDeclaration annex,
                                    framework::annex::AnnexHooks hooks, std::int64_t type = 1,
                                    const std::string& org = "A") {
        makeCurrent(org);
        db::Table& t = table(org, annex.form.table);
        auto form = std::make_unique<AnnexForm>(
            std::move(annex), std::move(hooks),
            report::ReportTables{
                .report = t, .zachto = table(org, "zachto"), .vuzInfo = &vuzInfo, .corrForX = &crosses},
            report::ReportEnv{.childCount = 2});
        form->open(reportOf(type));
        return form;
    }
    void account(const std::string& org, std::int64_t nstr, const std::string& num, const std::string& bank,
                 const char* sum, std::int64_t type = 1, bool consolidated = false) {
        table(org, "form_dod3y")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", type},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"num", num},
                                    {"cname_kaz", bank},
                                    {"is_sum", consolidated},
                                    {"sum_z", *db::Decimal::parse(sum)}});
    }
    // "nstr num bank sum" of annex 22's report of `type`, in row-number order.
    std::string accounts(const std::string& org, std::int64_t type = 1) {
        // A blank number or bank still leaves its separating space, so a total row without either
        // reads "9999", three spaces and the sum. The expected strings rely on that spacing.
        db::Table& t = table(org, "form_dod3y");
        std::string out;
        for (const db::Record& r : t.fetch(condition(type).toQuery(t.decl(), "nstr"))) {
            if (!out.empty()) out += "; ";
            out += report::codeOf(r["nstr"]) + " " + std::string(r["num"].text()) + " " +
                   std::string(r["cname_kaz"].text()) + " " + report::amountOf(r["sum_z"]).toString(2);
        }
        return out;
    }
    void institution(const std::string& org, std::int64_t nstr, const std::string& name, const char* sum1z,
                     const char* sum2s = "0") {
        table(org, "form_dod4y")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"cname", name},
                                    {"sum_1_z", *db::Decimal::parse(sum1z)},
                                    {"sum_2_s", *db::Decimal::parse(sum2s)}});
    }
    // "nstr name sum_1_z/sum_2_s" of annex 23's report.
    std::string institutions(const std::string& org) {
        db::Table& t = table(org, "form_dod4y");
        std::string out;
        for (const db::Record& r : t.fetch(condition(1).toQuery(t.decl(), "nstr"))) {
            if (!out.empty()) out += "; ";
            out += report::codeOf(r["nstr"]) + " " + std::string(r["cname"].text()) + " " +
                   report::amountOf(r["sum_1_z"]).toString(2) + "/" +
                   report::amountOf(r["sum_2_s"]).toString(2);
        }
        return out;
    }
    // "nstr:name:sum_1/sum_2/sum_3" of a d_28y report, or "nstr:name:sum" of a d_29y one.
    std::string lines(const std::string& org, const std::string& name) {
        // The columns the table lacks are passed over, so one function reads both annexes: a d_28y
        // row ends in ":5.00/2.00/0.00", a d_29y row in ":9.00". KPK is left out of the condition
        // because the rows of one d_29y report carry different programmes.
        db::Table& t = table(org, name);
        std::string out;
        for (const db::Record& r : t.fetch(anyProgramme().toQuery(t.decl(), "nstr"))) {
            if (!out.empty()) out += "; ";
            out += report::codeOf(r["nstr"]) + ":" + std::string(r["cname"].text());
            for (const char* f : {"sum_1", "sum_2", "sum_3", "sum"})
                if (t.decl().find(f) != nullptr)
                    out += std::string(f == std::string("sum_1") || f == std::string("sum") ? ":" : "/") +
                           report::amountOf(r[f]).toString(2);
        }
        return out;
    }
    void line(const std::string& org, const std::string& name, std::int64_t nstr, const std::string& cname,
              const char* first, const char* second = "0") {
        // `second` is the second amount of a deposit row but the КВК of a programme row, where its
        // default of 0 leaves the code at zero.
        const bool deposits = name == "form_dod28y";
        table(org, name).insert(db::FieldValues{{"datvz", kDate},
                                                {"p_adi_tp", 1},
                                                {"kpk", -1},
                                                {"nstr", nstr},
                                                {"cname", cname},
                                                {deposits ? "sum_1" : "sum", *db::Decimal::parse(first)},
                                                {deposits ? "sum_2" : "kvk", *db::Decimal::parse(second)}});
    }

    // The members are built in this order, so the zachto tables have their annual columns before a
    // test can open a form over them.
    AnnualColumns columns{*this};
    db::Table vuzInfo{*system, schema::vuz_info()};
    db::Table crosses{*system, schema::corr_for_x()};

    static report::ReportCondition anyProgramme() {
        return report::ReportCondition().add("datvz", kDate).add("p_adi_tp", 1);
    }
    static report::ReportCondition condition(std::int64_t type) {
        return report::ReportCondition().add("datvz", kDate).add("kpk", -1).add("p_adi_tp", type);
    }
};

TEST_F(AnnualAnnexes, Annex22TotalCountsPositiveAmountsOnly) {
    auto form = open(annex22(), annex22Hooks());
    form->DoSum();
    EXPECT_EQ(accounts("A"), "") << "an empty report gets no total row";

    const struct {
        std::vector<std::pair<std::int64_t, const char*>> rows;
        const char* total;
    } cases[] = {
        {{{1, "10"}, {2, "-1"}, {3, "5.50"}, {9999, "0"}}, "15.50"},  // a crossed amount is left out
        {{{1, "-3"}, {2, "0"}, {9999, "7"}}, "0.00"},                 // no positive amount: the total reads 0
        {{{1, "10"}, {9999, "-1"}}, "-1.00"},                         // a crossed total stays
        {{{1, "10.25"}, {2, "-5"}}, "10.25"},                         // a missing total row is inserted
    };
    for (const auto& c : cases) {
        // The form stays open from case to case, so the rows of the case before are cleared
        // underneath it.
        table("A", "form_dod3y").zap();
        for (const auto& [nstr, sum] : c.rows) {
            const bool total = nstr == 9999;
            account("A", nstr, total ? "" : std::to_string(2600 + nstr), total ? "" : "Банк", sum);
        }
        form->DoSum();
        const std::string all = accounts("A");
        // The rows are read by number and 9999 is the largest, so the total ends the text. In the
        // first case 10 + 5.50 replaces the stored 0 with 15.50.
        EXPECT_TRUE(all.ends_with(std::string("9999   ") + c.total)) << all;
    }
}

// The report of all types takes, row by row, the other types' amounts of class 1 or 2, negatives
// included and a crossed -1 adding nothing; its total row becomes the sum of their totals.
TEST_F(AnnualAnnexes, Annex22AllTypesReportSumsTheOtherTypes) {
    // Type 3 is the report under test. The classes are set here so that types 1 and 2 feed it and
    // type 6 does not: were 6 counted, row 1 would read 110 instead of 10.
    db::Table& types = table("A", "adi_tp");
    types.zap();
    for (auto [uid, kind] : {std::pair{1, 1}, {2, 2}, {3, 3}, {6, 0}})
        types.insert(db::FieldValues{{"uid", uid}, {"tp", kind}});
    account("A", 1, "2601", "Банк", "10", 1);
    account("A", 2, "2602", "Банк", "-4", 1);
    account("A", 9999, "", "", "10", 1);
    account("A", 1, "2601", "Банк", "-1", 2);
    // This total matches no sum of its type's rows on purpose. Adding up the report's own rows
    // would give 10; the expected 13 can come only from the totals of types 1 and 2.
    account("A", 9999, "", "", "3", 2);
    account("A", 1, "2601", "Банк", "100", 6);  // a type of class 0 never counts
    account("A", 3, "2603", "Банк", "50", 2);   // a number the report lacks is not added
    account("A", 1, "2601", "Банк", "0", 3);
    account("A", 2, "2602", "Банк", "-1", 3);
    auto form = open(annex22(), annex22Hooks(), 3);
    form->DoSum();
    // Row 1: 10 of type 1, type 2's cross adds nothing; row 2 keeps its own cross; 9999: 10 + 3.
    EXPECT_EQ(accounts("A", 3), "1 2601 Банк 10.00; 2 2602 Банк -1.00; 9999   13.00");
}

// Accounts are matched by number, not by row: A2's 2605 opens row 3 with 2, then A1's 2605, from
// its row 2, makes it 3 and puts its own name over A2's. Numbers that differ in letter case are
// separate accounts. The totals are merged apart from the rows, 4 + 111 = 115.
TEST_F(AnnualAnnexes, Annex22MergesSubordinatesByAccountNumber) {
    account("A", 1, "2601", "Свій", "5");
    account("A", 2, "2609", "Закритий", "-1");
    account("A", 9999, "", "", "4");
    account("A1", 1, "2601", "Банк A1", "10");
    account("A1", 2, "2605", "Новий A1", "1");
    account("A1", 3, "", "Без рахунку", "100");  // no account number: a new account, not the total
    account("A1", 9999, "", "Усього", "111");
    account("A2", 1, "2605", "Новий A2", "2");
    account("A2", 2, "2601a", "Малі літери", "7");
    account("A2", 3, "2601A", "Великі літери", "8");
    account("A2", 4, "2609", "Інший", "3");
    account("A2", 5, "2601", "Хрест", "-1");
    auto form = open(annex22(), annex22Hooks());
    EXPECT_FALSE(form->l_uorg_sum);
    form->do_sum_uorg(0);
    EXPECT_EQ(accounts("A"),
              "1 2601 Банк A1 15.00; 2 2609 Інший -1.00; 3 2605 Новий A1 3.00; 4 2601a Малі літери 7.00; "
              "5 2601A Великі літери 8.00; 6  Без рахунку 100.00; 9999  Усього 115.00")
        << "A2 goes first; new accounts follow the largest row; an own -1 stays, a subordinate's adds "
           "nothing";
    EXPECT_TRUE(form->l_uorg_sum);
    db::Table& t = table("A", "form_dod3y");
    for (const db::Record& r : t.fetch(condition(1).toQuery(t.decl())))
        EXPECT_TRUE(r["is_sum"].logical()) << report::codeOf(r["nstr"]);

    // Subtracting gives back the amounts but not the rows or the names: 2601 returns from 15 to
    // A's own 5 under the name of A1's bank, and the accounts that came from below stay at 0.
    form->do_sum_uorg(1);
    EXPECT_EQ(accounts("A"),
              "1 2601 Банк A1 5.00; 2 2609 Інший -1.00; 3 2605 Новий A1 0.00; 4 2601a Малі літери 0.00; "
              "5 2601A Великі літери 0.00; 6  Без рахунку 0.00; 9999  Усього 4.00");
    EXPECT_FALSE(form->l_uorg_sum);

    // With A's rows gone, the subtraction starts from nothing and opens the accounts itself. 2605
    // becomes -2 for A2 and then -3 with A1. The crossed 2601 of A2 opens row 5 without an amount,
    // and A1 makes it -10.
    table("A", "form_dod3y").zap();
    messages->shown.clear();
    form->do_sum_uorg(1);
    EXPECT_EQ(accounts("A"),
              "1 2605 Новий A1 -3.00; 2 2601a Малі літери -7.00; 3 2601A Великі літери -8.00; "
              "4 2609 Інший -3.00; 5 2601 Банк A1 -10.00; 6  Без рахунку -100.00")
        << "taking back accounts the report lacks adds them negated; no own total row takes the total";
    EXPECT_TRUE(messages->shown.empty()) << "A1's total is not named: its accounts came in";

    // The form is opened on A1, which has no one below it, so the call has nothing to merge.
    auto leaf = open(annex22(), annex22Hooks(), 1, "A1");
    const std::string before = accounts("A1");
    leaf->do_sum_uorg(0);
    EXPECT_EQ(accounts("A1"), before) << "without subordinates nothing changes";
}

// The subordinates' rows replace those taken before and follow the report's own typed row, over the
// carry-up and in either order of the subordinates; taking them away leaves the own row.
TEST_F(AnnualAnnexes, Annex23KeepsItsOwnRowsOverAddSubtractCarryUpAndAddAgain) {
    institution("A", 1, "Власна", "99");
    institution("A1", 1, "Школа", "10", "1");
    institution("A1", 9999, "", "10", "1");
    institution("A2", 1, "Лікарня", "-1");
    institution("A2", 2, "Бібліотека", "2.50", "3");
    institution("R", 1, "Своя R", "7");
    // Annex 23 does not merge amounts. It copies the subordinates' rows after A's own and
    // renumbers them, leaving out A1's total row, so Школа is row 1 in A1 and row 4 in A.
    auto form = open(annex23(), annex23Hooks());
    const std::string a2First =
        "1 Власна 99.00/0.00; 2 Лікарня -1.00/0.00; 3 Бібліотека 2.50/3.00; 4 Школа 10.00/1.00";
    // Added twice, taken away (the own row alone stays, adding offered again), added again.
    const struct Step {
        int op;
        std::string rows;
        bool consolidated;
    } steps[] = {
        {0, a2First, true}, {0, a2First, true}, {1, "1 Власна 99.00/0.00", false}, {0, a2First, true}};
    for (const Step& step : steps) {
        form->do_sum_uorg(step.op);
        EXPECT_EQ(institutions("A"), step.rows) << "op " << step.op;
        EXPECT_EQ(form->l_uorg_sum, step.consolidated) << "op " << step.op;
    }
    form->DoSum();
    // 99 + 2.50 + 10 and 3 + 1: each column totals its positive amounts.
    EXPECT_EQ(institutions("A"), a2First + "; 9999  111.50/4.00");

    // R's own 7 with A's 111.50 and A's 4.00; carried again, the own row stays once.
    for (int carried = 1; carried <= 2; ++carried) {
        // A's four rows arrive in R one number further on, behind R's own. The totals are 7 +
        // 111.50 = 118.50 and 0 + 4 = 4, and a second carry must give the same text.
        form->do_sum_org_all();
        EXPECT_EQ(institutions("R"),
                  "1 Своя R 7.00/0.00; 2 Власна 99.00/0.00; 3 Лікарня -1.00/0.00; 4 Бібліотека 2.50/3.00; "
                  "5 Школа 10.00/1.00; 9999  118.50/4.00")
            << "carried " << carried << " times";
    }

    // With the order turned round, A1's row moves from fourth to second and A2's follow it. The
    // total row made by DoSum above is still there, and the same amounts leave it at 111.50/4.00.
    reverseChildren("A");
    form->do_sum_uorg(0);
    EXPECT_EQ(institutions("A"),
              "1 Власна 99.00/0.00; 2 Школа 10.00/1.00; 3 Лікарня -1.00/0.00; 4 Бібліотека 2.50/3.00; "
              "9999  111.50/4.00")
        << "added again with A1 listed last: its row comes first";

    // Opened on A1, which has no subordinates: its typed row and its total come through the call
    // untouched.
    auto leaf = open(annex23(), annex23Hooks(), 1, "A1");
    leaf->do_sum_uorg(0);
    EXPECT_EQ(institutions("A1"), "1 Школа 10.00/1.00; 9999  10.00/1.00");
    table("A1", "form_dod4y").zap();
    leaf->DoSum();
    EXPECT_EQ(institutions("A1"), "9999  0.00/0.00") << "an empty annex 23 gets its total row";
    // New rows take the numbers 1 and 2 although the total row is already there: numbering does
    // not go on from 9999.
    ASSERT_TRUE(leaf->insertRow());
    ASSERT_TRUE(leaf->insertRow());
    EXPECT_EQ(institutions("A1"), "1  0.00/0.00; 2  0.00/0.00; 9999  0.00/0.00");
}

// The information line names annex 22's row by its bank and annex 23's by its institution.
TEST_F(AnnualAnnexes, InformationLineNamesTheCurrentRow) {
    account("A", 1, "26001", "  Ощадбанк ", "5");
    institution("A", 1, "Школа", "10");
    // The binding named `table` hides the fixture's method of that name, hence `this->table`
    // below. The forms get empty hooks, so the names do not depend on the annexes' own hooks.
    for (auto [annex, table, name] :
         {std::tuple{annex22(), "form_dod3y", "Ощадбанк"}, std::tuple{annex23(), "form_dod4y", "Школа"}}) {
        auto form = open(annex, {});
        const db::Record row =
            this->table("A", table).fetch(condition(1).toQuery(this->table("A", table).decl())).at(0);
        const report::InfoLabels labels = form->refreshinfo(&row, {});
        // The bank was stored with blanks on both sides and is expected without them.
        EXPECT_EQ(labels.name, name) << table;
        EXPECT_EQ(labels.row, "1") << table;
    }
}

TEST_F(AnnualAnnexes, ConsolidationStopsOnAnUnreadableSubordinate) {
    account("A", 1, "2601", "Свій", "5");
    account("A1", 1, "2601", "Банк", "10");
    institution("A", 1, "Власна", "99");
    {
        db::Container a2(reportDb("A2"));
        a2.dropTable("form_dod3y");
        a2.dropTable("form_dod4y");
    }
    auto merged = open(annex22(), annex22Hooks());
    // A1 is readable and has 10 for the same account, yet A keeps its 5: one subordinate that
    // cannot be read holds back the whole consolidation. Each of the two forms shows one message.
    merged->do_sum_uorg(0);
    EXPECT_EQ(accounts("A"), "1 2601 Свій 5.00");
    auto rebuilt = open(annex23(), annex23Hooks());
    rebuilt->do_sum_uorg(0);
    EXPECT_EQ(institutions("A"), "1 Власна 99.00/0.00");
    EXPECT_EQ(messages->shown.size(), 2u);
}

TEST_F(AnnualAnnexes, PrintsTheNextYearAndOnlyRowsOfKnownProgrammes) {
    auto form = open(annex22(), annex22Hooks());
    ASSERT_TRUE(form->insertRow());
    db::Table& t = table("A", "form_dod3y");
    // The inserted row is the only one so far, so front() is that row. Its record number lets the
    // update fill it in as if typed.
    const db::Record typed = t.fetch(condition(1).toQuery(t.decl())).front();
    t.update(typed.recno(), {{"num", "26001"}, {"cname_kaz", "Казначейство"}, {"sum_z", db::Decimal(5)}});
    account("A", 7, "26007", "Хрест", "-1");
    form->DoSum();
    const report::ReportHost host("form_dod3y", report::currentPlaces(shell::appState()));
    // The rows are in the report, but the programme book has no entry for -1 yet. Adding one below
    // is the only change to the data before the second print.
    EXPECT_TRUE(annexReportPrint(*form, host, gridPrint(annex22()), 0).tables.front().rows.empty())
        << "a KPK the programme book lacks is not printed";

    table("A", "kpk").insert(db::FieldValues{{"kpk", -1}, {"ckpk", "Усі програми"}});
    const print::PrintJob job = annexReportPrint(*form, host, gridPrint(annex22()), 1);
    // The crossed row 7 is printed too, though its -1 takes no part in the total of 5.
    ASSERT_EQ(job.tables.front().rows.size(), 3u) << "the typed row, row 7 and the total";
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* shown : {"Казначейство", "26001", "5.00", "(річна)"})
        EXPECT_NE(printed.html.find(shown), std::string::npos) << shown;
    // The report is of 31 December 2023 and the heading gives the day after it.
    EXPECT_NE(test::renderedText(printed.html).find("на 1 Січня 2024 року"), std::string::npos);
}

TEST_F(AnnualAnnexes, OlderDepositAnnexListedCrossedAndTotalledIntoItsLastRow) {
    // An annex finds its rows in zachto through a number column of its own: rad_dod28y makes these
    // three entries rows 10, 20 and 40 of the deposit annex.
    db::Table& book = table("A", "zachto");
    for (auto [nstr, name] : {std::pair{10, "Юридичні особи"}, {20, "Фізичні особи"}, {40, "Усього"}})
        book.insert(db::FieldValues{{"cname", std::string(name)}, {"rad_dod28y", nstr}});
    // The rules for crossing cells point at the table's entry in vuz_info by key. The key is not
    // set here, so it is read back from the inserted record.
    const std::string key(
        vuzInfo.get(vuzInfo.insert(db::FieldValues{{"c_tbl_name", std::string("form_dod28y")}}))
            ->
            operator[]("pkey")
            .text());
    // Each rule covers rows 40 to 40 of one column. The amount column sum_3 is crossed with -1 and
    // the text column doc_1 with "X", which the checks below tell apart.
    for (const char* column : {"sum_3", "doc_1"})
        crosses.insert(db::FieldValues{{"p_vuz_info", key},
                                       {"c_col_n", std::string(column)},
                                       {"n_str_beg", 40},
                                       {"n_str_end", 40},
                                       {"period", -1}});
    auto form = open(annex28y(), annex28yHooks());
    form->DoSum();
    EXPECT_EQ(lines("A", "form_dod28y"), "") << "an empty report is not totalled";
    form->seed();
    // Seeding again must not list the rows a second time.
    form->seed();
    EXPECT_EQ(lines("A", "form_dod28y"),
              "10:Юридичні особи:0.00/0.00/0.00; 20:Фізичні особи:0.00/0.00/0.00; 40:Усього:0.00/0.00/-1.00")
        << "listed once, the total's money documents crossed";
    db::Table& t = table("A", "form_dod28y");
    for (const db::Record& r : t.fetch(condition(1).toQuery(t.decl()))) {
        const std::int64_t nstr = report::wholeOf(r["nstr"]);
        EXPECT_EQ(report::wholeOf(r["kpk"]), -1) << "the window's programme";
        EXPECT_EQ(r["doc_1"].text(), nstr == 40 ? "X" : "") << nstr;
        // The 9 in the total row is there to be overwritten: DoSum puts 5 in its place, skipping
        // the -1 of row 20. The total's sum_2 is set to -1 and stays crossed, though the rows
        // above it come to 4.
        const char* sum1 = nstr == 10 ? "5" : nstr == 20 ? "-1" : "9";
        t.update(r.recno(), {{"sum_1", *db::Decimal::parse(sum1)},
                             {"sum_2", *db::Decimal::parse(nstr == 40 ? "-1" : "2")}});
    }
    form->DoSum();
    EXPECT_EQ(
        lines("A", "form_dod28y"),
        "10:Юридичні особи:5.00/2.00/0.00; 20:Фізичні особи:-1.00/2.00/0.00; 40:Усього:5.00/-1.00/-1.00")
        << "positive amounts only; crossed total cells stay";
    // Row 50 takes over as the total and row 40 becomes an ordinary row. The new total is 5 + 5 =
    // 10, skipping the -1 and replacing the typed 1; the second column is 2 + 2 = 4, skipping row
    // 40's cross.
    line("A", "form_dod28y", 50, "Новий", "1");
    form->DoSum();
    EXPECT_EQ(lines("A", "form_dod28y").substr(lines("A", "form_dod28y").rfind("; ") + 2),
              "50:Новий:10.00/4.00/0.00")
        << "the largest number is the total now";
}

// Rows are matched by number alone: A1's blank name leaves A's in place and its crossed second
// amount adds nothing. After taking back, row 40 reads 1 and not the 0 it began with, because it
// is totalled again from row 10.
TEST_F(AnnualAnnexes, OlderAnnexesMergeSubordinatesByRowNumber) {
    line("A", "form_dod28y", 10, "Юридичні особи", "1");
    line("A", "form_dod28y", 40, "Усього", "0");
    line("A1", "form_dod28y", 10, "", "5", "-1");
    line("A1", "form_dod28y", 40, "", "5");
    line("A2", "form_dod28y", 30, "", "7");  // a number the report lacks is dropped
    auto deposits = open(annex28y(), annex28yHooks());
    deposits->do_sum_uorg(0);
    EXPECT_EQ(lines("A", "form_dod28y"), "10:Юридичні особи:6.00/0.00/0.00; 40:Усього:6.00/0.00/0.00")
        << "merged, then totalled again";
    EXPECT_TRUE(deposits->l_uorg_sum);
    deposits->do_sum_uorg(1);
    EXPECT_EQ(lines("A", "form_dod28y"), "10:Юридичні особи:1.00/0.00/0.00; 40:Усього:1.00/0.00/0.00");

    auto programmes = open(annex29y(), annex29yHooks());
    programmes->do_sum_uorg(0);
    EXPECT_FALSE(programmes->l_uorg_sum) << "an empty report gains nothing";
    // The rows are numbered in tens, so the third programme gets 30. Once that row is marked
    // deleted the largest number left is 20, and the fourth programme gets 30 again.
    for (std::int64_t kpk : {1111111, 2222222, 3333333}) insertProgrammeRow(*programmes, kpk, 123);
    db::Table& t = table("A", "form_dod29y");
    const std::vector<db::Record> rows = t.fetch(anyProgramme().toQuery(t.decl(), "nstr"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(report::wholeOf(rows[2]["nstr"]), 30);
    EXPECT_EQ(report::wholeOf(rows[2]["kvk"]), 123);
    t.markDeleted(rows[2].recno());
    insertProgrammeRow(*programmes, 4444444, 123);
    EXPECT_EQ(t.count(anyProgramme().toQuery(t.decl())), 3);
    EXPECT_EQ(report::wholeOf(t.fetch(anyProgramme().toQuery(t.decl(), "nstr")).back()["nstr"]), 30)
        << "the number of a deleted last row comes back";

    // Record numbers stay with their rows, so rows[0] still leads to row 10 after the deletion and
    // insertion above.
    t.update(rows[0].recno(), {{"cname", std::string("Власний")}, {"sum", db::Decimal(1)}});
    // These rows have KPK -1 while A's row 10 belongs to programme 1111111, so the match is by row
    // number and not by programme. The amounts make 1 + 3 + 5 = 9, and the names are joined with
    // A's first, then A2's, then A1's.
    line("A1", "form_dod29y", 10, "Школа", "5");
    line("A2", "form_dod29y", 10, "Лікарня", "3");
    programmes->do_sum_uorg(0);
    EXPECT_TRUE(lines("A", "form_dod29y").starts_with("10:Власний, Лікарня, Школа:9.00;"))
        << lines("A", "form_dod29y");
    programmes->do_sum_uorg(1);
    EXPECT_TRUE(lines("A", "form_dod29y").starts_with("10:Власний:1.00;"))
        << "taking back keeps the typed name";
    programmes->do_sum_uorg(0);
    EXPECT_TRUE(lines("A", "form_dod29y").starts_with("10:Власний, Лікарня, Школа:9.00;"))
        << "added again: " << lines("A", "form_dod29y");
    programmes->do_sum_uorg(1);
    // The typed name is cleared between two consolidations, so taking back must restore the blank
    // one and not the "Власний" of the earlier round.
    t.update(rows[0].recno(), {{"cname", std::string()}});
    programmes->do_sum_uorg(0);
    programmes->do_sum_uorg(1);
    EXPECT_TRUE(lines("A", "form_dod29y").starts_with("10::1.00;")) << "no typed name: none comes back";
}

// A subordinate's row of a number the older annexes' report lacks adds nothing and is named, in the
// order the subordinates are added, over add, take back and add again in both orders. Row 10: 0.33 +
// A1's 1000 + A2's 0.67 = 1001; taken back, 0.33. The deposits' last row 40 totals the rows above it;
// the transfers' row 40 gets nothing and row 10 the subordinates' names, in the order they merged.
TEST_F(AnnualAnnexes, OlderAnnexesNameTheSubordinatesRowsTheReportLacks) {
    const std::string lacking = "Рядки підзвітних організацій, яких немає у звіті (не додано):\n";
    const std::string leftA2First = lacking + "A2: рядок 20\nA1: рядок 30";
    const std::string leftA1First = lacking + "A1: рядок 30\nA2: рядок 20";
    // The three texts are the report after adding in either order and after taking back. Only
    // d_29y differs between the two orders, since it joins the names, while the deposit annex
    // leaves A's name alone.
    const struct {
        std::string table;
        framework::annex::AnnexDeclaration annex;
        framework::annex::AnnexHooks hooks;
        std::string addedA2First, addedA1First, takenBack;
    } cases[] = {
        {"form_dod28y", annex28y(), annex28yHooks(), "10:Власний:1001.00/0.00/0.00; 40::1001.00/0.00/0.00",
         "10:Власний:1001.00/0.00/0.00; 40::1001.00/0.00/0.00",
         "10:Власний:0.33/0.00/0.00; 40::0.33/0.00/0.00"},
        {"form_dod29y", annex29y(), annex29yHooks(), "10:Власний, Лікарня, Школа:1001.00; 40::0.00",
         "10:Власний, Школа, Лікарня:1001.00; 40::0.00", "10:Власний:0.33; 40::0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        line("A", c.table, 10, "Власний", "0.33");
        line("A", c.table, 40, "", "0");
        line("A1", c.table, 10, "Школа", "1000");
        line("A1", c.table, 30, "Нова", "1");
        line("A2", c.table, 10, "Лікарня", "0.67");
        line("A2", c.table, 20, "Інша", "2");
        auto form = open(c.annex, c.hooks);
        for (const bool a1First : {false, true}) {
            SCOPED_TRACE(a1First ? "A1 first" : "A2 first");
            // Reversed once for the second half, so that A1 is added before A2, and once more
            // after both halves so that the next case starts in the usual order.
            if (a1First) reverseChildren("A");
            // The second pair starts from the result of the first taking back. A remainder left by
            // the decimals, or a name not removed, would show in its texts.
            for (const int op : {0, 1, 0, 1}) {
                SCOPED_TRACE(op);
                messages->shown.clear();
                form->do_sum_uorg(op);
                EXPECT_EQ(lines("A", c.table), op == 1   ? c.takenBack
                                               : a1First ? c.addedA1First
                                                         : c.addedA2First);
                EXPECT_EQ(form->l_uorg_sum, op == 0);
                // The rows left out are named when taking back as well, in a single message for
                // the whole call.
                ASSERT_EQ(messages->shown.size(), 1u);
                EXPECT_EQ(messages->shown.front().text, a1First ? leftA1First : leftA2First);
            }
        }
        reverseChildren("A");
    }
}

TEST_F(AnnualAnnexes, OlderAnnexesPrintTheDayAfterTheReportAndEveryDepositColumn) {
    // 7.25 stands only in the second amount column, so finding it in the page shows that this
    // column is printed.
    line("A", "form_dod28y", 10, "Юридичні особи", "5", "7.25");
    auto deposits = open(annex28y(), annex28yHooks());
    const report::ReportHost host("form_dod28y", report::currentPlaces(shell::appState()));
    const print::PrintJob job = annexReportPrint(*deposits, host, annex28yPrint(), 0);
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* shown : {"Юридичні особи", "7.25", "власні надходження"})
        EXPECT_NE(printed.html.find(shown), std::string::npos) << shown;
    EXPECT_NE(test::renderedText(printed.html).find("станом на 1 Січня 2024 року"), std::string::npos);

    // Row 20 is stored before row 10, so that the order of insertion and the order of numbers give
    // different prints.
    line("A", "form_dod29y", 20, "Другий", "2");
    line("A", "form_dod29y", 10, "Перший", "1");
    auto programmes = open(annex29y(), annex29yHooks());
    const print::PrintJob list = annexReportPrint(*programmes, host, annex29yPrint(), 0);
    // Unlike annex 22, both rows print although the book has no entry for their programme -1.
    ASSERT_EQ(list.tables.front().rows.size(), 2u) << "no programme book is needed";
    const print::PrintResult listed = print::renderPrint(list, print::programRepFolder());
    ASSERT_TRUE(listed.ok) << listed.error;
    EXPECT_LT(listed.html.find("Другий"), listed.html.find("Перший")) << "in the order the rows were added";
}

}  // namespace
}  // namespace pelt::reports::annual

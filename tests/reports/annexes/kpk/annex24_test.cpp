/*
 * Checks an annex that lists bank accounts, where each row sums its own funds and one closing row
 * sums the rows. Tests type accounts for an organisation, open the form for A, run the totals or
 * the consolidation and read the table back in stored order. Here consolidation copies the
 * subordinates' rows under A's own instead of merging them by code, and the totals are run after
 * it to bring the closing row up to date.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/report/cells.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/kpk/annex24.h"
#include "reports/annexes/kpk/kpk_fixture.h"

namespace pelt::reports::annexes::kpk {
namespace {

class Annex24 : public KpkAnnexFixture {
protected:
    db::Table& accounts(const std::string& org) { return table(org, "dod_16"); }
    std::unique_ptr<framework::annex::AnnexForm> open() {
        return KpkAnnexFixture::open(annex24(), annex24Hooks(), -1, "A");
    }
    // Amounts are given by field name, so a test states just the columns it cares about. The typed
    // number num is passed the same way, as a decimal.
    void account(const std::string& org, const char* bank, std::map<std::string, const char*> cells,
                 std::int64_t nstr = 0) {
        db::FieldValues values{
            {"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", -1}, {"nstr", nstr}, {"cname", bank}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        accounts(org).insert(values);
    }
    // The programme is left out of the condition, so a total row stored under a wrong one would
    // still be found, and the explicit check of kpk would catch it.
    framework::report::ReportCondition report() {
        framework::report::ReportCondition rows;
        rows.add("datvz", kDate).add("p_adi_tp", 1);
        return rows;
    }
    // "bank vsego sfall" of the report's rows in stored order.
    std::string rows() {
        std::string out;
        for (const db::Record& r : accounts("A").fetch(report().toQuery(accounts("A").decl())))
            out += std::string(r["cname"].text()) + " " +
                   framework::report::amountOf(r["vsego"]).toString(2) + " " +
                   framework::report::amountOf(r["sfall"]).toString(2) + "; ";
        return out;
    }
    // EXPECT is used because a gtest ASSERT needs a function returning void, and this one returns
    // the record. A second total row fails the count here.
    db::Record total() {
        const auto found = accounts("A").fetch(report().add("nstr", 9999).toQuery(accounts("A").decl()));
        EXPECT_EQ(found.size(), 1u);
        return found.front();
    }
};

// For the first bank sfall = 10 + 20 + 1 = 31 from s1, s2 and inw, replacing the typed 99, and
// vsego = 31 + 7 = 38 with zfall. The grant and poz amounts enter neither sum but are added up in
// their own columns of the total row. The second bank's -1 in zfall is a plain amount, so the
// total is 38 - 1 = 37.
TEST_F(Annex24, EachRowSumsItsFundsAndOneTotalRowSumsTheRows) {
    account("A", "Банк 1",
            {{"s1", "10"},
             {"s2", "20"},
             {"grant", "5"},
             {"inw", "1"},
             {"poz", "100"},
             {"zfall", "7"},
             {"sfall", "99"}});
    account("A", "Банк 2", {{"zfall", "-1"}, {"zd", "-1"}});
    auto form = open();
    form->DoSum();
    EXPECT_EQ(rows(), "Банк 1 38.00 31.00; Банк 2 -1.00 0.00; Разом 37.00 31.00; ")
        << "-1 counts at its value";
    db::Record sum = total();
    EXPECT_EQ(framework::report::wholeOf(sum["num"]), 9999);
    EXPECT_EQ(sum["cnameu"].text(), "Разом");
    EXPECT_EQ(framework::report::wholeOf(sum["kpk"]), -1);
    EXPECT_EQ(framework::report::amountOf(sum["poz"]).toString(2), "100.00");
    EXPECT_EQ(framework::report::amountOf(sum["zd"]).toString(2), "-1.00");
    EXPECT_EQ(framework::report::amountOf(sum["grant"]).toString(2), "5.00");

    // The total row is found by nstr 9999, not by num or name, so it can be renamed and renumbered
    // and the next DoSum still updates it in place.
    accounts("A").update(sum.recno(), {{"cnameu", std::string("Усього по установі")}, {"num", 500}});
    form->DoSum();
    sum = total();
    EXPECT_EQ(sum["cnameu"].text(), "Усього по установі") << "the names and number typed over the total stay";
    EXPECT_EQ(framework::report::wholeOf(sum["num"]), 500);
}

// An empty list still gets its closing row, with zeros.
TEST_F(Annex24, EmptyReportGetsAZeroTotalRow) {
    open()->DoSum();
    EXPECT_EQ(rows(), "Разом 0.00 0.00; ");
}

// The total of 31 is 1 + 20 + 10. Had A1's closing row been copied, its 10 would count twice, and
// the nameless row would bring in another 500. Taking back removes the copied rows and keeps the
// own one, so the next total is 1.
TEST_F(Annex24, SubordinatesListsAppendWithoutTotalsOrNamelessRowsAndComeBackOutLeavingOwnRows) {
    account("A", "Власний", {{"zfall", "1"}});
    account("A1", "Банк А1", {{"zfall", "10"}});
    account("A1", "Разом", {{"zfall", "10"}}, 9999);
    account("A2", "Банк А2", {{"zfall", "20"}});
    account("A2", " ", {{"zfall", "500"}});  // no bank: not copied
    auto form = open();
    form->do_sum_uorg(0);
    form->DoSum();
    EXPECT_EQ(rows(), "Власний 1.00 0.00; Банк А2 20.00 0.00; Банк А1 10.00 0.00; Разом 31.00 0.00; ");
    EXPECT_TRUE(form->l_uorg_sum);
    form->do_sum_uorg(1);
    form->DoSum();
    EXPECT_EQ(rows(), "Власний 1.00 0.00; Разом 1.00 0.00; ");
    EXPECT_FALSE(form->l_uorg_sum);
}

// The rows are stored with number 2 before 1 and fetched without an order, so the sorting happens
// while the print job is built. The total comes last because its num is 9999.
TEST_F(Annex24, PrintsInTheOrderOfTheTypedNumbersWithTheDayAfter) {
    account("A", "Б", {{"num", "2"}});
    account("A", "А", {{"num", "1"}});
    auto form = open();
    form->DoSum();
    const print::PrintJob job = formPrintJob(
        annex24(), accounts("A").fetch(report().toQuery(accounts("A").decl())), reportOf(-1), {}, {});
    const print::PrintTable& rescur = job.tables.front();
    std::size_t name = 0, month = 0;
    // Columns are looked up by name, so the test does not depend on where the job places them.
    for (std::size_t i = 0; i < rescur.fields.size(); ++i) {
        if (rescur.fields[i].name == "cname") name = i;
        if (rescur.fields[i].name == "MyMonth") month = i;
    }
    std::string order;
    for (const auto& row : rescur.rows) order += std::get<std::string>(row[name]) + " ";
    EXPECT_EQ(order, "А Б Разом ");
    EXPECT_EQ(std::get<std::string>(rescur.rows.front()[month]), "Жовтня");
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk

// Annex 15 of debts by bank institution: the KEKV roll-up by programme, the grand total, the row numbers,
// the one-programme total, the report of type 3, the merge that appends, the carry-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "reports/annexes/unused/unused_fixture.h"
#include "support/printed_cells.h"

namespace pelt::reports::annexes::unused {
namespace {

using framework::annex::AnnexForm;
using framework::report::amountOf;
using framework::report::wholeOf;
using kpk::kDate;

// Rows are entered as a user would leave them, without parents or totals; DoSum or a merge then
// works on the stored table, and the outcome is compared as text.
class BankDebts : public UnusedAnnexFixture {
protected:
    // The type picks the report within the same table: 1 and 2 are typed in, 3 is put together
    // from them.
    std::unique_ptr<AnnexForm> open(const std::string& org = "A", std::int64_t type = 1) {
        return openAnnex(bankDebts(2026), bankDebtsHooks(), org, type);
    }
    // The row number defaults to 0 because DoSum assigns it. Tests that merge without totalling
    // first have to pass one.
    void bank(const std::string& org, std::int64_t kpk, std::int64_t kekv, int zab, int zal = 0,
              const std::string& name = "Банк", std::int64_t nstr = 0, std::int64_t type = 1) {
        table(org, "dov_15")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", type},
                                    {"kpk", kpk},
                                    {"kekv", kekv},
                                    {"nstr", nstr},
                                    {"cname", name},
                                    {"zab", db::Decimal(zab)},
                                    {"zal", db::Decimal(zal)}});
    }
    // "nstr kpk/kekv name zab/zal" of the type's rows by row number.
    std::string rows(const std::string& org, std::int64_t type = 1) {
        db::Table& t = table(org, "dov_15");
        framework::report::ReportCondition at;
        at.add("datvz", kDate).add("p_adi_tp", type);
        std::vector<db::Record> found = t.fetch(at.toQuery(t.decl()));
        // Sorting by row number puts parents before their codes and totals after them, so the text
        // also checks the numbering.
        framework::report::sortByRowNumber(found);
        std::string out;
        for (const db::Record& r : found)
            out += std::to_string(wholeOf(r["nstr"])) + " " + std::to_string(wholeOf(r["kpk"])) + "/" +
                   std::to_string(wholeOf(r["kekv"])) + " " +
                   std::string(text::trimBlanks(r["cname"].text())) + " " + amountOf(r["zab"]).toString(0) +
                   "/" + amountOf(r["zal"]).toString(0) + "\n";
        return out;
    }
};

// Row numbers here are the programme times 1000 plus the code: 1111111 with 2111 gives 1111113111,
// and with the total's 9999 gives 1111120999. Equal codes share a number, so both rows of 2111
// stay.
TEST_F(BankDebts, RollUpByProgrammeGrandTotalAndRowNumbersTwice) {
    bank("A", 1111111, 2111, 100, 40, "Б1");
    bank("A", 1111111, 2111, 50, 0, "Б2");
    // Two rows without a code, to check that neither is dropped from the programme total: 100 + 50
    // + 7 + 1000 = 1157.
    bank("A", 1111111, 0, 7, 0, "Без коду");
    bank("A", 1111111, 0, 1000, 0, "Другий без коду");
    // A parent typed by hand. Its 999 must give way to the sum of its children, 100 + 50 = 150,
    // and must not enter the total.
    bank("A", 1111111, 2110, 999, 0, "Введений батьківський");
    // A code of three digits has the single parent 200, not the chain of three levels that 2111
    // gets. Its 20 joins the 5 of code 3110 in the total of 25.
    bank("A", 2222222, 250, 20, 0, "Короткий");
    bank("A", 2222222, 3110, 5, 0, "Б4");
    const std::string expected =
        "1111111000 1111111/0 Без коду 7/0\n"
        "1111111000 1111111/0 Другий без коду 1000/0\n"
        "1111113000 1111111/2000  150/40\n"
        "1111113100 1111111/2100  150/40\n"
        "1111113110 1111111/2110  150/40\n"
        "1111113111 1111111/2111 Б1 100/40\n"
        "1111113111 1111111/2111 Б2 50/0\n"
        "1111120999 1111111/9999 Разом за програмою 1111111: 1157/40\n"
        "2222222200 2222222/200  20/0\n"
        "2222222250 2222222/250 Короткий 20/0\n"
        "2222225000 2222222/3000  5/0\n"
        "2222225100 2222222/3100  5/0\n"
        "2222225110 2222222/3110 Б4 5/0\n"
        "2222231999 2222222/9999 Разом за програмою 2222222: 25/0\n"
        "100000009998 -1/9999 Разом: 1182/40\n";
    auto form = open();
    form->DoSum();
    EXPECT_EQ(rows("A"), expected)
        << "the typed parent replaced; the short code in its programme's one total; every KEKV-0 row";
    // The table now holds parents and totals; a repeated run has to replace them, as adding them
    // in would double the sums.
    form->DoSum();
    EXPECT_EQ(rows("A"), expected) << "totalling again gives the same";
}

TEST_F(BankDebts, TheGrandTotalPrintsEveryDebtAlsoOneWithoutAProgramme) {
    bank("A", 2201160, 2111, 12000, 9000, "АТ «Укрсиббанк»");
    bank("A", 2201160, 2210, 4000, 0, "АТ «Ощадбанк»");
    bank("A", 2201160, 0, 300, 300, "АТ «Банк без коду»");
    bank("A", 2201160, 0, 200, 100, "АТ «Другий без коду»");
    // A debt with no programme gets no programme total, so only the grand total can pick it up.
    bank("A", -1, 0, 500, 500, "АТ «Райффайзен Банк»");
    // The totals are stored rows, so they must be made before the table is fetched for the print.
    open()->DoSum();
    const print::PrintJob job = formPrintJob(bankDebts(2026), table("A", "dov_15").fetch(),
                                             {.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1}, {}, {});
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    // Finds a printed row by its text and joins two of its cells, the fourth for zab and the
    // eighth for zal. A shorter or absent row gives a text that equals no amount.
    const auto amounts = [&](std::string_view rowText) {
        const std::vector<std::string> cells = test::printedRow(printed.html, rowText);
        if (cells.size() < 8) return std::string("(no row)");
        return std::string(text::trimBlanks(cells[3])) + "/" + std::string(text::trimBlanks(cells[7]));
    };
    EXPECT_EQ(amounts("Разом за програмою 2201160"), "16500.00/9400.00") << "12000 + 4000 + 300 + 200";
    // The search text includes the edges of the cell, so it cannot match the programme total,
    // whose text starts with the same word.
    EXPECT_EQ(amounts(">Разом:<"), "17000.00/9900.00") << "the programme's 16500 and the 500 of no programme";
}

TEST_F(BankDebts, OneProgrammeWithoutCodesTotalsItsLastRowTypeThreeCombinesOneAndTwo) {
    // Programme 0 is stored as -1 by totalling, which makes the row number -1 times 1000, or
    // -1000.
    bank("A", 0, 0, 10, 0, "Б1");
    bank("A", 0, 0, 4, 1, "Б2");
    auto form = open();
    form->DoSum();
    EXPECT_EQ(rows("A"),
              "-1000 -1/0 Б1 10/0\n"
              "-1000 -1/0 Б2 4/1\n"
              "999999999999999999 -1/9999 Разом: 14/1\n")
        << "no programme total; every row of the one programme in the closing total";

    bank("A", 1111111, 2111, 5, 0, "Б", 0, 2);
    // Totals type 2 directly, as DoSum did for type 1 above, so both reports have their parents
    // and totals when type 3 is put together.
    bankDebtTotals(table("A", "dov_15"), open("A", 2)->condition(), 2, {2026, 9, 30});
    // A row left from earlier in the type 3 report; its 123 must not survive the combination.
    bank("A", 0, 0, 123, 0, "Старий", 0, 3);
    auto combined = open("A", 3);
    // The two rows without a code fall into one, 10 + 4 = 14. The closing row adds both reports:
    // 14 + 5 = 19.
    combined->DoSum();
    EXPECT_EQ(rows("A", 3),
              "-1000 -1/0  14/1\n"
              "1111113000 1111111/2000  5/0\n"
              "1111113100 1111111/2100  5/0\n"
              "1111113110 1111111/2110  5/0\n"
              "1111113111 1111111/2111  5/0\n"
              "1111120999 1111111/9999  5/0\n"
              "999999999999999999 -1/9999  19/1\n")
        << "by KEKV and programme, no names, each numbered as its last row; the old rows gone";
}

TEST_F(BankDebts, MergeAppendsAddSubtractAddAgainAndCarriesUpEveryRow) {
    // Row numbers are passed in the form that totalling would give, as DoSum is not called in this
    // test.
    bank("A", 1111111, 2111, 10, 0, "Б1", 1111113111);
    bank("A1", 1111111, 2111, 5, 0, "Б1", 1111113111);
    // The parent has no row for this programme and code, so the merge has to create one.
    bank("A1", 2222222, 250, 3, 0, "Б9", 2222222250);
    bank("A2", 1111111, 2111, -1, 2, "Б1", 1111113111);
    auto form = open();
    form->do_sum_uorg(0);
    // 10 + 5 gives 15, with A2's -1 counted as 0, while A2's 2 in zal is added as usual.
    const std::string added =
        "1111113111 1111111/2111 Б1 15/2\n"
        "2222222250 2222222/250 Б9 3/0\n";
    EXPECT_EQ(rows("A"), added) << "a subordinate's -1 adds nothing; the missing row appended";
    EXPECT_TRUE(form->l_uorg_sum);
    // Taking the amounts away leaves the appended row in place with zeros; adding again fills it
    // and makes no second one.
    form->do_sum_uorg(1);
    EXPECT_EQ(rows("A"),
              "1111113111 1111111/2111 Б1 10/0\n"
              "2222222250 2222222/250 Б9 0/0\n");
    EXPECT_FALSE(form->l_uorg_sum);
    form->do_sum_uorg(0);
    EXPECT_EQ(rows("A"), added);

    // B and R get rows of their own, so the carry-up has another branch and an amount at the root
    // to deal with.
    bank("B", 3333333, 2111, 1, 0, "Б7", 3333335111);
    bank("R", 1111111, 2111, 777, 0, "Старий", 1111113111);
    auto sub = open("A1");
    // Queued before the deletion, which asks for it.
    messages->answers = {true};
    sub->deleteAllRows();
    // A1 now holds 6 instead of 5 and no longer has the row of 3, so what A took over in the merge
    // above is out of date.
    bank("A1", 1111111, 2111, 6, 0, "Б1", 1111113111);
    sub->do_sum_org_all();
    // A is rebuilt and not added to: 15 from the merge does not count, the own 10 and the new 6
    // make 16, and the row that came only from A1 disappears.
    EXPECT_EQ(rows("A"), "1111113111 1111111/2111 Б1 16/2\n")
        << "the parent's own 10 beside its children's rows: A1's 6, A2's -1 adding nothing and its 2; A1's "
           "deleted 3 gone";
    // A's rebuilt 16 is carried on to the root: 777 + 16 = 793. B's row has no match there and is
    // appended.
    EXPECT_EQ(rows("R"),
              "1111113111 1111111/2111 Б1 793/2\n"
              "3333335111 3333333/2111 Б7 1/0\n")
        << "the root's own 777 kept";
}

}  // namespace
}  // namespace pelt::reports::annexes::unused

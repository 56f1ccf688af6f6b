/*
 * Checks an annex whose rows are keyed by programme (kpk) and KEKV and may also carry a bank name.
 * DoSum builds the higher KEKV levels, one total per programme under code 9999 and an institution
 * total, and numbers rows as programme x 1000 + KEKV. That number is not unique across programmes,
 * so two tests make numbers collide and demand that the merge and the carry-up still keep the
 * programmes apart. Most checks go through rows(), which turns the matching rows of organisation A
 * into one comparable string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "reports/annexes/annex_prints.h"
#include "reports/balance/annex27.h"
#include "reports/balance/annex_tree.h"

namespace pelt::reports::balance {
namespace {

const framework::report::ReportIdentity kReport{.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1};
const db::DateText kDate{"2026-12-31"};

class Annex27 : public ::testing::Test, protected test::AnnexTree {
protected:
    // c1 and c5 receive the same amount. Rows left at number 0 are numbered by DoSum, while the
    // merge tests pass the final number because they merge without summing first.
    void row(const std::string& org, std::int64_t kpk, std::int64_t kekv, const char* c1,
             const char* bank = "", std::int64_t nstr = 0) {
        table(org, "dod_akb_y")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", kpk},
                                    {"kekv", kekv},
                                    {"nstr", nstr},
                                    {"bank", bank},
                                    {"c1", *db::Decimal::parse(c1)},
                                    {"c5", *db::Decimal::parse(c1)}});
    }
    // "nstr c1 bank cname" of each row of the programme and KEKV, in stored order.
    std::string rows(std::int64_t kpk, std::int64_t kekv) {
        framework::report::ReportCondition rows;
        rows.add("datvz", kDate).add("p_adi_tp", 1).add("kpk", kpk).add("kekv", kekv);
        db::Table& t = table("A", "dod_akb_y");
        std::string text;
        for (const db::Record& r : t.fetch(rows.toQuery(t.decl()))) {
            if (!text.empty()) text += " | ";
            // The separators are written even around empty text: a row without cname ends in a
            // space, and one without bank and cname ends in two. The expected strings depend on
            // this.
            text += std::to_string(framework::report::wholeOf(r["nstr"])) + " " +
                    framework::report::amountOf(r["c1"]).toString(2) + " " + std::string(r["bank"].text()) +
                    " " + std::string(r["cname"].text());
        }
        return text.empty() ? "none" : text;
    }
};

TEST_F(Annex27, RollsUpByKekvIntoOneTotalPerProgrammeAndTheInstitutionTotal) {
    row("A", 1101, 2111, "1", "Банк А");
    row("A", 1101, 2112, "2", "Банк Б");
    row("A", 1101, 0, "10");
    // The programme total comes to 3 + 10 = 13, so none of this 555 may survive in it.
    row("A", 1101, 9999, "555");  // typed with the total code: rebuilt
    row("A", 1102, 5, "100");
    row("A", 1102, 2000, "200");
    row("A", 1103, 0, "7");
    // Two rows of one programme and KEKV that differ only in bank. They stay separate rows under
    // the shared number 1104 x 1000 + 2210 = 1106210, and both count in the institution total.
    row("A", 1104, 2210, "1", "Банк А");
    row("A", 1104, 2210, "2", "Банк Б");
    AnnexTree::open(annex27(2026), kReport, annex27Hooks())->DoSum();
    struct Case {
        std::int64_t kpk, kekv;
        const char* expected;
    };
    // The institution total is 13 + 300 + 7 + 3 = 323. A rolled-up row shows the bank of the last
    // row summed into it: 2111 has Банк А and 2112 has Банк Б, so 2110 shows Банк Б.
    for (const Case& c : std::initializer_list<Case>{
             {1101, 2110, "1103110 3.00 Банк Б "},
             {1101, 2100, "1103100 3.00 Банк Б "},
             {1101, 2000, "1103000 3.00 Банк Б "},
             {1101, 9999, "1110999 13.00  Разом за програмою 1101:"},      // 2000's and KEKV 0's
             {1102, 9999, "1111999 300.00  Разом за програмою 1102:"},     // codes 5 and 2000 make one total
             {1103, 9999, "1112999 7.00  Разом за програмою 1103:"},       // its KEKV-0 row alone
             {1104, 2210, "1106210 1.00 Банк А  | 1106210 2.00 Банк Б "},  // apart, one number
             {0, 9999, "100000008999 323.00 Банк Б Всього по установі:"}   // the bank of the last total,
         })
        EXPECT_EQ(rows(c.kpk, c.kekv), c.expected) << c.kpk << "/" << c.kekv;
}

TEST_F(Annex27, SubordinatesMergeByRowNumberAndAppendedRowsTakeNoBank) {
    // The row present in both organisations becomes 1 + 10 = 11 and keeps A's own bank, not the
    // subordinate's.
    row("A", 1101, 2111, "1", "Банк А", 1103111);
    row("A1", 1101, 2111, "10", "Банк Б", 1103111);
    row("A2", 1101, 2112, "-1", "Банк В", 1103112);
    auto form = AnnexTree::open(annex27(2026), kReport, annex27Hooks());
    form->do_sum_uorg(0);
    EXPECT_EQ(rows(1101, 2111), "1103111 11.00 Банк А ");
    EXPECT_EQ(rows(1101, 2112), "1103112 0.00  ") << "a cross of the subordinate adds nothing";
    EXPECT_TRUE(form->l_uorg_sum);
}

TEST_F(Annex27, ProgrammesWhoseRowNumbersMeetMergeByProgrammeAndKekv) {
    // 1101 x 1000 + 3210 = 1102 x 1000 + 2210 = 1104210.
    row("A", 1101, 3210, "5", "Банк А", 1104210);
    // Matching by number alone would put these 10 into A's row of programme 1101 and make it 15.
    // Instead the row is appended under its own programme, without its bank.
    row("A1", 1102, 2210, "10", "Банк Б", 1104210);
    auto form = AnnexTree::open(annex27(2026), kReport, annex27Hooks());
    form->do_sum_uorg(0);
    EXPECT_EQ(rows(1101, 3210), "1104210 5.00 Банк А ");
    EXPECT_EQ(rows(1102, 2210), "1104210 10.00  ");
}

TEST_F(Annex27, TheCarryUpKeepsProgrammesWhoseRowNumbersMeetApart) {
    row("A1", 1102, 2210, "10", "", 1104210);
    row("A2", 1101, 3210, "5", "", 1104210);
    // The second pass reverses the order of A's children, so neither programme can win by being
    // read first. A's table is not cleared in between, so the unchanged amounts also show that a
    // repeated carry-up replaces what it wrote and does not add to it.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed) reverseChildren("A");
        makeCurrent("A1");
        // Built by hand on A1's tables because the carry-up starts at a subordinate; its outcome
        // is then read in A, where rows() looks.
        framework::annex::AnnexForm leaf(
            annex27(2026), annex27Hooks(),
            framework::report::ReportTables{table("A1", "dod_akb_y"), table("A1", "zachto")},
            framework::report::ReportEnv{.gOrMBud = 1});
        leaf.open(kReport);
        leaf.do_sum_org_all();
        EXPECT_EQ(rows(1101, 3210), "1104210 5.00  ");
        EXPECT_EQ(rows(1102, 2210), "1104210 10.00  ");
    }
}

TEST_F(Annex27, ThePrintCarriesEachRowsReportTypeAsAbc) {
    row("A", 1101, 2111, "5");
    db::Table& t = table("A", "dod_akb_y");
    const print::PrintJob job = annexes::formPrintJob(annex27(2026), t.fetch(), kReport, {}, {});
    const print::PrintTable& rescur = job.tables.front();
    // The field is found by name and its offset used as the cell index, so the check does not
    // depend on where abc stands among the fields. The cell must hold a 32-bit integer, since
    // std::get throws for another type; the 1 is the p_adi_tp that row() stored.
    const auto abc = std::ranges::find(rescur.fields, std::string("abc"), &lotrix::MemoryField::name);
    ASSERT_NE(abc, rescur.fields.end());
    ASSERT_EQ(rescur.rows.size(), 1U);
    EXPECT_EQ(
        std::get<std::int32_t>(rescur.rows.front()[static_cast<std::size_t>(abc - rescur.fields.begin())]),
        1);
}

// The opening caption names 1 January of the report year and the closing ones 1 January of the
// next, so 2026 must yield both 2026 and 2027.
TEST(Annex27Declaration, HeadersCarryTheReportYear) {
    const auto annex = annex27(2026);
    EXPECT_EQ(annex.form.columns[2].caption, "Заборгованість станом на 01.01.2026");
    EXPECT_EQ(annex.form.columns[6].caption, "Заишок заборгованості станом на 01.01.2027");
    EXPECT_EQ(annex.form.columns[7].caption, "Заишок заборгованості станом на 01.01.2027(коп)");
}

}  // namespace
}  // namespace pelt::reports::balance

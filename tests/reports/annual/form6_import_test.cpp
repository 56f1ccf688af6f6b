/*
 * Checks how a list of accounts is split into terms and how one import fills both parts of Form 6
 * from balance and posting files. The import test builds the book and the report in a temporary
 * folder, writes the input files and vuz.ini there, and runs the import twice over the same
 * report. The second run has one posting more, so it shows both that amounts are replaced and that
 * a disagreement between the two parts is reported.
 */
#include "reports/annual/form6_import.h"

#include <gtest/gtest.h>

#include "accounting_fixture.h"
#include "framework/two_part/two_part_fixture.h"
#include "reports/annual/accounting_files.h"
#include "reports/annual/form6.h"
#include "reports/annual/operation_lists.h"
#include "support/recording_messages.h"

namespace pelt::reports::annual {
namespace {

using test::AccountingFiles;
using test::day;

using framework::two_part::TwoPartReport;

TEST(Form6AccountTerms, TheEndClosesTheLastAccount) {
    // The minus sign ends 231, but only the end of the text ends 232. With true the end counts as
    // a close and 232 is kept; with false 232 is dropped.
    EXPECT_EQ(accountTerms("+231-232", true), (std::vector<AccountTerm>{{"231", false}, {"232", true}}));
    EXPECT_EQ(accountTerms("+231-232", false), (std::vector<AccountTerm>{{"231", false}}));
}

TEST(Form6Import, BalancesTurnoverTotalsAndListsByCodeText) {
    test::TwoPartDb data("form_dod15y_1", "form_dod15y_2", "d_15y_spr");
    const AnnualTwoPartDecl decl = form6();
    TwoPartReport report(decl.session.parts, data.tables(), {},
                         [&](TwoPartReport& r) { decl.totals(r, *data.zachto); });
    report.open({.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = 1});
    data.addBookRow(10, "Продукти", "+231+232");
    data.addBookRow(41, "Паливо", "+233");
    const auto total = data.addBookRow(100, "Усього");
    for (const int nstr : {120, 130, 180}) data.addBookRow(nstr, "Рядок");
    report.insertList();
    data.book->update(total, {{"formula2", std::string("s10+s41")}});  // reaches the report by the import
    data.parts[1]->update(2, {{"sum", db::Decimal(55)}});              // row 130, whose list is empty

    const AccountingFiles files{data.dir.path()};
    const auto vuzIni = data.dir.path() / "vuz.ini";
    files.name(vuzIni);
    // Row 10 adds 231 and 232: 10+1=11 at the start and 20+2=22 at the end. Row 100 then follows
    // s10+s41: 11+5=16 and 22+6=28.
    files.balances({{"231", day(2011, 1, 1), "10"},
                    {"231", day(2012, 1, 1), "20"},
                    {"232", day(2011, 1, 1), "1"},
                    {"232", day(2012, 1, 1), "2"},
                    {"233", day(2011, 1, 1), "5"},
                    {"233", day(2012, 1, 1), "6"}});
    std::vector<test::PostingRow> postings = {
        {"231", "801", "s", 40, 9, "", "3"},
        {"232", "801", "s", 40, 9, "", "1", day(2010, 12, 30)},  // of another year: neither turnover nor 180
        {"685", "231", "s", 20, 12, "", "50", day(2012, 1, 5)},  // nor 120
        {"233", "801", "s", 40, 0, "", "4"},                     // row 41 spends nothing
        {"685", "231", "s", 20, 12, "", "7"},
        {"685", "231", "s", 20, 13, "", "100"},  // listed as 013: no match
        {"685", "240", "s", 20, 12, "", "100"},  // not a material account
        {"685", "232", "u", 20, 12, "", "100"}};
    files.postings(postings);
    std::vector<std::string> lists(17);
    // Entry 0 selects the postings of row 120 and entry 8 those of row 180; the other entries stay
    // empty.
    lists[0] = "12, 013";
    lists[8] = "9";
    storeLists(vuzIni, "form6", lists);
    test::ScopedMessages messages;
    int asked = 0;
    do_import_form6(report, vuzIni, [&] { ++asked; });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(data.cells(0, "zal_b"), "10:11.00 41:5.00 100:16.00");
    EXPECT_EQ(data.cells(0, "zal_er"), "10:22.00 41:6.00 100:28.00");
    EXPECT_EQ(data.cells(0, "vitr"), "10:3.00 41:0.00 100:3.00");
    // Row 180 takes the year's postings of its list: 3, as part 1's row 100 spends.
    EXPECT_EQ(data.cells(1, "sum"), "120:7.00 130:55.00 180:3.00");
    EXPECT_TRUE(messages->shown.empty());

    // Spent from account 234, which no row of part 1 holds: 180 is 5 beside row 100's 3, which is said.
    postings.push_back({"234", "801", "s", 40, 9, "", "2"});
    // The file is written anew from the whole vector. Row 120 staying at 7 shows that the earlier
    // postings are not counted twice.
    files.postings(postings);
    do_import_form6(report, vuzIni, {});
    EXPECT_EQ(data.cells(1, "sum"), "120:7.00 130:55.00 180:5.00");
    // The recorder serves both runs and was still empty after the first, so this message comes
    // from the second.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, kRows100And180);
}

}  // namespace
}  // namespace pelt::reports::annual

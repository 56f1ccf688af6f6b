/*
 * Runs a ReportForm over the tables of a ReportDb and checks the rows it leaves in the report
 * table, the values it returns and the messages it shows. The fixture fills the row book before a
 * test starts, form() builds a form over the same tables with a fixed identity, and rows() reads
 * the outcome straight from the table, past the form. Texts the form shows pile up in
 * messages->shown, and messages->answers supplies the replies to its questions. The closing test
 * uses a subclass that logs its steps, so their order can be compared as one string.
 */
#include "framework/report/report_form.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/report/cells.h"
#include "report_fixture.h"
#include "support/recording_messages.h"

namespace pelt::framework::report {
namespace {

using shell::menu::ToolbarButton;

// The tests below depend on the order of these four book rows: fetch()[1] is 2210 and fetch()[2]
// is 2220. Two of them have row number 0, which keeps them out of the lists that insert_list
// builds.
class ReportFormTest : public ::testing::Test {
protected:
    ReportFormTest() {
        book(2000, 0, "Видатки");
        book(2210, 50, "Предмети", "Предмети (інша назва)");
        book(2220, 60, "Медикаменти");
        book(2230, 0, "Без рядка");
    }

    // Gives back the generated pkey of the new row, copied into a string of its own because the
    // record it is read from is a temporary.
    std::string book(std::int64_t kekv, std::int64_t rad, std::string name, std::string alt = {}) {
        const auto recno = data.zachto->insert(
            {{"kekv", kekv}, {"rad2k", rad}, {"cname", std::move(name)}, {"cnamem", std::move(alt)}});
        return std::string(data.zachto->get(recno)->operator[]("pkey").text());
    }

    // setUp() runs before the identity is filled in, so its work on the table cannot depend on the
    // date or kpk given here.
    std::unique_ptr<ReportForm> form(RowMode mode, ReportEnv env = {}) {
        ReportFormDecl decl{
            .formName = "2_kd", .vuz_name = "form2", .c_str_name = "rad2k", .m = mode, .l_corr_for_x = true};
        auto f = std::make_unique<ReportForm>(decl,
                                              ReportTables{*data.report, *data.zachto, data.vuzInfo.get(),
                                                           data.corrForX.get(), data.koshto.get()},
                                              std::move(env));
        f->setUp();
        f->identity() = {.ddate = {2010, 3, 31}, .nkpk = 1234567, .naditp = 1, .dm = 1, .mk = 1};
        return f;
    }

    // Sorted by nstr, so an index in the tests follows the row number and not the order of
    // insertion.
    std::vector<db::Record> rows() const { return data.report->fetch({.order = "nstr"}); }

    test::ReportDb data;
    test::ScopedMessages messages;
};

// Neither row has an nstr, so the indexes count on equal rows coming back as inserted. The row of
// 2001 changes as well: setUp() is not limited to the date of one report.
TEST_F(ReportFormTest, SetUpTurnsKpkZeroIntoAllProgrammesInEveryRow) {
    data.report->insert({{"kpk", 0}, {"datvz", db::DateText{"2001-01-31"}}});
    data.report->insert({{"kpk", 5}, {"datvz", db::DateText{"2010-03-31"}}});
    form(RowMode::NumberedKekv);
    const auto all = rows();
    EXPECT_EQ(wholeOf(all[0]["kpk"]), -1);
    EXPECT_EQ(wholeOf(all[1]["kpk"]), 5);
}

TEST_F(ReportFormTest, InsertRowRefusesARowNumberTheReportHolds) {
    auto f = form(RowMode::NumberedKekv);
    const std::string key = data.zachto->fetch()[1]["pkey"].toString();
    // True means that the picker may be offered again, not that a row was added: the second call
    // is refused with a message and still returns true.
    EXPECT_TRUE(f->insert_row({.confirmed = true, .zachtoKey = key}));
    EXPECT_TRUE(f->insert_row({.confirmed = true, .zachtoKey = key}));
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    // The book row has both names, and the one from cnamem goes into the report.
    EXPECT_EQ(all[0]["cname"].text(), "Предмети (інша назва)");
    EXPECT_EQ(wholeOf(all[0]["nstr"]), 50);
    EXPECT_EQ(wholeOf(all[0]["kpk"]), 1234567);
    EXPECT_EQ(all[0]["datvz"].date(), "2010-03-31");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "Введенная строка уже существует в отчете.");
    EXPECT_EQ(messages->shown[0].title, "Ввод данных");
    // Cancelled: nothing happens and the loop of "Додати одну" ends.
    EXPECT_FALSE(f->insert_row({}));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(ReportFormTest, ModeOneTakesThePickersKpkEvenWhenCancelled) {
    auto f = form(RowMode::KekvPerKpk);
    // The pick is cancelled, so the result is false, yet its kpk 7654321 has already replaced the
    // 1234567 of the identity.
    EXPECT_FALSE(f->insert_row({.confirmed = false, .kpk = 7654321}));
    EXPECT_EQ(f->identity().nkpk, 7654321);
    const std::string key = data.zachto->fetch()[2]["pkey"].toString();
    f->insert_row({.confirmed = true, .zachtoKey = key, .kpk = 111});
    f->insert_row({.confirmed = true, .zachtoKey = key, .kpk = 111});
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(messages->shown.back().text, "Введенный вами кекв уже существует в отчете.");
}

TEST_F(ReportFormTest, InsertListFillsOnlyAnEmptyReportButAlwaysPlacesCrossMarks) {
    // The catalogue name has other letter case and outer spaces than the form's "form2", and must
    // still be matched for the rules below to apply.
    const auto info = data.vuzInfo->insert({{"c_tbl_name", " FORM2 "}});
    const std::string infoKey(data.vuzInfo->get(info)->operator[]("pkey").text());
    data.corrForX->insert({{"p_vuz_info", infoKey},
                           {"c_col_n", "sum_zat"},
                           {"n_str_beg", 10},
                           {"n_str_end", 55},
                           {"period", -1}});
    // The two rules for the note column differ in period: for the date 31 March, period 1 marks
    // row 50 while period 3 leaves row 60 blank. The rule on sum_zat, with period -1, applies too.
    data.corrForX->insert(
        {{"p_vuz_info", infoKey}, {"c_col_n", "NOTE"}, {"n_str_beg", 60}, {"n_str_end", 60}, {"period", 3}});
    data.corrForX->insert(
        {{"p_vuz_info", infoKey}, {"c_col_n", "note"}, {"n_str_beg", 50}, {"n_str_end", 50}, {"period", 1}});
    auto f = form(RowMode::NumberedKekv);
    f->insert_list();
    auto all = rows();
    ASSERT_EQ(all.size(), 2u);  // the book rows with a row number
    EXPECT_TRUE(isCrossCell(all[0]["sum_zat"]));
    EXPECT_EQ(all[0]["note"].text(), "X");
    EXPECT_FALSE(isCrossCell(all[1]["sum_zat"]));  // row 60 is outside the interval
    EXPECT_EQ(all[1]["note"].text(), "");          // a yearly rule in a quarterly report

    // Overwrites the cross mark with an amount. The second insert_list() finds the report filled
    // and adds no rows, but it places the mark again over the 5.
    data.report->update(all[0].recno(), {{"sum_zat", db::Decimal(5)}});
    f->insert_list();
    all = rows();
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(isCrossCell(all[0]["sum_zat"]));
    // Asks the rules alone: the report has no row 10. The interval is 10 to 55, so its lower end
    // counts and 56 is one past its upper end.
    EXPECT_TRUE(f->do_corr_for_x_f("SUM_ZAT", 10));
    EXPECT_FALSE(f->do_corr_for_x_f("SUM_ZAT", 56));
}

TEST_F(ReportFormTest, InsertListOfNumberedRowsLooksOnlyAtTheOpenReport) {
    auto f = form(RowMode::NumberedOneKpk);
    f->insert_list();
    // Moves the same form to another date, whose report is still empty. Two rows for March and two
    // for June make four; sorted by nstr they run 50, 50, 60, 60, with June's 60 last.
    f->identity().ddate = {2010, 6, 30};
    f->insert_list();
    const auto all = rows();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.back()["datvz"].date(), "2010-06-30");
    EXPECT_EQ(wholeOf(all.back()["kpk"]), 1234567);
}

TEST_F(ReportFormTest, DeleteAllAnsweredNoStillCountsAsChange) {
    data.report->insert({{"kpk", 1234567},
                         {"datvz", db::DateText{"2010-03-31"}},
                         {"p_adi_tp", 1},
                         {"d_m", 1},
                         {"m_k", 1},
                         {"nstr", 10}});
    data.report->insert({{"kpk", 1234567},
                         {"datvz", db::DateText{"2010-06-30"}},
                         {"p_adi_tp", 1},
                         {"d_m", 1},
                         {"m_k", 1},
                         {"nstr", 10}});
    auto f = form(RowMode::NumberedKekv);
    messages->answers = {false};
    EXPECT_FALSE(f->deleteAll());
    EXPECT_TRUE(f->is_save);
    EXPECT_EQ(rows().size(), 2u);
    messages->answers = {true};
    // Set by hand so that the confirmed deletion can be seen to reset it.
    f->l_uorg_sum = true;
    EXPECT_TRUE(f->deleteAll());
    EXPECT_FALSE(f->l_uorg_sum);
    ASSERT_EQ(rows().size(), 1u);  // the other date's report stays
    EXPECT_EQ(rows()[0]["datvz"].date(), "2010-06-30");
}

TEST_F(ReportFormTest, CorrectInsertsParentsWithTheReportKeySoTheReportShowsThem) {
    book(2200, 40, "Предмети і послуги");
    auto f = form(RowMode::NumberedKekv);
    // Every key field is given a value, oderg included, because the result is read through
    // condition(): an inserted parent that lacked one of them would be missing from the map.
    f->identity() = {.ddate = {2010, 3, 31}, .nkpk = 7, .naditp = 1, .dm = 2, .mk = 3, .oderg = true};
    const db::DateText date{"2010-03-31"};
    // 2211 is not in the row book. Its parents 2210, 2200 and 2000 are, and they have to be added
    // with the book's row numbers, even the 0 of 2000.
    data.report->insert({{"kpk", 7},
                         {"kekv", 2211},
                         {"nstr", 55},
                         {"datvz", date},
                         {"p_adi_tp", 1},
                         {"d_m", 2},
                         {"m_k", 3},
                         {"oderg", true}});
    // Another period's parent row does not count as this report's.
    data.report->insert(
        {{"kpk", 7}, {"kekv", 2000}, {"datvz", date}, {"p_adi_tp", 1}, {"d_m", 1}, {"m_k", 1}});
    f->correct();
    std::map<std::int64_t, std::int64_t> shown;  // kekv -> nstr
    for (const db::Record& r : data.report->fetch(f->condition().toQuery(data.report->decl())))
        shown[wholeOf(r["kekv"])] = wholeOf(r["nstr"]);
    EXPECT_EQ(shown, (std::map<std::int64_t, std::int64_t>{{2000, 0}, {2200, 40}, {2210, 50}, {2211, 55}}));
    f->correct();
    // Two rows inserted here and three parents make five, so the second correct() added nothing.
    // The map could not show that, since duplicates of a kekv would fall together in it.
    EXPECT_EQ(data.report->count({}), 5);
}

TEST_F(ReportFormTest, InfoLabelsByRowMode) {
    const auto recno = data.report->insert({{"kpk", -1}, {"kekv", 0}, {"nstr", 40}, {"cname", "Разом  "}});
    const db::Record row = *data.report->get(recno);
    // Recognisable old labels: where a mode leaves a label alone, its letter comes back.
    const InfoLabels before{"a", "b", "c", "d"};
    // Compares the four fields as tuples and prints the mode's number on failure, since the calls
    // below share one check.
    const auto expect = [&](RowMode mode, InfoLabels want) {
        const InfoLabels got = form(mode)->refreshinfo(&row, before);
        EXPECT_EQ(std::tie(got.code, got.kpk, got.name, got.row),
                  std::tie(want.code, want.kpk, want.name, want.row))
            << static_cast<int>(mode);
    };
    expect(RowMode::NumberedKekv, {"X", "По всем", "Разом", "40"});
    expect(RowMode::KekvPerKpk, {"X", "X", "", "40"});
    expect(RowMode::Numbered, {"a", "b", "Разом", "40"});
    expect(RowMode::NumberedOneKpk, {"a", "По всем", "Разом", "40"});
    expect(RowMode::Fixed, before);
    // Without a current row the labels are emptied and the earlier ones are not kept.
    const InfoLabels none = form(RowMode::NumberedKekv)->refreshinfo(nullptr, before);
    EXPECT_TRUE(none.code.empty() && none.kpk.empty() && none.name.empty() && none.row.empty());
}

TEST_F(ReportFormTest, ToolbarsFollowChildrenAndZeroingForms) {
    // The same switches serve both forms, so enable_tbr() must also turn buttons off: cmdSumAll
    // and cmdRound are on after the first form and have to be off after the second.
    shell::menu::ToolbarSwitches switches;
    auto f = form(RowMode::NumberedKekv, {.childCount = 0});
    // The flag alone does not enable cmdMinusAll: with childCount 0 it stays off, while the second
    // form, with three children and the same flag, gets it.
    f->l_uorg_sum = true;
    f->enable_tbr(switches);
    EXPECT_TRUE(switches.isEnabled(ToolbarButton::cmdSumAll));
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdMinusAll));
    EXPECT_TRUE(switches.isEnabled(ToolbarButton::cmdRound));
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdCopyColTo));

    ReportFormDecl annex{.formName = "d_16", .vuz_name = "form2", .m = RowMode::Fixed};
    ReportForm d16(annex, {*data.report, *data.zachto}, {.childCount = 3});
    d16.l_uorg_sum = true;
    d16.enable_tbr(switches);
    EXPECT_TRUE(switches.isEnabled(ToolbarButton::cmdSetNull));
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdRound));
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdDiv1000));
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdSumAll));
    EXPECT_TRUE(switches.isEnabled(ToolbarButton::cmdMinusAll));
    d16.disable_tbr(switches);
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdSetNull));
    EXPECT_FALSE(switches.isEnabled(ToolbarButton::cmdSearch));
}

// Records which closing steps ran.
class ClosingForm : public ReportForm {
public:
    using ReportForm::ReportForm;
    // The overrides add a word to the log and do no real work, so the string shows which steps ran
    // and in what order.
    void DoSum() override { steps += "sum "; }
    void do_sum_org_all() override { steps += "up "; }
    void do_corr_for_x_parent() override { steps += "marks "; }
    std::string steps;
};

TEST_F(ReportFormTest, ClosingCarriesTotalsUpOnlyWhenAskedAndChecksWhenSet) {
    const ReportFormDecl decl{.vuz_name = "form2", .c_str_name = "rad2k", .is_plus = true};
    // Builds a fresh form for each case and joins its log with "check" when close() returns true,
    // so one string holds both results.
    const auto close = [&](ReportEnv env, bool changed) {
        ClosingForm f(decl, {*data.report, *data.zachto}, std::move(env));
        f.setUp();
        f.identity().nkpk = -1;
        f.is_save = changed;
        shell::menu::ToolbarSwitches switches;
        const bool check = f.close(switches);
        return f.steps + (check ? "check" : "");
    };
    EXPECT_EQ(close({.dcsNot = "0"}, true), "up marks ");
    EXPECT_EQ(close({.dcsNot = "1"}, true), "marks ");
    EXPECT_EQ(close({}, false), "");
    // Here the totals run and a check is asked for although nothing was changed; nothing is
    // carried up.
    EXPECT_EQ(close({.formUv = "1"}, false), "sum check");
    EXPECT_TRUE(messages->shown.empty());
    // The closings above met an empty report and showed no message. One row holding just a row
    // number is enough for a warning.
    data.report->insert({{"nstr", 10}});
    close({}, false);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, "Предупреждение");
}

}  // namespace
}  // namespace pelt::framework::report

#include "framework/report/column_commands.h"

#include <gtest/gtest.h>

#include "framework/report/cells.h"
#include "framework/report/correct_parents.h"
#include "framework/report/estimate_fill.h"
#include "report_fixture.h"
#include "support/recording_messages.h"

namespace pelt::framework::report {
namespace {

class ColumnCommandsTest : public ::testing::Test {
protected:
    ReportForm& form(std::int64_t kpk, ReportEnv env = {}) {
        ReportFormDecl decl{
            .vuz_name = "form2", .c_str_name = "rad2k", .c_koshto = {"sum_zat", "sum_plan", "", ""}};
        form_ = std::make_unique<ReportForm>(decl,
                                             ReportTables{*data.report, *data.zachto, data.vuzInfo.get(),
                                                          data.corrForX.get(), data.koshto.get()},
                                             std::move(env));
        form_->setUp();
        form_->identity() = {.ddate = {2010, 3, 31}, .nkpk = kpk, .naditp = 1, .dm = 1, .mk = 1};
        return *form_;
    }

    std::int64_t row(std::int64_t kpk, std::int64_t nstr, std::map<std::string, std::int64_t> cells = {}) {
        db::FieldValues values = {{"kpk", kpk},
                                  {"nstr", nstr},
                                  {"kekv", nstr * 100},
                                  {"datvz", db::DateText{"2010-03-31"}},
                                  {"p_adi_tp", 1},
                                  {"d_m", 1},
                                  {"m_k", 1}};
        for (const auto& [c, v] : cells) values.emplace_back(c, db::Decimal(v));
        return data.report->insert(values);
    }

    std::int64_t cell(std::int64_t recno, const char* field) const {
        return wholeOf(data.report->get(recno)->operator[](field));
    }

    test::ReportDb data;
    test::ScopedMessages messages;
    std::unique_ptr<ReportForm> form_;
};

TEST_F(ColumnCommandsTest, PlanSumsTheMonthsUpToTheReportDateAndKeepsCrosses) {
    const auto info = data.vuzInfo->insert({{"c_tbl_name", "form2"}});
    const db::Value key = data.vuzInfo->get(info)->operator[]("pkey");
    const auto estimate = [&](std::int64_t kekv, std::int64_t year, std::int64_t fund, int each) {
        data.koshto->insert({{"myear", year},
                             {"kpk", 5},
                             {"kekv", kekv},
                             {"uid_adi_tp", 1},
                             {"vuz_", key},
                             {"kode_set", fund},
                             {"summe", db::Decimal(1000)},
                             {"summep1", db::Decimal(each)},
                             {"summep2", db::Decimal(each)},
                             {"summep3", db::Decimal(each)},
                             {"summep4", db::Decimal(each)}});
    };
    estimate(2200, 2010, 0, 10);
    estimate(2200, 2010, 1, 1);
    estimate(2200, 2009, 0, 500);
    const auto matched = row(5, 22);
    const auto crossed = row(5, 22, {{"sum_plan", -1}, {"sum_zat", -1}});
    const auto unmatched = row(5, 23, {{"sum_plan", 77}});
    ReportForm& f = form(5);
    // Every fill that replaces figures already there is let through.
    messages->answers = std::deque<bool>(4, true);
    do_koshto(f, 2);
    EXPECT_EQ(cell(matched, "sum_plan"), 33);
    EXPECT_EQ(cell(crossed, "sum_plan"), -1);
    EXPECT_EQ(cell(unmatched, "sum_plan"), 0);

    // The material kind chooses the fund only when F4_MAT allows it.
    const auto approved = [&](std::string f4Mat, std::int64_t tp) {
        ReportForm& g = form(5, {.f4Mat = f4Mat});
        g.identity().tp = tp;
        do_koshto(g, 1);
        return cell(matched, "sum_zat");
    };
    EXPECT_EQ(approved("2", 3), 2000);
    EXPECT_EQ(approved("2", 1), 1000);
    EXPECT_EQ(approved("0", 1), 2000);
    EXPECT_EQ(cell(crossed, "sum_zat"), -1);
}

// A fill over figures already typed lists them in a question: No keeps every cell, Yes writes the
// estimate's sums (0 where it has none). Cells holding 0 or the estimate's own sum are no replacement.
TEST_F(ColumnCommandsTest, AFillOverTypedFiguresAsksFirstAndNoKeepsThem) {
    const auto info = data.vuzInfo->insert({{"c_tbl_name", "form2"}});
    const db::Value key = data.vuzInfo->get(info)->operator[]("pkey");
    data.koshto->insert({{"myear", 2010},
                         {"kpk", 5},
                         {"kekv", 2200},
                         {"uid_adi_tp", 1},
                         {"vuz_", key},
                         {"summe", *db::Decimal::parse("1000.01")}});
    data.koshto->insert({{"myear", 2010},
                         {"kpk", 5},
                         {"kekv", 2300},
                         {"uid_adi_tp", 1},
                         {"vuz_", key},
                         {"summe", db::Decimal(7)}});
    const auto typed = data.report->insert({{"kpk", 5},
                                            {"nstr", 21},
                                            {"kekv", 2100},
                                            {"datvz", db::DateText{"2010-03-31"}},
                                            {"p_adi_tp", 1},
                                            {"d_m", 1},
                                            {"m_k", 1},
                                            {"sum_zat", *db::Decimal::parse("1234.00")}});
    const auto blank = row(5, 22);
    const auto same = row(5, 23, {{"sum_zat", 7}});

    do_koshto(form(5), 1);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown.front().text,
              "Заповнити колонку «Затвержено кошторисом на рік» з кошторису? Введені суми буде замінено:\n"
              "рядок 21 (КЕКВ 2100): 1234.00 → 0.00");
    EXPECT_EQ(amountOf(data.report->get(typed)->operator[]("sum_zat")).toString(2), "1234.00");
    EXPECT_EQ(cell(blank, "sum_zat"), 0);

    messages->answers = {true};
    do_koshto(form(5), 1);
    EXPECT_EQ(cell(typed, "sum_zat"), 0);
    EXPECT_EQ(amountOf(data.report->get(blank)->operator[]("sum_zat")).toString(2), "1000.01");
    EXPECT_EQ(cell(same, "sum_zat"), 7);

    // Nothing typed differs now: the same fill asks nothing.
    messages->shown.clear();
    do_koshto(form(5), 1);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ColumnCommandsTest, EstimateFillOverRowsOfSeveralProgrammesAndYearsMatchesEachRowsOwn) {
    const auto estimate = [&](std::int64_t kpk, std::int64_t kekv, std::int64_t year, std::int64_t type,
                              const char* report, std::int64_t summe) {
        data.koshto->insert({{"myear", year},
                             {"kpk", kpk},
                             {"kekv", kekv},
                             {"uid_adi_tp", type},
                             {"vuz_", report},
                             {"summe", db::Decimal(summe)}});
    };
    estimate(5, 2200, 2010, 1, "R", 10);
    estimate(5, 2200, 2010, 1, "R", 1);
    estimate(6, 2200, 2010, 1, "R", 200);
    estimate(5, 2200, 2011, 1, "R", 3000);
    estimate(5, 2200, 2010, 2, "R", 40000);
    estimate(5, 2200, 2010, 1, "OTHER", 500000);
    const auto first = row(5, 22);
    const auto second = row(6, 22);
    const auto nextYear = data.report->insert(
        {{"kpk", 5}, {"nstr", 22}, {"kekv", 2200}, {"datvz", db::DateText{"2011-03-31"}}, {"p_adi_tp", 1}});
    const auto none = row(7, 22, {{"sum_zat", 9}});
    fillFromEstimate(*data.report, ReportCondition().add("p_adi_tp", 1), "sum_zat", *data.koshto,
                     {.reportKey = db::Value("R")});
    EXPECT_EQ(cell(first, "sum_zat"), 11);
    EXPECT_EQ(cell(second, "sum_zat"), 200);
    EXPECT_EQ(cell(nextYear, "sum_zat"), 3000);
    EXPECT_EQ(cell(none, "sum_zat"), 0);
}

TEST_F(ColumnCommandsTest, AnUncataloguedReportGetsAMessageAndKeepsItsCells) {
    data.koshto->insert(
        {{"myear", 2010}, {"kpk", 5}, {"kekv", 2200}, {"uid_adi_tp", 1}, {"summe", db::Decimal(7)}});
    const auto typed = row(5, 22, {{"sum_zat", 9}});
    do_koshto(form(5), 1);
    EXPECT_EQ(cell(typed, "sum_zat"), 9);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_NE(messages->shown.front().text.find("«form2»"), std::string::npos)
        << messages->shown.front().text;
}

TEST_F(ColumnCommandsTest, ATableWithoutKekvTakesTheEstimateRowsOfKekvZero) {
    using namespace db::fields;
    const db::TableDecl decl{
        .name = "form6", .fields = {D("datvz"), N("kpk", 8, 0), N("p_adi_tp", 5, 0), N("sum_zat", 16, 2)}};
    db::ensureTable(data.db, decl);
    db::Table form6(data.db, decl);
    const auto line = form6.insert({{"datvz", db::DateText{"2010-03-31"}}, {"kpk", 5}, {"p_adi_tp", 1}});
    for (const std::int64_t kekv : {0, 2200})
        data.koshto->insert({{"myear", 2010},
                             {"kpk", 5},
                             {"kekv", kekv},
                             {"uid_adi_tp", 1},
                             {"vuz_", "R"},
                             {"summe", db::Decimal(kekv == 0 ? 15 : 1000)}});
    fillFromEstimate(form6, ReportCondition().add("kpk", 5), "sum_zat", *data.koshto,
                     {.reportKey = db::Value("R")});
    EXPECT_EQ(wholeOf(form6.get(line)->operator[]("sum_zat")), 15);
}

TEST_F(ColumnCommandsTest, ColumnCopyCopiesCrossesAndRefusesOtherWidths) {
    const auto a = row(5, 10, {{"sum_fin", 40}, {"sum_kas", 1}});
    const auto b = row(5, 20, {{"sum_fin", -1}, {"sum_kas", 2}});
    ReportForm& f = form(5);
    shell::menu::ToolbarSwitches switches;
    docopycolbuf(f, "form2.sum_fin", true, switches);
    EXPECT_TRUE(switches.isEnabled(shell::menu::ToolbarButton::cmdCopyColTo));
    EXPECT_TRUE(docopycolto(f, "form2.sum_kas"));
    EXPECT_EQ(cell(a, "sum_kas"), 40);
    EXPECT_EQ(cell(b, "sum_kas"), -1);
    EXPECT_TRUE(messages->shown.empty());

    EXPECT_FALSE(docopycolto(f, "sum_short"));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "Невозможно скопировать колонку. Несовпадение типов.");
    EXPECT_EQ(cell(a, "sum_short"), 0);

    docopycolbuf(f, "form2.pkey", false, switches);
    EXPECT_TRUE(f.c_f_buf_name().empty());
    EXPECT_FALSE(switches.isEnabled(shell::menu::ToolbarButton::cmdCopyColTo));
}

TEST_F(ColumnCommandsTest, AllProgrammesRowSumsSingleProgrammesAndSkipsCrosses) {
    row(1111, 50, {{"sum_zat", 100}, {"sum_fin", 5}});
    row(2222, 50, {{"sum_zat", 250}, {"sum_fin", -1}});
    row(3333, 60, {{"sum_zat", 9}});
    const auto all50 = row(-1, 50, {{"sum_zat", 1}, {"sum_fin", 1}, {"sum_kas", -1}});
    const auto all60 = row(-1, 60, {{"sum_zat", 1}});
    ReportForm& f = form(-1);
    const std::vector<std::string> columns = {"sum_zat", "sum_fin", "sum_kas"};
    _do_sum_for_all_kpk(f, columns);
    EXPECT_EQ(cell(all50, "sum_zat"), 350);
    EXPECT_EQ(cell(all50, "sum_fin"), 5);
    EXPECT_EQ(cell(all50, "sum_kas"), -1);
    EXPECT_EQ(cell(all60, "sum_zat"), 9);
}

TEST_F(ColumnCommandsTest, ClosingBalanceLeavesCrossedRowsAlone) {
    const auto plain = row(5, 10, {{"sum_ostn", 100}, {"sum_fin", 50}, {"sum_kas", 30}});
    const auto crossed = row(5, 20, {{"sum_ostn", 100}, {"sum_fin", 50}, {"sum_kas", -1}, {"sum_ostkr", 8}});
    const auto withRate = row(6, 10, {{"sum_ostn", 100}, {"sum_fin", 50}, {"sum_kas", 30}, {"sum_lim", 4}});
    ReportForm& f = form(5);
    seterest(data.report.operator*(), f.condition(), "sum_ostn", "sum_fin", "sum_kas", "sum_ostkr", 0,
             "sum_lim");
    EXPECT_EQ(cell(plain, "sum_ostkr"), 120);
    EXPECT_EQ(cell(crossed, "sum_ostkr"), 8);
    ReportCondition other;
    other.add("kpk", 6);
    seterest(*data.report, other, "sum_ostn", "sum_fin", "sum_kas", "sum_ostkr", 2, "sum_lim");
    EXPECT_EQ(cell(withRate, "sum_ostkr"), 124);
}

TEST(CorrectParents, InsertsMissingParentsOnce) {
    test::ReportDb data;
    data.report->insert({{"kpk", 5}, {"kekv", 2281}, {"datvz", db::DateText{"2010-03-31"}}});
    data.report->insert({{"kpk", 5}, {"kekv", 2200}});
    // Codes shorter than the four levels, the total lines among them, have no parents to insert.
    for (int code : {0, 5, 11}) data.report->insert({{"kpk", 5}, {"kekv", code}});
    EXPECT_EQ(do_correct_m(4, *data.report, 3), 2);
    EXPECT_EQ(do_correct_m(4, *data.report, 3), 0);
    ReportCondition inserted;
    inserted.add("p_adi_tp", 3);
    std::vector<std::int64_t> codes;
    for (const auto& r : data.report->fetch(inserted.toQuery(data.report->decl()))) {
        codes.push_back(wholeOf(r["kekv"]));
        EXPECT_EQ(wholeOf(r["kpk"]), 5);
        EXPECT_EQ(r["datvz"].date(), "2010-03-31");
    }
    EXPECT_EQ(codes, (std::vector<std::int64_t>{2000, 2280}));
}

}  // namespace
}  // namespace pelt::framework::report

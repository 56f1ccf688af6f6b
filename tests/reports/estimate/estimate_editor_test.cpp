// The estimate choice text and the editor's work on koshto: its view, new rows, deletion marks and
// the annual totals.
#include <gtest/gtest.h>

#include "estimate_fixture.h"
#include "reports/estimate/estimate_choice.h"
#include "reports/estimate/estimate_editor.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::reports::estimate;

namespace {

// At scale 0 the mantissa is the whole number itself, so a kekv of 2210 compares as the integer
// 2210.
std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

// Fills just the fields that choose an estimate and order its rows, and returns the recno; the
// amounts keep the table's defaults.
std::int64_t addRow(db::Table& koshto, int type, const char* report, int year, int kpk, int kekv) {
    return koshto.insert(db::FieldValues{
        {"uid_adi_tp", type}, {"vuz_", report}, {"myear", year}, {"kpk", kpk}, {"kekv", kekv}});
}

}  // namespace

// The parts are separated by exclamation marks and trimmed, so " F41 " becomes "F41". A missing
// year gives 0, the value that choiceComplete refuses. The last check goes the other way and
// builds the text from a choice.
TEST(EstimateChoice, ArgumentSplitsIntoTypeReportAndFourDigitYear) {
    struct Case {
        const char* text;
        EstimateChoice expected;
    };
    const Case cases[] = {
        {"1!F2KEY!2026", {"1", "F2KEY", 2026}},
        {"2! F41 !202699", {"2", "F41", 2026}},  // a longer year part uses its first four characters
        {"-1!X!2011", {"-1", "X", 2011}},
        {"3!R", {"3", "R", 0}},
    };
    for (const Case& c : cases) {
        const EstimateChoice got = parseEstimateArgument(c.text);
        EXPECT_EQ(got.type, c.expected.type) << c.text;
        EXPECT_EQ(got.report, c.expected.report) << c.text;
        EXPECT_EQ(got.year, c.expected.year) << c.text;
    }
    EXPECT_EQ(estimateArgument({"1", "F2KEY", 2026}), "1!F2KEY!2026");
}

// An empty type, an empty report or year 0 is each enough to make a choice incomplete. Type "-1"
// parses normally but does not open the editor. A typed "0" gives no year, just as an empty text
// does.
TEST(EstimateChoice, AcceptedChoiceNeedsTypeReportAndYear) {
    EXPECT_TRUE(choiceComplete({"1", "R", 2026}));
    EXPECT_FALSE(choiceComplete({"", "R", 2026}));
    EXPECT_FALSE(choiceComplete({"1", "", 2026}));
    EXPECT_FALSE(choiceComplete({"1", "R", 0}));
    EXPECT_FALSE(opensEditor({"-1", "R", 2026}));
    EXPECT_TRUE(opensEditor({"1", "R", 2026}));
    EXPECT_EQ(typedYear("2026"), 2026);
    EXPECT_FALSE(typedYear(""));
    EXPECT_FALSE(typedYear("0"));
}

TEST(EstimateEditor, ViewKeepsOneEstimateInKpkKekvOrderAndNewRowSortsFirst) {
    test::EstimateDb db;
    db::Table koshto = db.table("koshto");
    // Rows go in out of order, and the three foreign ones have kpk 50, so any of them slipping
    // through the filter would also take the first place in the view.
    addRow(koshto, 1, "R", 2026, 200, 2210);
    addRow(koshto, 1, "R", 2026, 100, 2240);
    addRow(koshto, 1, "R", 2026, 100, 2210);
    addRow(koshto, 2, "R", 2026, 50, 2210);  // another type
    addRow(koshto, 1, "Q", 2026, 50, 2210);  // another report
    addRow(koshto, 1, "R", 2025, 50, 2210);  // another year
    EstimateEditor editor(koshto, {"1", "R", 2026});
    auto rows = editor.rowsInView();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(whole(rows[0]["kpk"]), 100);
    EXPECT_EQ(whole(rows[0]["kekv"]), 2210);
    EXPECT_EQ(whole(rows[2]["kpk"]), 200);

    const auto added = editor.newRow();
    ASSERT_TRUE(added);
    rows = editor.rowsInView();
    ASSERT_EQ(rows.size(), 4U);
    // The new row stands ahead of kpk 100 and already carries the type, report and year of the
    // choice. Without those values the editor's own filter would hide it at once.
    EXPECT_EQ(rows[0].recno(), *added);
    EXPECT_EQ(whole(rows[0]["uid_adi_tp"]), 1);
    EXPECT_EQ(rows[0]["vuz_"].text(), "R");
    EXPECT_EQ(whole(rows[0]["myear"]), 2026);
}

TEST(EstimateEditor, NewRowWithoutTypeIsRefused) {
    test::ScopedMessages messages;
    test::EstimateDb db;
    db::Table koshto = db.table("koshto");
    EstimateEditor editor(koshto, {"", "R", 2026});
    EXPECT_FALSE(editor.newRow());
    // Deleted rows are counted too, so a row that was inserted and then marked would not pass for
    // a refusal.
    EXPECT_EQ(koshto.count({.withDeleted = true}), 0);
    ASSERT_EQ(messages->shown.size(), 1U);
    EXPECT_EQ(messages->shown[0].text, kNoTypeMessage);
    EXPECT_EQ(messages->shown[0].title, kNoTypeTitle);
}

// Deletion here is a mark on the row: count() leaves marked rows out, while the view goes on
// showing them until hideDeleted() is called.
TEST(EstimateEditor, DeleteTogglesAndDeleteAllMarksOnlyTheEstimate) {
    test::ScopedMessages messages;
    test::EstimateDb db;
    db::Table koshto = db.table("koshto");
    const auto first = addRow(koshto, 1, "R", 2026, 100, 2210);
    addRow(koshto, 1, "R", 2026, 100, 2240);
    const auto other = addRow(koshto, 1, "R", 2025, 100, 2210);
    EstimateEditor editor(koshto, {"1", "R", 2026});
    editor.toggleMark(first);
    EXPECT_TRUE(koshto.get(first)->deleted());
    editor.toggleMark(first);
    EXPECT_FALSE(koshto.get(first)->deleted());
    EXPECT_EQ(editor.rowsInView().size(), 2U);  // marked rows stay in view

    // The first question is answered no and the second yes, so the first deleteAll() must leave
    // all three rows unmarked and the second must mark the two of this estimate. The 2025 row is
    // the one still counted.
    messages->answers = {false, true};
    EXPECT_FALSE(editor.deleteAll());
    EXPECT_EQ(koshto.count(), 3);
    EXPECT_TRUE(editor.deleteAll());
    EXPECT_EQ(messages->shown.back().text, kDeleteAllQuestion);
    EXPECT_EQ(koshto.count(), 1);
    EXPECT_FALSE(koshto.get(other)->deleted());
    EXPECT_EQ(editor.rowsInView().size(), 2U);
    editor.hideDeleted();
    EXPECT_TRUE(editor.rowsInView().empty());
}

TEST(EstimateEditor, AnnualTotalSumsTheTwelveMonthsOfRowsInView) {
    test::EstimateDb db;
    db::Table koshto = db.table("koshto");
    const auto row = addRow(koshto, 1, "R", 2026, 100, 2210);
    const auto outside = addRow(koshto, 2, "R", 2026, 100, 2210);
    // Twelve plan months of 10.05 make 120.60, and estimate months 1 to 12 make 78. The row of
    // type 2 gets 1 in each plan month, so it would show 12 if the total reached beyond the view.
    for (int m = 1; m <= 12; ++m) {
        koshto.update(row, {{"summep" + std::to_string(m), *db::Decimal::parse("10.05")},
                            {"summe" + std::to_string(m), db::Decimal(m)}});
        koshto.update(outside, {{"summep" + std::to_string(m), db::Decimal(1)}});
    }
    // A value that no sum of the months gives: it must survive the plan total and be replaced by
    // 78 once the estimate total is asked for.
    koshto.update(row, {{"summe", db::Decimal(999)}});
    EstimateEditor editor(koshto, {"1", "R", 2026});
    editor.annualTotal(AnnualSum::Plan);
    EXPECT_EQ((*koshto.get(row))["summep"].decimal().toString(2), "120.60");
    EXPECT_EQ((*koshto.get(row))["summe"].decimal().toString(0), "999");  // other totals untouched
    EXPECT_EQ((*koshto.get(outside))["summep"].decimal().toString(0), "0");
    editor.annualTotal(AnnualSum::Estimate);
    EXPECT_EQ((*koshto.get(row))["summe"].decimal().toString(0), "78");
}

/*
 * Checks the editor of cross-check intervals without a window, on real tables in a temporary
 * folder. Each test seeds the interval table beside one catalogue report, then takes a draft
 * through startAdding() or startChanging() to apply() or cancel(), and reads the table back. An
 * interval refers to its report by the generated key of the catalogue row, which the fixture keeps
 * in key_.
 */
#include "schema/books/cross_intervals.h"

#include "book_fixture.h"
#include "schema/system_tables.h"

namespace pelt::schema::books {
namespace {

class CrossIntervalsTest : public test::BookFixture {
protected:
    CrossIntervalsTest() : corr_(open(corr_for_x())), vuz_(open(vuz_info())) {
        // The key is generated on insertion, so the row is read back to learn it.
        const auto recno = vuz_.insert({{"c_name", "Форма 2"}, {"c_rad_name", "rad2k"}});
        key_ = std::string(vuz_.get(recno).value()["pkey"].text());
    }

    // The base fixture owns both tables through pointers of its own, so opening the second one
    // leaves the reference to the first valid.
    db::Table& corr_;
    db::Table& vuz_;
    std::string key_;
};

TEST_F(CrossIntervalsTest, ListShowsTitlesAndPeriodTextsAndHidesMarkedRows) {
    corr_.insert(
        {{"p_vuz_info", key_}, {"c_col_n", "gr3"}, {"n_str_beg", 10}, {"n_str_end", 50}, {"period", 7}});
    // No report has this key. The row is still listed, with an empty title, and comes ahead of the
    // titled one although it was inserted later.
    corr_.insert({{"p_vuz_info", "!LOST"}, {"c_col_n", "gr4"}, {"period", 1}});
    corr_.markDeleted(corr_.insert({{"p_vuz_info", key_}, {"c_col_n", "gone"}}));
    CrossIntervals editor(corr_, vuz_);
    const auto lines = editor.list();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].report, "");
    EXPECT_EQ(lines[0].period, "Квартал");
    EXPECT_EQ(lines[1].report, "Форма 2");
    EXPECT_EQ(lines[1].first, 10);
    // Stored period 7 reads as the year, 1 as the quarter, 2 as the month and -1 as all periods.
    EXPECT_EQ(lines[1].period, "Год");
    EXPECT_EQ(periodText(-1), "Все");
    EXPECT_EQ(periodText(2), "Месяц");
    ASSERT_EQ(editor.reports().size(), 1u);
    EXPECT_EQ(editor.reports()[0].key, key_);
}

TEST_F(CrossIntervalsTest, AddingStoresTheDraftAndKeepsThePeriodChosenLast) {
    CrossIntervals editor(corr_, vuz_);
    IntervalDraft draft = editor.startAdding();
    EXPECT_TRUE(editor.adding());
    EXPECT_EQ(editor.caption(), "Новая запись");
    EXPECT_FALSE(draft.period);
    draft.report = key_;
    draft.column = "  gr5 ";
    draft.first = "120";
    // An empty last row is accepted and stored as 0.
    draft.last = "";
    ASSERT_FALSE(editor.apply(draft));  // no period chosen: every period kind
    EXPECT_FALSE(editor.adding());

    auto stored = corr_.fetch();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["c_col_n"].text(), "gr5");
    EXPECT_EQ(stored[0]["n_str_beg"].decimal(), db::Decimal(120));
    EXPECT_EQ(stored[0]["n_str_end"].decimal(), db::Decimal(0));
    EXPECT_EQ(stored[0]["period"].integer(), -1);

    const auto changing = editor.startChanging(stored[0].recno());
    ASSERT_TRUE(changing);
    EXPECT_EQ(editor.caption(), "Редактирование записи");
    EXPECT_EQ(changing->first, "120");
    EXPECT_EQ(changing->period, 0u);
    IntervalDraft edited = *changing;
    // The draft holds a position in the list of periods, not the stored code: position 2 is stored
    // as 1, and position 0 stands for -1.
    edited.period = 2;  // "Квартал"
    edited.last = "9999";
    ASSERT_FALSE(editor.apply(edited));
    stored = corr_.fetch();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["period"].integer(), 1);
    EXPECT_EQ(stored[0]["n_str_end"].decimal(), db::Decimal(9999));

    // A fresh draft starts from the period applied last, whereas the very first one had none.
    EXPECT_EQ(editor.startAdding().period, 2u);
}

TEST_F(CrossIntervalsTest, BadRowNumbersStoreNothingCancelAndRemove) {
    CrossIntervals editor(corr_, vuz_);
    // Five digits, a letter and a minus sign are each refused, and the table must stay empty after
    // every attempt.
    for (const char* bad : {"12345", "1a", "-5"}) {
        IntervalDraft draft = editor.startAdding();
        draft.first = bad;
        EXPECT_TRUE(editor.apply(draft).has_value()) << bad;
        EXPECT_EQ(corr_.count(), 0) << bad;
    }
    IntervalDraft draft = editor.startAdding();
    draft.first = "50";
    draft.last = "10";
    editor.cancel();
    EXPECT_EQ(corr_.count(), 0);
    ASSERT_FALSE(editor.startChanging(42));

    const auto recno = corr_.insert({{"n_str_beg", 50}, {"n_str_end", 10}});
    // Removal sets the deletion mark: the list drops the row, but it can still be fetched by its
    // number.
    editor.remove(recno);
    EXPECT_TRUE(editor.list().empty());
    EXPECT_TRUE(corr_.get(recno)->deleted());
}

}  // namespace
}  // namespace pelt::schema::books

/*
 * Follows the report dialog from menu arguments to the report call without a window. preSetUp
 * turns the arguments, the organisation settings and two book tables into a form with lists and
 * defaults. A test then changes the form's fields as a user would, and preOk gives either a window
 * name with arguments or a failure with one message.
 */
#include "framework/params/pre_form.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "framework/params/report_opening.h"
#include "support/recording_messages.h"

namespace pelt::framework::params {
namespace {

using shell::menu::FormValues;
using shell::menu::logical;
using shell::menu::number;
using shell::menu::text;
using test::ScopedMessages;

// GoogleTest builds a new object for each test, so a test may add rows or change the settings
// without touching the others.
class PreFormTest : public ::testing::Test {
protected:
    // The KPK rows cover the reasons for leaving one out: 3501010 belongs to another spending unit
    // and 2201020 is marked deleted. Row -1 is marked deleted too, yet is offered when the caller
    // asks for it. 2201160 goes in before 2201040 so that sorting shows.
    PreFormTest() {
        books.addType(1, "Бюджет", 1);
        books.addType(2, "Спецрахунок", 2);
        books.addType(4, "Бюджет+Одержувачі", 1);
        books.addKpk(2201160, "Підготовка кадрів", 220);
        books.addKpk(-1, "Усього по всіх КПК", 0, true);
        books.addKpk(2201040, "Фундаментальні дослідження", 220);
        books.addKpk(3501010, "Чужий розпорядник", 350);
        books.addKpk(2201020, "Видалена програма", 220, true);
    }

    // Reads the settings at the time of the call, so a test has to change them first.
    PreSetUp setUp(FormValues values) {
        return preSetUp(PreArgs::from(values), settings, *books.kpk, *books.adiTp);
    }
    // A dialog for `form` with its choices made.
    PreForm chosen(std::string form, std::string date, PeriodKind period) {
        // The class text "1" leaves the type already set to 1, so the three fields below are all
        // that is still to be filled in.
        auto f =
            setUp({text(std::move(form)), text("x"), number(0), logical(true), text("1"), number(1)}).form;
        f.kpk = "2201160";
        f.dateText = std::move(date);
        f.period = period;
        return f;
    }

    test::BooksFixture books;
    OrgSettings settings{.curDate = {2010, 3, 31}, .gOrMBud = 0, .codeSet = 220, .f4Mat = "1"};
};

TEST_F(PreFormTest, TreasuryDatesMustCloseThePeriodOtherFormsOpenForAnyDate) {
    using enum PeriodKind;
    struct Case {
        const char* form;
        const char* date;
        PeriodKind period;
        bool opens;
    };
    // 30/03 misses the end of the quarter by a day, 31/05 closes a month but no quarter, and
    // 29/02/2012 is the last day of a leap February. The last two forms open on a mid-month date
    // because the check does not apply to them.
    const Case cases[] = {
        {"2_kd", "31/03/2010", Quarter, true},   {"2_kd", "30/03/2010", Quarter, false},
        {"2_kd", "31/05/2010", Quarter, false},  {"4_1_kd", "28/02/2011", Month, true},
        {"7_kd", "29/02/2012", Month, true},     {"4_4_kd", "30/11/2010", Year, false},
        {"7_km_1", "31/12/2010", Year, true},    {"7_kd_1", "15/12/2010", Year, false},
        {"4_5_kd", "15/05/2010", Quarter, true}, {"d_23", "15/05/2010", Year, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.date);
        // Made anew in each round, so the size check below counts the messages of one case.
        ScopedMessages shown;
        const auto result = preOk(chosen(c.form, c.date, c.period));
        EXPECT_EQ(result.opening.has_value(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(result.failure, PreOkFailure::DateOutsidePeriod);
            ASSERT_EQ(shown->shown.size(), 1u);
            EXPECT_EQ(shown->shown[0].text, "Дата отчета не соответствует выбранному периоду!");
            EXPECT_EQ(shown->shown[0].icon, shell::MessageIcon::Exclamation);
        }
    }
}

TEST_F(PreFormTest, WindowAndArgumentsFollowFormNameAndCallKind) {
    struct Case {
        const char* form;
        int callKind;
        const char* window;
        FormValues args;
    };
    // Chosen below: date 31/03/2010, KPK 2201160, type 4, budget 2, quarter, recipients, materials.
    const std::string d = "31/03/2010";
    // The longest list is date, KPK, type, budget, period (1 for the quarter), recipients and
    // material, as 7_kd_1 and 2_kd pass it. The call kind 1 rows end at the period, and d_1 has
    // false in the budget's place. 7_kd_1 opens the window 7_km_1, with the same arguments for
    // call kinds 0 and 2.
    const Case cases[] = {
        {"7_kd_1", 0, "7_km_1", {d, 2201160, 4, 2, 1, true, 2}},
        {"7_kd_1", 2, "7_km_1", {d, 2201160, 4, 2, 1, true, 2}},
        {"dod_34", 2, "dod_34", {d, 2201160, 4, 1, 2, 1}},
        {"d_5", 2, "d_5", {d, 2201160, 4, 2, 2, 1}},
        {"dod_29", 1, "dod_29", {d, 2201160, 4, 2, 1}},
        {"d_1", 1, "d_1", {d, 2201160, 4, false, 1}},
        {"2_kd", 0, "2_kd", {d, 2201160, 4, 2, 1, true, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form + std::to_string(c.callKind));
        // The date is entered with dots but expected with slashes in the arguments, so preOk has
        // to rewrite it.
        auto f = chosen(c.form, "31.03.2010", PeriodKind::Quarter);
        f.args.callKind = c.callKind;
        f.type = "4";
        f.budgetKind = 2;
        f.recipients = true;
        f.material = 2;
        const auto result = preOk(f);
        ASSERT_TRUE(result.opening);
        EXPECT_EQ(result.opening->window, c.window);
        EXPECT_EQ(result.opening->args, c.args);
    }
}

// Needs no books or settings: the name alone decides, and the answers must agree with the windows
// preOk gives in the test above.
TEST(ReportWindow, IsTheWindowTheDialogOpensForTheForm) {
    EXPECT_EQ(reportWindowOf("7_kd_1"), "7_km_1");
    EXPECT_EQ(reportWindowOf("2_kd"), "2_kd");
    EXPECT_EQ(reportWindowOf("dod_34"), "dod_34");
}

TEST_F(PreFormTest, OkStopsAtTheFirstMissingChoiceWithItsMessage) {
    struct Case {
        const char* kpk;
        const char* type;
        const char* date;
        PreOkFailure failure;
        const char* message;
    };
    // The rows follow the order of the checks. The first lacks all three values but reports just
    // the KPK, and the next two fill in one more each. A date of blanks and slashes counts as
    // missing, while 31 February or a letter among the digits counts as wrong.
    const Case cases[] = {
        {"", "", "", PreOkFailure::NoKpk, "Оберіть КПК!"},
        {"2201160", "", "", PreOkFailure::NoType, "Оберіть Тип!"},
        {"2201160", "1", "  /  /    ", PreOkFailure::NoDate, "Пожалуйста введите дату отчета!"},
        {"2201160", "1", "31/02/2010", PreOkFailure::BadDate, "Ви ввели некоректну дату!"},
        {"2201160", "1", "3x/03/2010", PreOkFailure::BadDate, "Ви ввели некоректну дату!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScopedMessages shown;
        auto f = chosen("2_kd", c.date, PeriodKind::Quarter);
        f.kpk = c.kpk;
        f.type = c.type;
        const auto result = preOk(f);
        EXPECT_FALSE(result.opening);
        EXPECT_EQ(result.failure, c.failure);
        ASSERT_EQ(shown->shown.size(), 1u);
        EXPECT_EQ(shown->shown[0].text, c.message);
    }
}

TEST_F(PreFormTest, KpkListOfStateBudgetKeepsOwnSpendingUnitAndTheAllKpkRow) {
    const auto withAll = setUp({text("2_kd"), text("x"), number(0), logical(true)}).form;
    EXPECT_EQ(withAll.kpkLabel, "КПК:");
    // The -1 row shows its name with no code in front; the others show code and name, sorted by
    // code.
    const ListEntries expected = {{"Усього по всіх КПК", "-1"},
                                  {"2201040 | Фундаментальні дослідження", "2201040"},
                                  {"2201160 | Підготовка кадрів", "2201160"}};
    EXPECT_EQ(withAll.kpkList, expected);

    // Without the fourth argument the -1 row is not offered, so two programmes remain.
    const auto without = setUp({text("2_kd"), text("x"), number(0)}).form;
    ASSERT_EQ(without.kpkList.size(), 2u);
    EXPECT_EQ(without.kpkList[0].value, "2201040");

    settings.gOrMBud = 1;  // a local budget sees every row not marked deleted
    const auto local = setUp({text("2_kd"), text("x"), number(0)}).form;
    EXPECT_EQ(local.kpkLabel, "КФК");
    // The two programmes of unit 220 and 3501010 of unit 350; 2201020 and -1 stay out as marked
    // deleted.
    ASSERT_EQ(local.kpkList.size(), 3u);
    EXPECT_EQ(local.kpkList[2].text, "3501010 | Чужий розпорядник");
}

TEST_F(PreFormTest, KpkNamesAreCutToSixtyCharacters) {
    const auto letters = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "Ж";
        return s;
    };
    books.addKpk(2209999, letters(70), 220);
    const auto f = setUp({text("2_kd"), text("x"), number(0)}).form;
    // Each letter takes two bytes in UTF-8, so a limit in bytes would leave thirty of them. The
    // code and its separator do not count towards the sixty.
    EXPECT_EQ(f.kpkList.back().text, "2209999 | " + letters(60));
}

TEST_F(PreFormTest, TypeListByClassText) {
    // Class 1 matches the types with uid 1 and 4; an entry shows the uid and carries it as its
    // value.
    const auto ofClass = setUp({text("2_kd"), text("x"), number(0), logical(false), text("1")}).form;
    const ListEntries classOne = {{"1 | Бюджет", "1"}, {"4 | Бюджет+Одержувачі", "4"}};
    EXPECT_EQ(ofClass.typeList, classOne);
    EXPECT_EQ(ofClass.type, "1");

    const auto all = setUp({text("2_kd"), text("x"), number(0), logical(false), text("all")}).form;
    EXPECT_EQ(all.typeList.size(), 3u);
    EXPECT_EQ(all.type, "1");

    // Not text: every type, shown by its class, nothing chosen.
    const auto any = setUp({text("2_kd"), text("x"), number(0), logical(false), logical(false)}).form;
    // The number shown is the class, but the value is still the uid: type 4 reads as 1 and
    // therefore comes before type 2.
    const ListEntries byClass = {
        {"1 | Бюджет", "1"}, {"1 | Бюджет+Одержувачі", "4"}, {"2 | Спецрахунок", "2"}};
    EXPECT_EQ(any.typeList, byClass);
    EXPECT_EQ(any.type, "");
}

TEST_F(PreFormTest, PeriodAndBudgetFromTheWorkingDateAndTheCaller) {
    struct Case {
        int month;
        PeriodKind period;
    };
    // Day 1 in each case shows that the month alone picks the period, whether or not the date
    // closes it: December gives the year, June and September the quarter, January and November the
    // month.
    for (const auto& [month, period] :
         {Case{12, PeriodKind::Year}, Case{6, PeriodKind::Quarter}, Case{9, PeriodKind::Quarter},
          Case{1, PeriodKind::Month}, Case{11, PeriodKind::Month}}) {
        settings.curDate = {2010, month, 1};
        EXPECT_EQ(setUp({text("2_kd"), text("x"), number(0)}).form.period, period) << month;
    }

    settings.curDate = {2010, 5, 31};
    const auto plain = setUp({text("2_kd"), text("x"), number(0)}).form;
    EXPECT_FALSE(plain.periodVisible);
    EXPECT_FALSE(plain.recipientsVisible);
    EXPECT_EQ(plain.budgetKind, 1);  // the organisation's own when the caller gives none
    EXPECT_EQ(plain.dateText, "31/05/2010");

    // The two false values count as not given, so it is the budget kind that brings up the period
    // and recipients choices.
    const auto withBudget =
        setUp({text("2_kd"), text("x"), number(0), logical(false), logical(false), number(2)}).form;
    EXPECT_TRUE(withBudget.periodVisible);
    EXPECT_TRUE(withBudget.recipientsVisible);
    EXPECT_EQ(withBudget.budgetKind, 2);

    // The last value, 3, fixes the year where May would give the month, and the period choice
    // stays hidden although a budget kind is passed.
    const auto fixed = setUp({text("d_1"), text("x"), number(0), logical(false), text("1"), number(1),
                              logical(false), number(3)})
                           .form;
    EXPECT_EQ(fixed.period, PeriodKind::Year);
    EXPECT_FALSE(fixed.periodVisible);
    EXPECT_FALSE(fixed.recipientsVisible);
}

TEST_F(PreFormTest, CallKindOneFixesKpkAtMinusOneAndOpenAtOnceUsesTheDerivedPeriod) {
    // Call kind 1 sets the KPK to -1 and locks it, so the OK that the seventh value triggers
    // during set-up passes without a choice from the list.
    const auto opened = setUp(
        {text("d_1"), text("x"), number(1), logical(false), text("1"), number(1), logical(true), number(3)});
    EXPECT_EQ(opened.form.kpk, "-1");
    EXPECT_FALSE(opened.form.kpkEnabled);
    ASSERT_TRUE(opened.immediate && opened.immediate->opening);
    // The fixed period is set only after the immediate OK, which took the quarter of March.
    const FormValues args = {std::string("31/03/2010"), -1, 1, false, 1};
    EXPECT_EQ(opened.immediate->opening->args, args);
    EXPECT_EQ(opened.form.period, PeriodKind::Year);
}

TEST_F(PreFormTest, MaterialOptionsOnlyForForms41And42) {
    struct Case {
        const char* form;
        const char* f4Mat;
        int options;
    };
    // 4_1_kd has three options with setting 1 and 4_2_kd four with setting 2. Setting 0 takes them
    // from 4_1_kd, and 2_kd has none even with 2. The material is 1 throughout, so it holds a
    // value even when no choice is offered.
    for (const auto& c :
         {Case{"4_1_kd", "1", 3}, Case{"4_2_kd", "2", 4}, Case{"4_1_kd", "0", 0}, Case{"2_kd", "2", 0}}) {
        settings.f4Mat = c.f4Mat;
        const auto f = setUp({text(c.form), text("x"), number(0)}).form;
        EXPECT_EQ(f.materialOptions, c.options) << c.form << " " << c.f4Mat;
        EXPECT_EQ(f.material, 1);
    }
}

}  // namespace
}  // namespace pelt::framework::params

/*
 * Compares the two declared menus, mainMenu() and branchMenu(), with tables written out by hand:
 * pads in order, popup sizes and separator positions, and the command each sampled bar yields. The
 * tables address a bar by pad key and a path of numbers, which barAt() walks down through
 * sub-popups, so inserting or removing a bar shifts the paths behind it in several tables at once.
 * Commands come from commandFor(), which also reads a FakeMenuContext, so a test sets the
 * context's fields before it asks. The help page test goes beyond the declarations and looks at
 * files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_menu_context.h"
#include "menu_lookup.h"
#include "platform/fs/program_folder.h"
#include "shell/menu/editions.h"
#include "shell/menu/menu_command.h"

namespace pelt::shell::menu {
namespace {

using testing::barAt;
using testing::FakeMenuContext;
using testing::padOf;

struct PadRow {
    std::string key;
    std::string prompt;
    std::string shortcut;
    DisabledWhen rule;
};

// Walks the bars depth first: after checking a bar it calls itself on that bar's sub-popup, so a
// rule set at any level fails the test. Recursion ends at bars without a sub-popup, and an empty
// list passes. A pad's own rule is not looked at here; expectPads() compares that.
void expectNoRule(const std::vector<Bar>& bars) {
    for (const auto& bar : bars) {
        EXPECT_EQ(bar.disabledWhen, DisabledWhen::never) << bar.prompt;
        if (const auto* sub = bar.subPopup()) expectNoRule(sub->bars);
    }
}

void expectPads(const Menu& menu, const std::vector<PadRow>& expected) {
    // The sizes must agree before the loop, because expected[i] is read with the menu's index.
    // ASSERT_EQ leaves just this helper, so the calling test goes on: the branch edition test
    // still runs its rule check on the bars after a size mismatch.
    ASSERT_EQ(menu.size(), expected.size());
    for (std::size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(expected[i].prompt);
        EXPECT_EQ(menu[i].key, expected[i].key);
        EXPECT_EQ(menu[i].prompt, expected[i].prompt);
        EXPECT_EQ(menu[i].shortcut, expected[i].shortcut);
        EXPECT_EQ(menu[i].disabledWhen, expected[i].rule);
    }
}

// Row i is compared with pad i, so moving one pad fails the rows between its old and new place.
// Eight pads share menuAccesOrOsn, three use menuAcces, and payroll, tax, branch and energy each
// have a rule of their own, so a new pad's rule cannot be taken from its neighbour.
TEST(MenuDeclarations, MainMenuHasFifteenPadsInOrder) {
    expectPads(mainMenu(),
               {
                   {"balance", "Баланс", "Alt+0", DisabledWhen::menuAccesOrOsn},
                   {"d", "Д", "Alt+L", DisabledWhen::menuAccesOrOsn},
                   {"m", "М", "Alt+3", DisabledWhen::menuAccesOrOsn},
                   {"quarterly_annexes", "Додатки квартальні", "Alt+4", DisabledWhen::menuAccesOrOsn},
                   {"annual", "Річні", "Alt+6", DisabledWhen::menuAccesOrOsn},
                   {"register", "Реєстр", "Alt+7", DisabledWhen::menuAccesOrOsn},
                   {"reference", "Довідники", "Alt+8", DisabledWhen::menuAcces},
                   {"self_supporting", "Госпрозрахунок", "Alt+0", DisabledWhen::menuAccesOrOsn},
                   {"payroll", "Зарплатные отчеты", "Alt+W", DisabledWhen::noZar},
                   {"tax", "Податковий облік", "Alt+E", DisabledWhen::noNal},
                   {"branch", "Галузеві звіти", "Alt+R", DisabledWhen::noOtr},
                   {"energy", "Розрахунок енергоносіїв", "Alt+9", DisabledWhen::noEn},
                   {"other", "Інші звіти", "Alt+8", DisabledWhen::menuAccesOrOsn},
                   {"service", "Сервіс", "Alt+9", DisabledWhen::menuAcces},
                   {"help", "Help", "F1", DisabledWhen::menuAcces},
               });
}

TEST(MenuDeclarations, BranchEditionHasSevenPadsAndNothingThatDisables) {
    const auto menu = branchMenu();
    expectPads(menu, {
                         {"otr_costs", "Розрахунок витрат", "Alt+1", DisabledWhen::never},
                         {"otr_indicators", "Техніко-економічні показники", "Alt+2", DisabledWhen::never},
                         {"otr_production", "Аналіз показників виробництва", "Alt+3", DisabledWhen::never},
                         {"otr_labour", "Звіт з праці", "Alt+4", DisabledWhen::never},
                         {"otr_reference", "Довідники", "Alt+6", DisabledWhen::never},
                         {"otr_service", "Сервіс", "Alt+7", DisabledWhen::never},
                         {"otr_help", "Help", "Alt+8", DisabledWhen::never},
                     });
    for (const auto& pad : menu) expectNoRule(pad.bars);
}

TEST(MenuDeclarations, EditionFollowsOtrAndOsnTogether) {
    struct Case {
        bool otr, osn;
        std::string firstPad;
    };
    // The rows are the four combinations of the two flags. Only otr and osn both true give the
    // branch menu, recognised by its first pad otr_costs; otr alone still gives the main menu with
    // balance first. The streamed flags label a failure, so that case prints 10.
    for (const auto& c : std::vector<Case>{{true, true, "otr_costs"},
                                           {true, false, "balance"},
                                           {false, true, "balance"},
                                           {false, false, "balance"}}) {
        FakeMenuContext context;
        context.otr = c.otr;
        context.osn = c.osn;
        EXPECT_EQ(editionMenu(context).front().key, c.firstPad) << c.otr << c.osn;
    }
}

// One popup to measure. The menu is held as a function, so each row builds its own copy, and path
// leads from the pad to the wanted sub-popup: {7, 23} means bar 7 of the pad, then bar 23 of the
// popup below it.
struct PopupShape {
    std::function<Menu()> menu;
    std::string pad;
    std::vector<int> path;  // empty: the pad's own popup
    std::size_t bars;
    // Positions counted from 1 in ascending order. They are part of the bar count: balance has 7
    // bars with separators at 3 and 6, which leaves 5 others. An empty list demands that the popup
    // has none.
    std::vector<int> separators;
};

TEST(MenuDeclarations, PopupsHaveTheirBarCountsAndSeparators) {
    const std::vector<PopupShape> shapes{
        {mainMenu, "balance", {}, 7, {3, 6}},
        {mainMenu, "d", {}, 10, {}},
        {mainMenu, "m", {}, 9, {}},
        {mainMenu, "register", {2}, 6, {}},
        {mainMenu, "other", {}, 22, {3, 6, 8, 11, 14, 17, 20}},
        {mainMenu, "service", {}, 26, {2, 9, 15, 17, 19, 23}},
        {mainMenu, "help", {}, 4, {2}},
        {mainMenu, "quarterly_annexes", {}, 18, {}},
        {mainMenu, "quarterly_annexes", {18}, 27, {}},
        {mainMenu, "annual", {}, 14, {3, 6, 8}},
        {mainMenu, "annual", {7}, 23, {}},
        {mainMenu, "annual", {7, 23}, 16, {}},
        {mainMenu, "self_supporting", {}, 19, {4, 7, 10, 14, 16}},
        {mainMenu, "self_supporting", {15}, 5, {3}},
        {mainMenu, "branch", {1}, 6, {}},
        {branchMenu, "otr_costs", {}, 5, {}},
        {branchMenu, "otr_service", {}, 16, {2, 12}},
    };
    for (const auto& shape : shapes) {
        // The trace shows the depth of the path and not its numbers: annual with {7, 23} reads
        // "annual 2", and a pad's own popup ends in 0.
        SCOPED_TRACE(shape.pad + " " + std::to_string(shape.path.size()));
        // The local copy has to outlive bars, which points into it for the rest of the iteration.
        // Walking the result of shape.menu() without keeping it would leave that pointer dangling.
        const auto menu = shape.menu();
        const std::vector<Bar>* bars = &padOf(menu, shape.pad).bars;
        if (!shape.path.empty()) {
            const auto* sub = barAt(menu, shape.pad, shape.path).subPopup();
            // This sits in the test body, so a path that ends on a bar without a sub-popup ends
            // the whole test and leaves the later shapes unmeasured. It also has to come before
            // sub->bars is read.
            ASSERT_NE(sub, nullptr);
            bars = &sub->bars;
        }
        ASSERT_EQ(bars->size(), shape.bars);
        std::vector<int> separators;
        for (std::size_t i = 0; i < bars->size(); ++i) {
            if ((*bars)[i].isSeparator()) separators.push_back(static_cast<int>(i + 1));
        }
        EXPECT_EQ(separators, shape.separators);
    }
}

struct CommandRow {
    std::function<Menu()> menu;
    std::string pad;
    std::vector<int> path;
    std::string prompt;
    std::string run;  // form or procedure name
    // Compared as a whole list, so length and order count: a trailing value that the bar leaves
    // out must be left out here too.
    FormValues values;
    // Left at nullopt, the row demands that the command assigns no global. It does not mean that
    // the assignment goes unchecked, because expectCommand() compares it for each row.
    std::optional<GlobalAssignment> assign = std::nullopt;
};

// Finds the bar, asks commandFor() for its command under the given context and compares the two
// with the row. A prompt mismatch usually means that the path now points to another bar, for
// instance after one was inserted above it, and the mismatches that follow then stem from the
// path.
void expectCommand(const CommandRow& row, const MenuContext& context) {
    const auto menu = row.menu();
    const Bar& bar = barAt(menu, row.pad, row.path);
    SCOPED_TRACE(row.pad + " " + row.prompt);
    EXPECT_EQ(bar.prompt, row.prompt);
    const auto command = commandFor(bar, context);
    // Separators and bars that open a sub-popup yield no command. Stopping here keeps the
    // dereferences below valid, and since this returns only from the helper, the next row is still
    // tried.
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->assign, row.assign);
    // The row has one name and one value list for both kinds of command, and the alternative held
    // by run decides which fields they are compared with. Anything other than OpenForm is taken as
    // RunProcedure; std::get throws std::bad_variant_access if it is neither, which GoogleTest
    // reports as a failure by default.
    if (const auto* open = std::get_if<OpenForm>(&command->run)) {
        EXPECT_EQ(open->form, row.run);
        EXPECT_EQ(open->values, row.values);
    } else {
        const auto& procedure = std::get<RunProcedure>(command->run);
        EXPECT_EQ(procedure.name, row.run);
        EXPECT_EQ(procedure.args, row.values);
    }
}

// The two constants give the same global different kinds of value, a logical false and a number 1.
// In the rows below the false goes with register {1, 1} and annual {7, 23, 6}, the 1 with register
// {2, 1} and quarterly_annexes {18, 14}.
const GlobalAssignment kQvartalFalse{"qvartal", logical(false)};
const GlobalAssignment kQvartalOne{"qvartal", number(1)};

// The parameter dialog's values: form, caption, m, all KPK, class, budget, open-at-once, period.
TEST(MenuDeclarations, BarsOpenTheirWindowsWithTheirValues) {
    const auto t = [](const char* s) { return text(s); };
    const auto n = number;
    const auto no = logical(false);
    const auto yes = logical(true);
    // A sample of bars, not the full menus: balance has 7 bars and two are listed. Rows that share
    // a form or procedure are told apart by their values. bal_spr gets 1 from balance and 2 from
    // self_supporting, form 7_kd_1 gets budget 1 under pad d and 2 under pad m, and
    // pack_current_org gets true in the main menu and false in the branch menu.
    const std::vector<CommandRow> rows{
        {mainMenu, "balance", {2}, "Довідник - баланс", "bal_spr", {n(1)}},
        {mainMenu,
         "balance",
         {7},
         "Друк Форми №1 Баланс",
         "bal_pre_form",
         {t("rep_bal"), t("РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ"), n(1)}},
        {mainMenu, "d", {1}, "Форма № 2Д", "pre_form", {t("2_kd"), t("Форма № 2д"), n(0), yes, t("1"), n(1)}},
        {mainMenu,
         "d",
         {3},
         "Форма № 4-1Д",
         "pre_form",
         {t("4_1_kd"), t("Форма № 4-1д"), n(0), yes, t("2"), n(1)}},
        {mainMenu,
         "d",
         {8},
         "Форма № 4-5Д",
         "pre_form",
         {t("4_5_kd"), t("Форма № 4-5д"), n(0), yes, t("1"), n(1)}},
        {mainMenu,
         "d",
         {10},
         "Форма № 7Д.1",
         "pre_form",
         {t("7_kd_1"), t("Форма № 7д.1"), n(0), yes, no, n(1)}},
        {mainMenu,
         "m",
         {2},
         "Форма № 2 - Валютна",
         "pre_form",
         {t("2_kd_v"), t("Форма № 2м"), n(0), yes, t("1"), n(2)}},
        {mainMenu,
         "m",
         {9},
         "Форма №7М.1",
         "pre_form",
         {t("7_kd_1"), t("Форма № 7м.1"), n(0), yes, no, n(2)}},
        {mainMenu,
         "register",
         {1, 1},
         "Звіт про використання загального фонду кошторису установи (ф. №2)",
         "pre_form",
         {t("r_f_2"), t("Реестр фінансових звітів ф.№2"), n(1), no, t("0")},
         kQvartalFalse},
        {mainMenu,
         "register",
         {2, 1},
         "Звіт про виконання загального фонду кошторису установи (ф. №2)",
         "pre_form",
         {t("r_f_2"), t("Реестр фінансових звітів ф.№2"), n(1), no, t("1")},
         kQvartalOne},
        {mainMenu,
         "register",
         {2, 4},
         "Про надходження і використання коштів спеціального фонду (ф. №4)",
         "pre_form",
         {t("r_f_4k"), t("Реестр фінансових звітів ф.№4 (2007)"), n(1), no, t("2")}},
        {mainMenu,
         "register",
         {2, 6},
         "Звіт про забогованість та зобов'язання бюджетних установ (ф. №7.1)",
         "pre_form",
         {t("r_f_7_1k"), t("Реестр фінансових звітів ф.№7.1"), n(1), no}},
        {mainMenu, "other", {7}, "Заявка на видачу  готівки", "vudacha_head", {}},
        {mainMenu,
         "other",
         {22},
         "Розшифровка до Додатка 6. інших додаткових виплат",
         "pre_form",
         {t("dr_6"), t("Розшифровка інщих додаткових виплат до Додатка 6."), n(0), yes}},
        {mainMenu,
         "quarterly_annexes",
         {3},
         "Додаток 15 (Пояснювальна записка)",
         "print_explanatory_note",
         {t("SAB\\dod14.sab")}},
        {mainMenu,
         "quarterly_annexes",
         {4},
         "Додаток 19 (Про суми дебіторської та кредиторської заборгованості установи за операціями, яки не "
         "відображаються у формі №7д та №7м)",
         "pre_form",
         {t("d_32y"), t("Додаток 19"), n(1), yes, t("1"), n(0), no, n(1)}},
        {mainMenu,
         "quarterly_annexes",
         {11},
         "Додаток 31 (Про направлення асигнувань розпорядникам бюджетних коштів, які належать до сфери "
         "управління "
         "інших головних розпорядників)",
         "pre_form",
         {t("d_28y_n"), t("Додаток 31"), n(0), yes, no, n(1), no, n(1)}},
        {mainMenu,
         "quarterly_annexes",
         {13},
         "Додаток 33 (Про дебіторську заборгованість)",
         "pre_form",
         {t("d_232y"), t("Додаток 33"), n(1), yes, no, no, no, n(1)}},
        {mainMenu,
         "quarterly_annexes",
         {16},
         "Додаток 36 (Довідка про стан фінансових казначейських векселів)",
         "report_in_development",
         {}},
        {mainMenu,
         "quarterly_annexes",
         {18, 3},
         "Додаток 20 (Розшифровка просточеної дебіторської заборговості)",
         "pre_form",
         {t("d_20k"), t("Розшифровка просточеної дебіторської заборговості(Додаток 20)"), n(1), yes},
         GlobalAssignment{"_dk", number(1)}},
        {mainMenu,
         "quarterly_annexes",
         {18, 6},
         "Додаток 21 (Розшифровка просточеної кредиторська заборговості)",
         "pre_form",
         {t("d_20k"), t("Розшифровка просточеної кредиторська заборговості(Додаток 21)"), n(0), yes},
         GlobalAssignment{"_dk", number(2)}},
        {mainMenu,
         "quarterly_annexes",
         {18, 7},
         "Додаток 15",
         "pre_form",
         {t("dov_15"), t("Додаток 15"), n(1), no}},
        {mainMenu,
         "quarterly_annexes",
         {18, 8},
         "Додаток 15",
         "pre_form",
         {t("d_29y_n"), t("Додаток 15"), n(1), yes, t("1")}},
        {mainMenu,
         "quarterly_annexes",
         {18, 14},
         "Додаток 29",
         "pre_form",
         {t("r_f_2"), t("Реестр фінансових звітів ф.№2"), n(1), no, t("1")},
         kQvartalOne},
        {mainMenu,
         "quarterly_annexes",
         {18, 18},
         "Додаток 5 (Про залишки коштів на інших рахунках, відкритих в органах Державного казначейства "
         "України)",
         "dovidka_pre",
         {t("dovidka5_08"), t("Додаток 5")}},
        {mainMenu,
         "annual",
         {7, 3},
         "Додаток 15 (Пояснювальна записка до річного фінансового звіту)",
         "print_explanatory_note",
         {t("SAB\\dod14y.sab")}},
        {mainMenu,
         "annual",
         {7, 9},
         "Додаток 24 (Довідка про залишки коштів в іноземній валюті)",
         "pre_form",
         {t("d_16"), t("Додаток 24"), n(1), yes, t("1"), n(0), no, n(3)}},
        {mainMenu,
         "annual",
         {7, 23, 2},
         "Додаток 47 (Довідка про операції бюджетних установ іх надання та повернення кредитів)",
         "pre_form",
         {t("dod_29"), t("Додаток 24"), n(1), yes, no, n(0), no, n(3)}},
        {mainMenu,
         "annual",
         {7, 23, 5},
         "Додаток 46 (Реєстр форм звітів про заборгованість бюджетних установ)",
         "pre_form",
         {t("r_f_7"), t("Реестр форм звітів про надходження і використання коштів спеціального фонду"), n(1),
          no, t("0")}},
        {mainMenu,
         "annual",
         {7, 23, 6},
         "Додаток 45 (Реєстр форм звітів про надходження і використання коштів спеціального фонду)",
         "pre_form",
         {t("r_f_4"), t("Реестр форм звітів про заборгованість бюджетних установ"), n(1), no, t("2")},
         kQvartalFalse},
        {mainMenu,
         "annual",
         {7, 23, 16},
         "Додаток 15 (Порядок здійснення річних остаточних оборотів)",
         "dod15_pre",
         {t("dod15"), t("Додаток 15")}},
        {mainMenu, "annual", {14}, "Фоpма №15", "pre_form", {t("d_2y"), t("Форма №15"), n(1), yes, t("1")}},
        {mainMenu, "reference", {2}, "Плановий кошторис на рік", "vuz_type_select", {}},
        {mainMenu,
         "self_supporting",
         {3},
         "Форма 2 фінанси",
         "pre_form",
         {t("2_f"), t("Форма №2 - ЗВІТ ПРО ФІНАНСОВІ РЕЗУЛЬТАТИ"), n(0), no, t("2"), n(1)}},
        {mainMenu, "self_supporting", {8}, "Довідник - 1-М", "open_m_1_spr", {}},
        {mainMenu, "self_supporting", {11, 4, 1}, " VII. Забезпечення і резерви", "g_4_1_spr", {}},
        {mainMenu, "self_supporting", {11, 11}, "Пята частина звіта", "g_pre", {t("g5")}},
        {mainMenu,
         "self_supporting",
         {13, 2},
         "Звіт",
         "pre_form",
         {t("f4"), t("Форма №4 - ЗВІТ ПРО ВЛАСНИЙ КАПІТАЛ"), n(0), no, t("2"), n(1)}},
        {mainMenu, "self_supporting", {15, 2}, "Довідник - баланс", "bal_spr", {n(2)}},
        {mainMenu,
         "self_supporting",
         {15, 5},
         "РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ",
         "bal_pre_form",
         {t("poza_bal"), t("РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ"), n(2)}},
        {mainMenu, "payroll", {1, 3}, "Отчет в ПФР", "pen_prek", {t("pen_head")}},
        {mainMenu, "payroll", {5, 3, 4}, "Градація", "it_grad", {}},
        {mainMenu, "tax", {2, 4}, "Книга продаж", "t_prod", {}},
        {mainMenu, "branch", {1, 4}, "Довідник - Фабрики", "factory_spr", {}},
        {mainMenu,
         "branch",
         {3, 5},
         "Звіт -Планові показники з виробництва",
         "otr_pre_form",
         {t("marka_plan_zvit"), t("Планові показники з виробництва"), t("marka_plan_vuz")}},
        {mainMenu, "branch", {5, 2}, "Звіт", "fact_analize", {}},
        {mainMenu, "energy", {1}, "Довідник", "open_energo_spr", {}},
        {mainMenu, "energy", {2}, "Звіт", "energo_report", {}},
        {mainMenu, "service", {1}, "Зміна поточної організації", "change_current_org", {}},
        {mainMenu,
         "service",
         {4},
         "Пакування БД (видалення помічених на видалення записів)",
         "pack_current_org",
         {yes}},
        {mainMenu, "service", {6}, "Передавання та отримання даних", "perebros", {}},
        {mainMenu, "service", {16, 3}, "Імпорт довідника 'Плановий кошторис на рік'", "do_import_koshto", {}},
        {mainMenu, "service", {18}, "НЕБЕЗПЕЧНИЙ РЕЖИМ", "admin_mode", {}},
        {mainMenu, "service", {20}, "Калькулятор Windows", "MyShellExecute", {t("calc"), t(""), n(0)}},
        {mainMenu, "service", {25}, "Друк звітів", "vuz_print", {}},
        {mainMenu, "help", {1}, "Допомога", "MyShellExecute", {t("./help/index.html"), t(""), n(0)}},
        {mainMenu, "help", {4}, "Про програму...", "about1", {}},
        {branchMenu,
         "otr_costs",
         {4},
         "Звіт - Розрахунок витрат",
         "otr_pre_form",
         {t("zatr_vuz"), t("Розрахунок витрат"), t("zatr_vuz")}},
        {branchMenu,
         "otr_production",
         {5},
         "Звіт - Планові показники з  виробництва",
         "otr_pre_form",
         {t("marka_plan_zvit"), t("Планові показники з виробництва"), t("marka_plan_vuz")}},
        {branchMenu, "otr_reference", {2}, "Довідник - Фабрики", "factory_spr", {}},
        {branchMenu,
         "otr_service",
         {4},
         "Пакування БД (видалення помічених на видалення записів)",
         "pack_current_org",
         {no}},
        {branchMenu, "otr_service", {6}, "Передавання та отримання даних", "otr_perebros", {}},
        {branchMenu, "otr_help", {1}, "Допомога", "MyShellExecute", {t("./help/ugol.html"), t(""), n(0)}},
        {branchMenu,
         "otr_help",
         {3},
         "Ролік... (1024x768)",
         "MyShellExecute",
         {t("./help/rolik/kalmira.html"), t(""), n(0)}},
    };
    FakeMenuContext context;
    // The class of some bars depends on this field. With 1 the first bar of pad d passes class
    // "1", as its row says; with 0 the same bar passes logical false, so the table holds only
    // under this setting.
    context.chkAdiTp = 1;
    for (const auto& row : rows) expectCommand(row, context);
}

// Treasury bars and two annex bars pass their class only when CHK_ADI_TP is 1; other annexes always.
TEST(MenuDeclarations, ReportTypeClassFollowsChkAdiTp) {
    const auto t = [](const char* s) { return text(s); };
    struct Case {
        // The value 2 is tried as well as 0 because the condition is equality with 1: a check for
        // non-zero would give bar 4 of pad m its class and fail the case.
        double chk;
        CommandRow row;
    };
    const auto yes = logical(true);
    const auto no = logical(false);
    const std::vector<Case> cases{
        {0,
         {mainMenu,
          "d",
          {1},
          "Форма № 2Д",
          "pre_form",
          {t("2_kd"), t("Форма № 2д"), number(0), yes, no, number(1)}}},
        {2,
         {mainMenu,
          "m",
          {4},
          "Форма № 4-2М",
          "pre_form",
          {t("4_2_kd"), t("Форма № 4-2м"), number(0), yes, no, number(2)}}},
        {1,
         {mainMenu,
          "quarterly_annexes",
          {18, 4},
          "Інформація про рух коштів на рахунках відділень АКБ Україна",
          "pre_form",
          {t("d_akb"), t("Додаток 14"), number(1), no, t("1")}}},
        {0,
         {mainMenu,
          "quarterly_annexes",
          {18, 4},
          "Інформація про рух коштів на рахунках відділень АКБ Україна",
          "pre_form",
          {t("d_akb"), t("Додаток 14"), number(1), no}}},
        {0,
         {mainMenu,
          "quarterly_annexes",
          {18, 20},
          "Додаток 13 (Про суми дебіторської та кредиторської заборгованості установи)",
          "pre_form",
          {t("d_21_2004_1"), t("Додаток 13"), number(1), no}}},
        {0,
         {mainMenu,
          "quarterly_annexes",
          {18, 5},
          "ДОВІДКА ПРО ОПЕРАЦІЇ В ІНОЗЕМНІЙ ВАЛЮТІ",
          "pre_form",
          {t("d_inval"), t("ДОВІДКА ПРО ОПЕРАЦІЇ В ІНОЗЕМНІЙ ВАЛЮТІ"), number(0), no, t("1")}}},
    };
    for (const auto& c : cases) {
        FakeMenuContext context;
        context.chkAdiTp = c.chk;
        expectCommand(c.row, context);
    }
}

// Every help page a bar of either edition opens is shipped beside the program.
TEST(MenuDeclarations, HelpPagesOfBothEditionsAreShipped) {
    std::vector<std::string> pages;
    // A std::function and not a plain auto lambda, because the body calls itself by name to go
    // down into sub-popups. It holds references to itself and to pages, so it is usable only while
    // this test's locals exist.
    std::function<void(const std::vector<Bar>&)> collect = [&](const std::vector<Bar>& bars) {
        for (const Bar& bar : bars) {
            if (const auto* sub = bar.subPopup()) collect(sub->bars);
            const auto* run = std::get_if<RunProcedure>(&bar.action);
            // The order matters: run must be non-null before its name is read, and args must be
            // non-empty before front() is called.
            if (run == nullptr || run->name != "MyShellExecute" || run->args.empty()) continue;
            const std::string& target = std::get<std::string>(run->args.front());
            // Only targets under ./help/ count, so the calculator bar with "calc" is passed over.
            // substr(2) strips the leading "./", which turns ./help/index.html into
            // help/index.html, ready to be joined to the program folder.
            if (target.starts_with("./help/")) pages.push_back(target.substr(2));
        }
    };
    for (const Menu& menu : {mainMenu(), branchMenu()})
        for (const Pad& pad : menu) collect(pad.bars);
    // Keeps the loop below from passing on an empty list. It counts bars and not distinct pages,
    // so two bars that open the same page add two, and adding or removing a help bar in either
    // menu means changing this number.
    EXPECT_EQ(pages.size(), 4U);
    // Looks at the real disk, so the result depends on the help folder lying under
    // fs::programFolder() when the tests run, and not on the declarations alone.
    for (const auto& page : pages)
        EXPECT_TRUE(std::filesystem::is_regular_file(fs::programFolder() / page)) << page;
}

// The same shortcut sits at different numbers in the two editions: Ctrl+F4 is on bar 20 of service
// but on bar 14 of otr_service, so each menu needs its own path.
TEST(MenuDeclarations, ShortcutsOfBars) {
    const auto main = mainMenu();
    const auto branch = branchMenu();
    EXPECT_EQ(barAt(main, "service", {20}).shortcut, "Ctrl+F4");
    EXPECT_EQ(barAt(branch, "otr_service", {14}).shortcut, "Ctrl+F4");
    EXPECT_EQ(barAt(main, "help", {1}).shortcut, "F1");
    EXPECT_EQ(barAt(branch, "otr_help", {1}).shortcut, "F1");
}

// Service bar 2 is a separator and bar 16 opens a sub-popup, as the shape and command tables above
// also assume. Register {2, 2} repeats the sub-popup case one level down. commandFor() returns an
// empty optional for them, and that is what EXPECT_FALSE tests.
TEST(MenuDeclarations, SeparatorsAndSubPopupsCarryNoCommand) {
    const auto menu = mainMenu();
    FakeMenuContext context;
    EXPECT_FALSE(commandFor(barAt(menu, "service", {2}), context));
    EXPECT_FALSE(commandFor(barAt(menu, "service", {16}), context));
    EXPECT_FALSE(commandFor(barAt(menu, "register", {2, 2}), context));
}

}  // namespace
}  // namespace pelt::shell::menu

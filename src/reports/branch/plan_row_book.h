#pragma once
// The production-plan row book marka_plan: its formula columns on two pages (the words of each header and
// the letter formulas name the column by), and the adding of a row from its number and name, refused
// while an unmarked row holds the number.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "reports/branch/branch_book_rows.h"

namespace pelt::reports::branch {

struct PlanBookColumn {
    std::string_view field;  // the formula
    std::string_view group;
    std::string_view measure;
    bool composition;         // "Склад" stands before the measure
    std::string_view letter;  // as the header shows it
};

// Page 1 first (its 28 columns), then page 2 in screen order.
inline constexpr std::array<PlanBookColumn, 58> kPlanBookColumns = {{
    {"pvg1_1", "Видобуток", "Обсяг", false, "a"},
    {"pvg1_2", "Видобуток", "Зольність", true, "b"},
    {"pvg1_3", "Видобуток", "Сірка", true, "c"},
    {"pvg1_4", "Видобуток", "Волога", true, "d"},
    {"pvg1_5", "Переробка", "Обсяг", false, "e"},
    {"pvg1_6", "Переробка", "Зольність", true, "f"},
    {"pvg1_7", "Переробка", "Сірка", true, "g"},
    {"pvg1_8", "Переробка", "Волога", true, "h"},
    {"pvg1_9", "Гот.вугільна прод.", "Обсяг", false, "k"},
    {"pvg1_10", "Гот.вугільна прод", "Зольність", true, "L"},
    {"pvg1_11", "Гот.вугільна прод", "Сірка", true, "m"},
    {"pvg1_12", "Гот.вугільна прод", "Волога", true, "n"},
    {"pvg1_13", "Гот.вугільна прод", "ціна 1 т.", false, "o"},
    {"pvg1_14", "Гот.вугільна прод", "Вартість", false, "p"},
    {"pvg1_15", "Тов. вугільна прод.", "Обсяг", false, "r"},
    {"pvg1_16", "Тов. вугільна прод.", "Зольність", true, "s"},
    {"pvg1_17", "Тов. вугільна прод.", "Сірка", true, "t"},
    {"pvg1_18", "Тов. вугільна прод.", "Волога", true, "u"},
    {"pvg1_19", "Тов. вугільна прод.", "Ціна 1 т.", false, "v"},
    {"pvg1_20", "Тов. вугільна прод.", "Вартість", false, "w"},
    {"pvg1_21", "ВТП", "Обсяг", false, "x"},
    {"pvg1_22", "ВТП", "Зольність", true, "y"},
    {"pvg1_23", "ВТП", "Сірка", true, "z"},
    {"pvg1_24", "ВТП", "Волога", true, "aa"},
    {"pvg1_25", "ВТП", "Ціна 1 т.", false, "ab"},
    {"pvg1_26", "ВТП", "Вартість", false, "ac"},
    {"per1_1", "Перевірка", "Баланс рядо- вого ву- гілля", false, "ad"},
    {"per1_2", "Перевірка", "Вихід продук-      тів збагач.", false, "ae"},
    {"gtv1_1", "На коксування", "Обсяг", false, "ba"},
    {"gtv1_2", "На коксування", "Зольність", true, "bb"},
    {"gtv1_3", "На коксування", "Сірка", true, "bc"},
    {"gtv1_4", "На коксування", "Волога", true, "bd"},
    {"gtv1_5", "На коксування", "Ціна 1 т.", false, "be"},
    {"gtv1_6", "На коксування", "Вартість", false, "bf"},
    {"gtv1_7", "На енергетику", "Обсяг", false, "bg"},
    {"gtv1_8", "На енергетику", "Зольність", true, "bj"},
    {"gtv1_9", "На енергетику", "Сірка", true, "bh"},
    {"gtv1_10", "На енергетику", "Волога", true, "bi"},
    {"gtv1_11", "На енергетику", "Ціна 1 т.", false, "bk"},
    {"gtv1_12", "На енергетику", "Вартість", false, "bL"},
    {"gtv1_13", "На експорт", "Обсяг", false, "bm"},
    {"gtv1_14", "На експорт", "Зольність", true, "bn"},
    {"gtv1_15", "На експорт", "Сірка", true, "bo"},
    {"gtv1_16", "На експорт", "Волога", true, "bp"},
    {"gtv1_17", "На експорт", "Ціна 1 т.", false, "bq"},
    {"gtv1_18", "На експорт", "Вартість", false, "br"},
    {"gtv1_20", "Інш. спожив.", "Обсяг", false, "bs"},
    {"gtv1_19", "Інш. спожив.", "Зольність", true, "bt"},
    {"gtv1_21", "Інш. спожив.", "Сірка", true, "bu"},
    {"gtv1_22", "Інш. спожив.", "Волога", true, "bv"},
    {"gtv1_23", "Інш. спожив.", "Ціна 1 т.", false, "bw"},
    {"gtv1_24", "Інш. спожив.", "Вартість", false, "bx"},
    {"gtv1_25", "На побут. паливо насел.", "Обсяг", false, "by"},
    {"gtv1_26", "На побут. паливо насел.", "Зольність", true, "bz"},
    {"gtv1_27", "На побут. паливо насел.", "Сірка", true, "ca"},
    {"gtv1_28", "На побут. паливо насел.", "Волога", true, "cb"},
    {"gtv1_29", "На побут. паливо насел.", "Ціна 1 т.", false, "cc"},
    {"gtv1_30", "На побут. паливо насел.", "Вартість", false, "cd"},
}};
inline constexpr std::size_t kPlanBookFirstPage = 28;
inline constexpr std::array<std::string_view, 2> kPlanBookPages = {
    "План з виробництва готової вугільної продукції, Перевірка",
    "Товарна вугільна продукція за напрямками реалізації "};
inline constexpr std::string_view kPlanFormulaHint =
    "Заповнення формул: формат формули:\n(літера для колонки)НОМЕР СТРОКИ +(-, *, \\)..., наприклад "
    "a1*c10-iif(k2==0,0,d7/k2)";

// The header's lines: group, "Склад" where it stands, measure and letter.
std::string planBookHeader(const PlanBookColumn& column);

// A row numbered from the box with the trimmed name and empty formulas. A blank number or name shows
// "Введите пожалуйста значения, необходимые для ввода.", a number an unmarked row holds is refused with its
// message; then nothing is added.
BookRowAdded addPlanRow(db::Table& book, std::string_view numberBox, std::string_view name);

}  // namespace pelt::reports::branch

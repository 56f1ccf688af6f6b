/*
 * Keeps fourteen fixed drop-down lists as constant row tables and hands out read-only views of
 * them. One array joins each row table to a name and a Delete flag; an entry is reached by number
 * or by name, and rowOf then turns a stored value into a row index. The entries hold spans over
 * the tables and text views over literals, all of static lifetime, so the returned references,
 * pointers and spans stay valid for the whole run. Nothing is written after initialization, so the
 * functions can be called in any order.
 */
#include "framework/base/code_pickers.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pelt::framework {
namespace {

// Each value equals its row index here, 0 to 5, but that is no general rule: kKod2 has 0 in row 3.
// The 0 is a real choice with its own row, not the absence of one.
constexpr PickerRow kAditp[] = {
    {"Не указан", 0L},           {"Бюджет", 1L}, {"Спецсчет", 2L}, {"По всем", 3L}, {"Бюджет+Одержувачи", 4L},
    {"Спецсчет+Одержувачи", 5L},
};
constexpr PickerRow kOznaka1[] = {
    {"0-основний документ", 0L},
    {"1-коригування", 1L},
};
constexpr PickerRow kOznaka2[] = {
    {"ПНП-податкова накладна,складена на паперових носіях", std::string_view{"ПНП"}},
    {"ПНЕ-податкова накладна,електронна", std::string_view{"ПНЕ"}},
    {"РКП-розрахунок коригування,складений на паперових носіях", std::string_view{"РКП"}},
    {"РКЕ-розрахунок коригування,електронний", std::string_view{"РКЕ"}},
    {"МДП-митна декларація,складена на паперових носіях", std::string_view{"МДП"}},
    {"МДЕ-митна декларація,електронна", std::string_view{"МДЕ"}},
    {"БО-документ бухгалтерського обліку", std::string_view{"БО"}},
};
constexpr PickerRow kOznaka3[] = {
    {"0-резидент", 0L},
    {"1-нерезидент", 1L},
};
// The codes are two-character texts, so the leading zero counts: "07" is found in row 6, while "7"
// or the number 7 finds no row. Long captions are split into adjacent literals that are joined as
// they stand, so the space between two words has to stay inside one of the pieces.
constexpr PickerRow kOznaka4[] = {
    {"01-Складена на суму перевищення звичайної ціни над фактичною", std::string_view{"01"}},
    {"02-Постачання неплатнику податку", std::string_view{"02"}},
    {"03-Постачання товарів/послуг у рахунок оплати праці ФО,які перебувають у трудових відносинах із "
     "платником податку",
     std::string_view{"03"}},
    {"04-Постачання у межах балансу для невиробничого використання", std::string_view{"04"}},
    {"05-Ліквідація основних засобів за самостійним рішенням платника податку", std::string_view{"05"}},
    {"06-Переведення виробничих основних засобів до складу невиробничих", std::string_view{"06"}},
    {"07-Експортні постачання", std::string_view{"07"}},
    {"08-Постачання для операцій,які не є об'єктом оподаткування ПДВ", std::string_view{"08"}},
    {"09-Постачання для операцій,які звільнені від оподаткування ПДВ", std::string_view{"09"}},
    {"10-Визначення при анулюванні платника податку,суми податку по яких були включені до складу податкового "
     "кредиту",
     std::string_view{"10"}},
    {"11-Складена за щоденними підсумками операцій", std::string_view{"11"}},
    {"12-Складена на вартість безоплатно поставлених товарів/послуг,обчислену виходячи з рівня звичайних цін",
     std::string_view{"12"}},
    {"13-Використання вуиробничих або невиробничих засобів,інших товарів/послуг не у господарській "
     "діяльності",
     std::string_view{"13"}},
    {"14-Складена покупцем (отримувачем) послуг від нерезидента", std::string_view{"14"}},
    {"15-Складена на суму перевищення митної вартості над фактичною ціною постачання",
     std::string_view{"15"}},
};
constexpr PickerRow kOznaka5[] = {
    {"У-Дані документа включаються до уточнюючих рохрахунків за звітний (податковий) період",
     std::string_view{"У"}},
};
// Shares seven codes with kOznaka2 under partly different captions. The first six sit in the same
// rows, but "БО" is row 6 there and row 13 here, so a row index must not be carried from one list
// to the other.
constexpr PickerRow kOznaka6[] = {
    {"ПНП-Податкова накладна,складена на паперових носіях", std::string_view{"ПНП"}},
    {"ПНЕ-Електронна податкова накладна", std::string_view{"ПНЕ"}},
    {"РКП-Розрахунок коригування,складений на паперових носіях", std::string_view{"РКП"}},
    {"РКЕ-Електронна розрахунок коригування", std::string_view{"РКЕ"}},
    {"МДП-Митна декларація,складена на паперових носіях", std::string_view{"МДП"}},
    {"МДЕ-Електронна митна декларація", std::string_view{"МДЕ"}},
    {"ЧК-Касовий чек", std::string_view{"ЧК"}},
    {"ТК-Транспортний квиток", std::string_view{"ТК"}},
    {"ГР-Готельний рахунок", std::string_view{"ГР"}},
    {"ПЗ-Рахунок за послуги зв'язку", std::string_view{"ПЗ"}},
    {"ПО-Послуги,вартість яких визначається за показниками приладів обліку", std::string_view{"ПО"}},
    {"ЗП-Заява платника та копії товарних чеків або інших розрахункових документів", std::string_view{"ЗП"}},
    {"НП-Документ,що засвідчує придбання товарів/послуг в осіб,які не зареєстровані як платники ПДВ",
     std::string_view{"НП"}},
    {"БО-документ бухгалтерського обліку", std::string_view{"БО"}},
};
// The value is a Cyrillic letter and texts are compared byte by byte, so the Latin letter that
// looks the same finds no row.
constexpr PickerRow kOznaka7[] = {
    {"Р-Розподіл сум податкового кредиту", std::string_view{"Р"}},
};
// The code stands twice in each row because rowOf compares the value and never the shown text.
// Changing only one of the two would show one code and store another.
constexpr PickerRow kKod1[] = {
    {"АСБ", std::string_view{"АСБ"}},   {"БЕЗР", std::string_view{"БЕЗР"}},
    {"ВЖЕН", std::string_view{"ВЖЕН"}}, {"ВЖИЖ", std::string_view{"ВЖИЖ"}},
    {"ВЖИТ", std::string_view{"ВЖИТ"}}, {"ВЖМН", std::string_view{"ВЖМН"}},
    {"ВЖНР", std::string_view{"ВЖНР"}}, {"ВЖОИ", std::string_view{"ВЖОИ"}},
    {"ВЖСБ", std::string_view{"ВЖСБ"}}, {"ВЖСИ", std::string_view{"ВЖСИ"}},
    {"ВЖСХ", std::string_view{"ВЖСХ"}}, {"ВЖТЗ", std::string_view{"ВЖТЗ"}},
    {"ВЖХО", std::string_view{"ВЖХО"}}, {"ВЖЦС", std::string_view{"ВЖЦС"}},
    {"ВЖЭД", std::string_view{"ВЖЭД"}}, {"ВЖЭС", std::string_view{"ВЖЭС"}},
    {"ВПЕН", std::string_view{"ВПЕН"}}, {"ВПИЖ", std::string_view{"ВПИЖ"}},
    {"ВПИТ", std::string_view{"ВПИТ"}}, {"ВПМН", std::string_view{"ВПМН"}},
    {"ВПНР", std::string_view{"ВПНР"}}, {"ВПОИ", std::string_view{"ВПОИ"}},
    {"ВПСБ", std::string_view{"ВПСБ"}}, {"ВПСИ", std::string_view{"ВПСИ"}},
    {"ВПСХ", std::string_view{"ВПСХ"}}, {"ВПТЗ", std::string_view{"ВПТЗ"}},
    {"ВПХО", std::string_view{"ВПХО"}}, {"ВПЦС", std::string_view{"ВПЦС"}},
    {"ВПЭД", std::string_view{"ВПЭД"}}, {"ВПЭС", std::string_view{"ВПЭС"}},
    {"ДП", std::string_view{"ДП"}},     {"ЕСХН", std::string_view{"ЕСХН"}},
    {"ИНЖУ", std::string_view{"ИНЖУ"}}, {"ИЦС", std::string_view{"ИЦС"}},
    {"НР", std::string_view{"НР"}},     {"ОДИТ", std::string_view{"ОДИТ"}},
    {"ОЗОИ", std::string_view{"ОЗОИ"}}, {"ООИ", std::string_view{"ООИ"}},
    {"ПНЭД", std::string_view{"ПНЭД"}}, {"СДП", std::string_view{"СДП"}},
    {"СМИ", std::string_view{"СМИ"}},   {"СХ", std::string_view{"СХ"}},
    {"ТВЭЗ", std::string_view{"ТВЭЗ"}}, {"УСЕН", std::string_view{"УСЕН"}},
    {"ФЛ", std::string_view{"ФЛ"}},     {"ХМН", std::string_view{"ХМН"}},
    {"ХО", std::string_view{"ХО"}},     {"ЧЭС", std::string_view{"ЧЭС"}},
};
// The rows follow the course of the year, not the values: 3, 6, 9 and then 0 for the full year, so
// the stored 0 is row 3.
constexpr PickerRow kKod2[] = {
    {"3 - 1 квартал", 3L},
    {"6 - полугодие", 6L},
    {"9 - 9 месяцев", 9L},
    {"0 - год", 0L},
};
constexpr PickerRow kKod3[] = {
    {"ВЗ.1", std::string_view{"ВЗ.1"}}, {"ВЗ.2", std::string_view{"ВЗ.2"}},
    {"ВЗ.3", std::string_view{"ВЗ.3"}}, {"ВЗ.4", std::string_view{"ВЗ.4"}},
    {"О4", std::string_view{"О4"}},
};
constexpr PickerRow kKod4[] = {
    {"МКС", std::string_view{"МКС"}},   {"МКСР", std::string_view{"МКСР"}}, {"РКС", std::string_view{"РКС"}},
    {"РКСМ", std::string_view{"РКСМ"}}, {"Ч31", std::string_view{"Ч31"}},   {"Ч33", std::string_view{"Ч33"}},
    {"Ч34", std::string_view{"Ч34"}},   {"Ч35", std::string_view{"Ч35"}},   {"Ч36", std::string_view{"Ч36"}},
};
// Ordered by the number after the dash, so "27-10" follows "27-9"; sorting as text would move it
// up behind "27-1".
constexpr PickerRow kKod5[] = {
    {"27-1", std::string_view{"27-1"}},     {"27-2", std::string_view{"27-2"}},
    {"27-3", std::string_view{"27-3"}},     {"27-4", std::string_view{"27-4"}},
    {"27-5", std::string_view{"27-5"}},     {"27-6", std::string_view{"27-6"}},
    {"27-7", std::string_view{"27-7"}},     {"27-8", std::string_view{"27-8"}},
    {"27-9", std::string_view{"27-9"}},     {"27-10", std::string_view{"27-10"}},
    {"27-ОС", std::string_view{"27-ОС"}},   {"27-ПЖ", std::string_view{"27-ПЖ"}},
    {"28-СЕВ", std::string_view{"28-СЕВ"}},
};
constexpr PickerRow kKod6[] = {
    {"ВОДОЛАЗ", std::string_view{"ВОДОЛАЗ"}},
    {"СЕЗОН", std::string_view{"СЕЗОН"}},
    {"УИК104", std::string_view{"УИК104"}},
};

// The order is part of the lookup by number: entry 0 is aditpcombobox, 1 to 7 are the oznaka lists
// and 8 to 13 the kod lists. Inserting an entry in between means adjusting the start indexes and
// counts passed to numbered, and the array size. Row counts come from the tables themselves, so a
// new row needs no change here. Only the first entry turns deleteClears off; the others take the
// default true.
const std::array<PickerDecl, 14> kPickers = {{
    {"aditpcombobox", kAditp, false},
    {"oznaka_1", kOznaka1},
    {"oznaka_2", kOznaka2},
    {"oznaka_3", kOznaka3},
    {"oznaka_4", kOznaka4},
    {"oznaka_5", kOznaka5},
    {"oznaka_6", kOznaka6},
    {"oznaka_7", kOznaka7},
    {"kod1", kKod1},
    {"kod2", kKod2},
    {"kod3", kKod3},
    {"kod4", kKod4},
    {"kod5", kKod5},
    {"kod6", kKod6},
}};

// Maps a number counted from 1 to an entry of the block starting at `first`: kod(6) gives 8 + 5 =
// 13, the last entry.
const PickerDecl& numbered(std::size_t first, int number, int count) {
    // Checked against the block, not the whole array: oznaka(8) would otherwise land on kod1, a
    // valid entry of the wrong group. A number below 1 has to stop here too, since number - 1
    // would become a huge unsigned index.
    if (number < 1 || number > count) throw std::out_of_range("picker number");
    return kPickers[first + static_cast<std::size_t>(number - 1)];
}

}  // namespace

const PickerDecl& aditpcombobox() { return kPickers[0]; }
const PickerDecl& oznaka(int number) { return numbered(1, number, 7); }
const PickerDecl& kod(int number) { return numbered(8, number, 6); }
std::span<const PickerDecl> pickers() { return kPickers; }

// Names are compared whole and with case, so "kod1" finds entry 8 and "KOD1" gives null.
const PickerDecl* findPicker(std::string_view name) {
    const auto it = std::find_if(kPickers.begin(), kPickers.end(),
                                 [name](const PickerDecl& picker) { return picker.name == name; });
    return it == kPickers.end() ? nullptr : &*it;
}

// Variants are equal only when they hold the same alternative, so the number 0 never matches the
// text "0". The first matching row wins if a value occurs twice.
std::optional<std::size_t> rowOf(const PickerDecl& picker, const PickerValue& value) {
    for (std::size_t i = 0; i < picker.rows.size(); ++i)
        if (picker.rows[i].value == value) return i;
    return std::nullopt;
}

}  // namespace pelt::framework

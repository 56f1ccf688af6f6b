/*
 * Builds the list of summed members once and finds an entry by its table name. Small builder
 * functions settle how a member's rows are built and which fields group them, so that an entry in
 * summingMembers() spells out what is particular to it. All of them go through member(), and the
 * ones that need row-number bounds or fixed rows add these to its result. memberFor() searches the
 * same static list, so the pointers it hands out stay valid while the program runs.
 */
#include "exchange/head/family_sum.h"

#include <algorithm>

#include "framework/annex/regions.h"

namespace pelt::exchange::head {

namespace {

// The default group of zachto(). The two shorter lists below leave out fields of it: kAnnexGroup
// stops at the date, and kBookGroup drops kpk as well.
const std::vector<std::string> kFormGroup = {"kpk", "p_adi_tp", "datvz", "m_k", "d_m", "oderg"};
const std::vector<std::string> kAnnexGroup = {"kpk", "p_adi_tp", "datvz"};
const std::vector<std::string> kBookGroup = {"p_adi_tp", "datvz"};

// The base of the other builders. An entry that passes no group gets an empty one, and the match
// field is "nstr" unless the entry names another, as the balance does with "nord". Row-number
// bounds and fixed rows are not parameters here; book() and fixed() set them on the returned
// value.
SumMember member(std::string family, std::string table, BuiltRows built, std::string source = {},
                 std::vector<std::string> group = {}, std::string match = "nstr") {
    SumMember m;
    m.family = std::move(family);
    m.table = std::move(table);
    m.built = built;
    m.source = std::move(source);
    m.groupFields = std::move(group);
    m.matchField = std::move(match);
    return m;
}
// The source of such a member is a column name, "rad2k" for form2. Annex entries pass kAnnexGroup
// in place of the default group.
SumMember zachto(std::string family, std::string table, std::string column,
                 std::vector<std::string> group = kFormGroup) {
    return member(std::move(family), std::move(table), BuiltRows::Zachto, std::move(column),
                  std::move(group));
}
// Two tables can share one book when the bounds divide it: form_dod14y_1 takes d_14y_spr with
// nstrUpTo 500 and form_dod14y_2 the same book with nstrAbove 500. Both numbers of such a pair
// have to change together, or rows fall into both tables or into neither. A bound left empty sets
// no limit on that side.
SumMember book(std::string family, std::string table, std::string book, std::optional<int> upTo = {},
               std::optional<int> above = {}) {
    SumMember m =
        member(std::move(family), std::move(table), BuiltRows::RowBook, std::move(book), kBookGroup);
    m.nstrUpTo = upTo;
    m.nstrAbove = above;
    return m;
}
// The one field serves as source, as last group field and as match field. For d_28y with "kvk" the
// group becomes kpk, p_adi_tp, datvz, kvk and the match field kvk. It is copied each time and not
// moved, because the order in which the arguments are built is not fixed and a move could empty it
// for the others.
SumMember grouped(std::string family, std::string table, std::string field) {
    std::vector<std::string> group = kAnnexGroup;
    group.push_back(field);
    return member(std::move(family), std::move(table), BuiltRows::OnePerGroup, field, std::move(group),
                  field);
}
// Needs neither source nor group; the match field stays at "nstr".
SumMember copies(std::string family, std::string table) {
    return member(std::move(family), std::move(table), BuiltRows::Copies);
}
// The group has no default because the annexes differ: 28 and 29 group by four fields, 35 by six.
SumMember fixed(std::string family, std::string table, std::vector<std::string> group,
                std::vector<FixedRow> rows) {
    SumMember m = member(std::move(family), std::move(table), BuiltRows::Fixed, {}, std::move(group));
    m.fixed = std::move(rows);
    return m;
}

// The rows of annex 29 in their printed order. `nomer` is the shown number and a text, while
// `nstr` counts the rows from 1: "1.1" is row 2, "7" is row 9 and the total "0" is row 10. A row
// put in between shifts the `nstr` of all rows after it, and `nstr` is the match field of this
// member.
std::vector<FixedRow> annex29() {
    const std::pair<const char*, const char*> rows[] = {
        {"1", "Взяття зобов'язань з перевищенням кошторисних призначень та/або повноважень"},
        {"1.1",
         "з них:\rза кодом економічної класифікації видатків 1110 \"Оплата праці працівників бюджетних "
         "установ\""},
        {"1.2",
         "за кодом економічної класифікації видатків 1160 \"Оплата комунальних послуг та енергоносіїв\""},
        {"2",
         "Відмова в реєстрації фінансових зобов'язань у зв'язку з відсутністю повного пакета документів"},
        {"3", "Асигнувань спрямовано менше, ніж визначено плановими показниками"},
        {"4", "Призупинення взяття зобов'язань відповідно до рішень Уряду"},
        {"5", "Призупинення операцій за рішенням судових, контролюючих органів"},
        {"6", "Відновлення заборгованості згідно з рішеннями контролюючих та судових органів"},
        {"7", "Інше"},
        {"0", "Усього простроченої кредиторської заборгованості"}};
    std::vector<FixedRow> out;
    int nstr = 0;
    for (auto [nomer, pokaz] : rows) out.push_back({{{"nomer", nomer}, {"nstr", ++nstr}, {"pokaz", pokaz}}});
    return out;
}

// Numbered like annex29(), but the shown number goes into `cnstr`. The nested numbers are
// flattened: "5" is row 5, "5.1" row 6, "5.3.1" row 9 and "5.4" row 12.
std::vector<FixedRow> annex28() {
    const std::pair<const char*, const char*> rows[] = {
        {"1",
         "Невиконано умов угод, укладених відповідно до постанови Кабінету Міністрів України від 09.10.2006 "
         "№1404 \"Питання попередньої оплати товарів, робіт і послуг, що закуповуються за бюджетні кошти\" "
         "та "
         "інших нормативних актів, несвоєчасне подання накладних, актів виконаних робіт"},
        {"2", "Не взято на облік правонаступником зобов'язання при ліквідації або реорганізації дебітора"},
        {"3",
         "Відновлено заборгованість згідно з рішеннями контролюючих та судових органів, актами "
         "інвентаризації "
         "розрахунків"},
        {"4", "Інші"},
        {"5", "Усього простроченої дебіторської заборгованості"},
        {"5.1", "з неї: \rматеріали передано до суду, ведеться позовна робота"},
        {"5.2", "винесено рішення суду, виконавче провадження"},
        {"5.3", "Проти дебітора порушено справу про банкрутство:"},
        {"5.3.1", "заборгованість заявлена та визнана"},
        {"5.3.2", "заборгованість заявлена та не визнана"},
        {"5.3.3", "заборгованість не заявлена"},
        {"5.4",
         "Стосовно дебітора проведено державну реєстрацію припинення юридичної особи в результаті "
         "ліквідації"}};
    std::vector<FixedRow> out;
    int nstr = 0;
    for (auto [cnstr, pokaz] : rows) out.push_back({{{"nstr", ++nstr}, {"cnstr", cnstr}, {"pokaz", pokaz}}});
    return out;
}

// One row a region in the order of kRegions, so that order decides each region's `nstr`, and the
// total after them.
std::vector<FixedRow> annex35() {
    std::vector<FixedRow> out;
    int nstr = 0;
    for (const char* region : framework::annex::kRegions)
        out.push_back({{{"nstr", ++nstr}, {"cname", region}, {"oderg", false}}});
    // The total has a number of its own instead of the next count, so it keeps its `nstr` when the
    // list of regions grows.
    out.push_back({{{"nstr", 9999}, {"cname", "Усього:"}, {"oderg", false}}});
    return out;
}

}  // namespace

// The list is filled on the first call, which the language makes safe when several threads arrive
// together, and is constant afterwards. Each table stands in it once, while a family may have
// several entries, as "Форма 5" and "Форма 6" do.
const std::vector<SumMember>& summingMembers() {
    static const std::vector<SumMember> members = [] {
        std::vector<SumMember> m = {
            member("Форма1 - Баланс", "balance", BuiltRows::BalSpr, "bal_spr", {"p_adi_tp", "datvz", "kpk"},
                   "nord"),
            zachto("Форма 2", "form2", "rad2k"),
            zachto("Форма 41", "form41", "rad41k"),
            zachto("Форма 42", "form42", "rad42k"),
            zachto("Форма 43", "form43", "rad43k"),
            zachto("Форма 431", "form431", "rad43kd1"),
            book("Форма 5", "form_dod14y_1", "d_14y_spr", 500),
            book("Форма 5", "form_dod14y_2", "d_14y_spr", {}, 500),
            book("Форма 6", "form_dod15y_1", "d_15y_spr", 100),
            book("Форма 6", "form_dod15y_2", "d_15y_spr", {}, 100),
            zachto("Форма 7", "form7kd", "rad7k"),
            zachto("Форма 71", "form7km_1", "rad7km1"),
            book("Форма 9", "form_dod22y", "d_22y_spr"),
            book("Форма 14", "d_26y_n", "d_26y_n_spr"),
            book("Форма 15", "form_dod2y", "d_2y_spr"),
            member("Розшифровка", "pbalance", BuiltRows::Pbalance, {}, kAnnexGroup),
            zachto("Форма 45", "form45", "rad45k"),
            zachto("Додаток 3", "dod_groshi_y", "groshiy", kAnnexGroup),
            grouped("Додаток 22", "form_dod3y", "num"),
            copies("Додаток 23", "form_dod4y"),
            copies("Додаток 24", "dod_16"),
            copies("Додаток 25", "dod_29"),
            zachto("Додаток 26", "form_dod20", "rad_dod20", kAnnexGroup),
            zachto("Додаток 19", "form_dod32y", "dod32y", kAnnexGroup),
            fixed("Додаток 28", "dovidka15_n", {"kpk", "p_adi_tp", "datvz", "m_k"}, annex28()),
            fixed("Додаток 29", "dod17_n", {"kpk", "p_adi_tp", "datvz", "m_k"}, annex29()),
            copies("Додаток 27", "dod_18"),
            zachto("Додаток 30", "form_dod30", "rad_dod21", kAnnexGroup),
            grouped("Додаток 31", "d_28y", "kvk"),
            copies("Додаток 32", "d_29y_n"),
            grouped("Додаток 33", "form_dod232y", "kekv"),
            copies("Додаток 34", "d_16"),
            fixed("Додаток 35", "dod_34", {"p_adi_tp", "datvz", "kpk", "d_m", "m_k", "oderg"}, annex35()),
            member("Додаток 38", "dod_38", BuiltRows::ByRowNumber, {}, {"kpk", "p_adi_tp", "datvz", "m_k"}),
        };
        return m;
    }();
    return members;
}

// Compares the whole name, case included, and gives nullptr for a table that is not summed, so
// callers have to test the result. The pointer is into the static list and is not to be deleted.
const SumMember* memberFor(std::string_view table) {
    const auto& members = summingMembers();
    const auto found = std::ranges::find(members, table, &SumMember::table);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace pelt::exchange::head

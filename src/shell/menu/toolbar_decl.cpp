/*
 * Declares the two toolbars as constant tables and finds a button's entry in them. An item joins a
 * button with its texts and a function that calls one operation of the target window, so the
 * controller needs no switch over buttons. Adding a button takes an enumerator, an item here and,
 * for a new operation, a method of the target.
 */
#include "shell/menu/toolbar_decl.h"

#include <array>

namespace pelt::shell::menu {

namespace {

using B = ToolbarButton;
using T = ToolbarTarget;

// A default item has no button and a null call. It also serves as the fallback of toolbarItem,
// where the null call makes the controller reject the click.
constexpr ToolbarItem kSeparator{};

// The lambdas capture nothing, which lets them convert to the plain function pointer in
// ToolbarItem and keeps the table constexpr.
constexpr std::array kSearchItems{
    ToolbarItem{B::cmdSearch, "cmdSearch", "", "find.bmp", "Пошук далі...", [](T& w) { w.do_search(); }},
    ToolbarItem{B::cmdFindBeg, "cmdFindBeg", "", "find_begin.bmp", "Пошук з початку документу",
                [](T& w) { w.do_new_search(); }},
    kSeparator,
    ToolbarItem{B::cmdFilter, "cmdFilter", "", "filter.bmp", "Фільтр", [](T& w) { w.do_filter(); }},
    ToolbarItem{B::cmdClearFilter, "cmdClearFilter", "", "clear_filter.bmp", "Зняти фільтр",
                [](T& w) { w.do_clear_filter(); }},
};

// Two pairs of meanings sit in bare arguments: do_sum_uorg(0) adds the subordinates' data and
// do_sum_uorg(1) subtracts it, while do_round(0) rounds to no decimals.
constexpr std::array kReportItems{
    ToolbarItem{B::cmd1, "cmd1", "Затвержено", "", "Затвержено кошторисом на рік",
                [](T& w) { w.do_koshto_1(); }},
    ToolbarItem{B::cmd2, "cmd2", "План", "", "План асигнувань за звітний період",
                [](T& w) { w.do_koshto_2(); }},
    ToolbarItem{B::cmd3, "cmd3", "Ліміти", "", "Ліміти асигнувань звітного періоду",
                [](T& w) { w.do_koshto_3(); }},
    ToolbarItem{B::cmd4, "cmd4", "Залишок", "", "Залишок на початок року", [](T& w) { w.do_koshto_4(); }},
    kSeparator,
    ToolbarItem{B::cmdSumForAllKpk, "cmdSumForAllKpk", "КПК+", "round_1.bmp",
                "Створити звіт по всім КПК за поточний період", [](T& w) { w.do_sum_for_all_kpk(); }},
    kSeparator,
    ToolbarItem{B::cmdSumAll, "cmdSumAll", "", "s_all.bmp",
                "Підсумовувати з урахуванням даних підзвітних організацій", [](T& w) { w.do_sum_uorg(0); }},
    ToolbarItem{B::cmdMinusAll, "cmdMinusAll", "", "m_all.bmp", "Відняти дані підзвітних організацій",
                [](T& w) { w.do_sum_uorg(1); }},
    kSeparator,
    ToolbarItem{B::cmdRound, "cmdRound", "", "round_1.bmp", "Округлити до грн.", [](T& w) { w.do_round(0); }},
    ToolbarItem{B::cmdDiv1000, "cmdDiv1000", " / 1000", "", "перевести в тысячи",
                [](T& w) { w.do_div_1000(); }},
    ToolbarItem{B::cmdSetNull, "cmdSetNull", "0", "", "Обнулить отчет", [](T& w) { w.set_null(); }},
    ToolbarItem{B::cmdCopyColBuf, "cmdCopyColBuf", "", "copy_col.bmp", "Копіювати стовпчик",
                [](T& w) { w.DoCopyColBuf(); }},
    ToolbarItem{B::cmdCopyColTo, "cmdCopyColTo", "", "copy_col2.bmp", "Вставити стовпчик",
                [](T& w) { w.DoCopyColTo(); }},
    kSeparator,
    ToolbarItem{B::cmdParus, "cmdParus", "В парус...", "",
                "Передати дані формы за поточний період в парус...", [](T& w) { w.do_send_to_parus(); }},
    ToolbarItem{B::cmdSendToK, "cmdSendToK", "Передати...", "",
                "Передати дані формы за поточний період в казначейство...", [](T& w) { w.do_send_to_k(); }},
    kSeparator,
};

// The declarations hold spans over the arrays above and copy nothing, so those arrays must keep
// static storage.
constexpr ToolbarDecl kSearch{"tbr_search", "TBRSEARCH", "Пошук-Фільтр", kSearchItems};
constexpr ToolbarDecl kReport{"tbr_koshto", "TBRKOSHTO", "Кошторис & +", kReportItems};

}  // namespace

const ToolbarDecl& searchToolbar() { return kSearch; }
const ToolbarDecl& reportToolbar() { return kReport; }

// A separator's empty optional never equals a button, so the search passes over it. For cmdSumAll
// it goes through the five search items, then stops at the eighth report item, after two
// separators. The returned reference points into static data and stays valid for the whole run.
const ToolbarItem& toolbarItem(ToolbarButton button) {
    for (const auto* toolbar : {&kSearch, &kReport}) {
        for (const auto& item : toolbar->items) {
            if (item.button == button) return item;
        }
    }
    // Every enumerator is declared in one of the toolbars.
    return kSeparator;
}

}  // namespace pelt::shell::menu

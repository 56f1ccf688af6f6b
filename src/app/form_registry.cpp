/*
 * Keeps window factories and dialog factories in two maps that share one set of names, and runs
 * the matching one on request. Both kinds of registration pass the same check before anything is
 * stored, so a refused registration leaves the maps as they were. Callers use open() for windows
 * and ask() for dialogs that give a result; each searches only its own map. The menu catalogue is
 * a separate fixed list of names and plays no part in the lookup, so a name listed there may still
 * be unregistered.
 */
#include "app/form_registry.h"

#include <stdexcept>

#include "framework/report/carry_origin.h"

namespace pelt::app {

namespace {

// clang-format off
constexpr std::string_view kMenuForms[] = {
    // report parameter dialog and the report forms behind it
    "pre_form",
    // "Баланс"
    "bal_type", "bal_spr", "bal_pre_form",
    // "Д" and "М"
    "2_kd", "2_kd_v", "4_1_kd", "4_2_kd", "4_3_kd", "4_3_kd_1", "4_4_kd", "4_5_kd", "7_kd", "7_kd_1",
    // "Реєстр"
    "r_f_2", "r_f_4k", "r_f_7k", "r_f_7_1k",
    // "Інші звіти"
    "raz1_spr", "raz1", "ch1_spr", "ch1", "vudacha_head", "d_5_spr", "d_5", "d_5_1_spr", "d_5_1",
    "dr_5_1_spr", "dr_5_1", "d_6_spr", "d_6", "dr_6_spr", "dr_6",
    // "Довідники"
    "spr_kekv_str", "vuz_type_select", "pre_org_spr", "adi_tp", "pred_tp", "kpk_spr", "nal_spr",
    // "Сервіс"
    "login", "arch_db", "perebros", "perebros_org", "otr_perebros", "sel_date_is_err", "to_disk", "from_disk",
    "from_file", "prot_form", "root_key", "root", "vuz_ini", "vuz_print", "vuz_print_org",
    // "Help"
    "about1",
    // "Додатки квартальні"
    "dod17_pre", "d_32y", "d_16", "dod_29", "d_20", "dod15_n", "dod17_n", "d_30", "d_28y_n", "d_29y_n",
    "d_232y", "dod_16", "dod_34", "dod_38", "d_17", "d_20k", "d_akb", "d_inval", "dov_15", "dov_20", "dod_22",
    "dod_23", "d_24_j", "d_25", "d_26", "dovidka_pre", "d_21_2004_1", "d_30y_n", "dov_21", "d_19_j", "dod_20",
    "d_21", "d_groshi_y",
    // the kinds of note "dovidka_pre" opens
    "dovidka", "dovidka5", "dovidka4_08", "dovidka5_08", "dovidka6_08",
    // "Річні"
    "d_14y_spr", "d_14y_1", "d_15y_spr", "d_15y_1", "d_22y_spr", "d_22y", "d_26y_n_spr", "d_26y_n",
    "d_2y_spr", "d_2y", "d_3y", "d_4y", "d_18", "r_f_7", "r_f_4", "d_43", "dod15_pre",
    // "Госпрозрахунок"
    "2_f_type", "2_f_spr", "2_f", "m_2_spr", "m_2", "m_1_spr", "m_1", "g_1_spr", "g_2_spr", "g_3_1_spr",
    "g_3_2_spr", "g_3_3_spr", "g_3_4_spr", "g_3_5_spr", "g_4_1_spr", "g_4_2_spr", "g_4_3_spr", "g_4_4_spr",
    "g_4_5_spr", "g5_tp", "g5_spr", "g_pre", "f3_spr", "f3", "f4_spr", "f4", "d1s", "d1s_spr", "d_4_n",
    // "Зарплатные отчеты"
    "pen_prek", "strrax_new", "straxx", "strax", "trud_mes", "work_time", "it_sovm", "it_otp_boln",
    "it_sredn_chisl", "it_grad", "bol_spr", "bol", "ndsf_spr", "ndsf", "inf_pre_form",
    // "Податковий облік"
    "prkp", "t_2", "t_1", "nal5", "t_prod", "t_pok", "nds_spr", "nds",
    // "Галузеві звіти" and the branch edition
    "zatr_gr_spr", "zatr_spr", "zatr_plan_spr", "factory_spr", "otr_pre_form", "tep_spr", "marka_plan_spr",
    "vid_marka_spr", "marka_spr", "work_spr", "fact_spr", "fact_analize",
    // the branch report windows the launcher opens
    "tep_zvit", "zatr_vuz", "zatr_plan_vuz", "marka_zvit", "marka_plan_zvit", "work_zvit",
    // "Розрахунок енергоносіїв"
    "energo_spr", "energo_month", "energo_pre_form",
};
// clang-format on

}  // namespace

// Takes a flag instead of the factory because the two factory types differ and one check serves
// both. The name is tested first, since the later messages quote it.
void FormRegistry::checkNew(const std::string& name, bool hasFactory) const {
    if (name.empty()) throw std::invalid_argument("Форму без назви зареєструвати не можна");
    if (!hasFactory)
        throw std::invalid_argument("Форма \"" + name + "\" реєструється без способу її відкрити");
    // Looks in both maps, so a name can be a form or a dialog but not both. Without this test
    // emplace would silently keep the old factory and drop the new one.
    if (isRegistered(name)) throw std::invalid_argument("Форму \"" + name + "\" вже зареєстровано");
}

void FormRegistry::registerForm(std::string name, FormFactory factory) {
    // Must run before the moves below, which empty the name and the factory. An empty
    // std::function converts to false.
    checkNew(name, static_cast<bool>(factory));
    factories_.emplace(std::move(name), std::move(factory));
}

void FormRegistry::registerForm(const framework::report::FormDeclaration& decl, FormFactory factory) {
    // The declaration is checked before the factory is stored, so a refused one does not leave a
    // form registered without its declaration.
    framework::report::requireCarryOrigin(decl.formName, decl.carryUp);
    registerForm(decl.formName, std::move(factory));
    // Reached only when the factory was accepted, so each declared name also has a factory. The
    // declaration is copied, and the caller's object need not live on.
    declared_.emplace(decl.formName, decl);
}

void FormRegistry::registerDialog(std::string name, DialogFactory factory) {
    checkNew(name, static_cast<bool>(factory));
    dialogs_.emplace(std::move(name), std::move(factory));
}

// True for either kind, so it does not promise that open() will succeed: for a dialog name such as
// "inf_vorlen" this gives true while open() throws.
bool FormRegistry::isRegistered(std::string_view name) const {
    return factories_.contains(name) || dialogs_.contains(name);
}

QWidget* FormRegistry::open(std::string_view name, const shell::menu::FormValues& values,
                            QWidget* parent) const {
    // The maps compare with std::less<>, so the string_view is searched directly; a std::string is
    // built only for the error text.
    const auto found = factories_.find(name);
    if (found == factories_.end()) {
        throw std::out_of_range("Форму \"" + std::string(name) + "\" не зареєстровано");
    }
    // Exceptions from the factory pass through unchanged. The result may be null, and adding a
    // window to the main window is left to the caller, who must test the pointer first.
    return found->second(values, parent);
}

std::optional<shell::menu::MenuValue> FormRegistry::ask(std::string_view name,
                                                        const shell::menu::FormValues& values,
                                                        QWidget* parent) const {
    // Searches dialogs only, so the name of a window form is refused here even though it is
    // registered.
    const auto found = dialogs_.find(name);
    if (found == dialogs_.end()) {
        throw std::out_of_range("Діалог \"" + std::string(name) + "\" не зареєстровано");
    }
    // An empty result comes from the dialog itself; an unknown name has already thrown above, so
    // the two cases cannot be confused.
    return found->second(values, parent);
}

// The span points at a constant array with static lifetime, so callers may keep it. The names
// follow the menu groups and are not sorted, which rules out a binary search.
std::span<const std::string_view> menuFormCatalogue() { return kMenuForms; }

}  // namespace pelt::app

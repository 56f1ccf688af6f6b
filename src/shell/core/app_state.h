#pragma once
// The process-wide values every window reads: folders, the current and root organisation, part
// switches, the current organisation's identity and its loaded settings.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::shell {

// A loaded setting: text ("C"), number ("N") or date ("D"); empty until the organisation has it.
using SettingValue = std::variant<std::monostate, std::string, db::Decimal, text::Date>;

// The settings copied into globals when an organisation becomes current, in loading order.
inline constexpr std::array<std::string_view, 54> kSettingGlobals = {"DB_R_PATH",
                                                                     "R_NAME",
                                                                     "CODE_SET",
                                                                     "DKUD",
                                                                     "EDRPOU",
                                                                     "KOATUU",
                                                                     "ZKGNG",
                                                                     "SPODU",
                                                                     "USTANOVA",
                                                                     "TERRITORY",
                                                                     "GALUZ",
                                                                     "BOSS",
                                                                     "BUH",
                                                                     "NAME_ORG_PROJ",
                                                                     "NAME_UA_CONTRACT1",
                                                                     "NAME_UA_CONTRACT2",
                                                                     "BOSS_NAME",
                                                                     "BUH_NAME",
                                                                     "FORM_VLASTN",
                                                                     "DORGAN",
                                                                     "VED",
                                                                     "KFV",
                                                                     "KVED",
                                                                     "CONT_SUM",
                                                                     "FORM2_SUM_PLAN_REPL",
                                                                     "CUR_DATE",
                                                                     "G_OR_M_BUD",
                                                                     "ADDRESSB",
                                                                     "F4_MAT",
                                                                     "CODE_SET_NAME",
                                                                     "ZPSROK",
                                                                     "STARIF",
                                                                     "OP_SYS",
                                                                     "NTB",
                                                                     "NTK",
                                                                     "NL",
                                                                     "COMP_N",
                                                                     "CHK_ADI_TP",
                                                                     "N_USOGO_7",
                                                                     "KOMIS",
                                                                     "KOMIS_SPR",
                                                                     "MICOVV",
                                                                     "IMP_KPK",
                                                                     "MY_SEPARAT",
                                                                     "DOD_19_KEKV",
                                                                     "KOD_OBL",
                                                                     "KOD_DPI",
                                                                     "KOPFG",
                                                                     "PRAVO",
                                                                     "KPKSUM",
                                                                     "ZVIT_PERIOD",
                                                                     "PROV_KAZN",
                                                                     "VALUTA",
                                                                     "KOD_KATEG"};

// Position of a setting global by name (trimmed, any letter case), or nullopt.
std::optional<std::size_t> settingGlobalIndex(std::string_view name);

struct AppState {
    // Folders.
    std::filesystem::path DB_R_PATH;     // the current organisation's data folder
    std::filesystem::path MAIN_DB_PATH;  // the installation's root data folder
    std::filesystem::path PROJ_PATH;     // the program folder
    std::filesystem::path DB_SYS_PATH;   // the system database's folder: MAIN_DB_PATH / "data_sys"
    std::filesystem::path PATH_MAIN_DB;  // folder of the shared row books of the annual forms
    std::filesystem::path lcfileini;     // vuz.ini of the start folder

    // Organisations.
    std::string CURRENT_ORG;
    std::string THIS_ORG;
    int P_CHILD_NUM = 0;
    bool MENU_ACCES = true;

    // Part switches of section Call.
    bool gZar = false;
    bool gNal = false;
    bool gOtr = false;
    bool gEn = false;
    bool gOsn = false;

    // The current organisation's card.
    std::string gnapos, gcodnalog, grs, gbank, gadres, gtelef, gmfo, gpostcode, gtown;

    // Organisation search of the login window.
    bool glfind = false;
    bool gfindstop = false;
    std::string gcfindstr, gcpoisk;

    // Globals set by menu bars for the windows they open.
    std::optional<int> qvartal;
    int _dk = 0;

    // The 54 setting globals, by position in kSettingGlobals.
    std::array<SettingValue, kSettingGlobals.size()> settings{};

    const SettingValue& setting(std::string_view name) const;
    void setSetting(std::string_view name, SettingValue value);
    // Typed reads: a missing or differently typed value reads as "", 0 or the empty date.
    std::string settingText(std::string_view name) const;
    db::Decimal settingNumber(std::string_view name) const;
    text::Date settingDate(std::string_view name) const;
};

// The one state object of the process.
AppState& appState();

}  // namespace pelt::shell

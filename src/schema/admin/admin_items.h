#pragma once
// The items of the administrator window root: their captions and action codes in list order, and the
// dispatch of an item to its operation. Operations kept by other folders come in through
// AdminOperations; an item whose operation is missing or cannot run here is shown disabled with why.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schema/imports/import_context.h"

namespace pelt::schema::admin {

enum class AdminAction {
    UPDATE_STRU,
    UPDATE_SYS_STRU,
    UPDATE_OTR_STRU,
    UPDATE_SETTINGS,
    MAKE_SETTINGS_TEMPLATE,
    X_INTERVAL,
    R_SETUP,
    SYNC_ZACHTO_AND_REP,
    IMPORT_OLD_KOSHTO,
    DO_MAKE_KPK,
    MAKE_ZACHTO,
    MAKE_ISERR,
    MAKE_X,
    MAKE_BAL,
    MAKE_F2_SPR,
    VALIDATE_DATABASE,
    MAKE_2M_SPR,
    MAKE_1M_SPR,
    MAKE_G5_SPR,
    MAKE_5G_SPR,
    MAKE_6G_SPR,
    MAKE_F3,
    MAKE_F4,
    MAKE_ZAP,
    FRM_FLD_PROP,
    SVAZI,
    MAKE_RAZ1,
    MAKE_CH1,
    MAKE_ZAR,
    REST_SYS_DB,
    VALID_DB,
    MAKE_PEN,
    MAKE_OTR_CONNECT,
    do_make_factory,
    ZAKR_GOD,
};

using Operation = std::function<void()>;
// A structure repair; `silent` is the unattended run, which ends the program.
using StructureOperation = std::function<void(bool silent)>;

struct AdminOperations {
    StructureOperation updatestru;
    Operation updatesysstru;
    StructureOperation updateotrstru;
    Operation _zakr_god;
    Operation xinterval;          // corr_for_x
    Operation rsetup;             // check_for_correspond
    Operation synczachtoandrep;   // sync_vuz_zachto
    Operation import_old_koshto;  // the estimate export and import window
    Operation do_make_zap;        // f_zap
    Operation do_frm_fld_prop;    // sys_frm
    Operation do_svazi;           // sys_svaz
    Operation make_otr_connect;   // check_for_otr
    Operation closeWindows;       // releases every other window before the databases are taken
    Operation quit;               // ends the program after the restoration
    // Shows the wait message of a long run.
    std::function<void(std::string_view)> progress;
};

enum class Via {
    Operation,  // a window or a step of another folder, from AdminOperations
    Structure,  // a structure repair from AdminOperations, run interactively
    Import,     // the template import whose item text is the caption
    Builtin,    // a function of the schema libraries
};

struct AdminRun;

struct AdminItem {
    int number;
    std::string_view caption;
    AdminAction code;
    Via via;
    Operation AdminOperations::*operation = nullptr;
    StructureOperation AdminOperations::*structure = nullptr;
    void (*builtin)(const AdminRun&) = nullptr;
    std::optional<std::string> (*unavailable)() = nullptr;  // why the item cannot run with this program
};

struct AdminRun {
    const AdminOperations& ops;
    const imports::ImportContext& ctx;
};

// The 35 items in list order.
const std::vector<AdminItem>& adminItems();
const AdminItem* findAdminItem(AdminAction code);

// Why the item cannot run (its operation is not supplied, or its template table is not declared yet);
// nullopt when it can.
std::optional<std::string> itemUnavailable(const AdminItem& item, const AdminRun& run);

// Runs the item's operation; an unavailable item shows its reason instead and gives false, and so does
// an operation that fails (its error is shown).
bool runAdminItem(const AdminItem& item, const AdminRun& run);

// The unattended run: DB_R_PATH becomes `folder`, then the branch or the report structure repair runs
// silently. Without the repair operation it says so and gives false.
bool runUnattended(const std::filesystem::path& folder, bool branch, const AdminOperations& ops);

}  // namespace pelt::schema::admin

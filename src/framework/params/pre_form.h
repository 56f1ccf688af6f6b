#pragma once
// The report parameter dialog's state and its two actions: set-up from the menu's arguments, and OK,
// which checks the choices and names the report window to open.
#include <optional>
#include <string>

#include "framework/params/list_entry.h"
#include "framework/params/org_settings.h"
#include "framework/params/pre_args.h"
#include "framework/params/report_opening.h"
#include "framework/params/report_period.h"

namespace pelt::db {
class Table;
}

namespace pelt::framework::params {

struct PreForm {
    PreArgs args = {};
    OrgSettings settings = {};

    std::string kpkLabel = "КПК:";
    ListEntries kpkList = {};
    std::string kpk = {};  // chosen code as text; empty: none
    bool kpkEnabled = true;

    std::string dateText = {};  // dd/mm/yyyy

    ListEntries typeList = {};
    std::string type = {};  // chosen uid as text; empty: none

    int budgetKind = 0;
    PeriodKind period = PeriodKind::Month;
    bool periodVisible = false;
    bool recipients = false;
    bool recipientsVisible = false;
    // Material options shown: 0 none, 3 without "Валюта", 4 with it.
    int materialOptions = 0;
    int material = 1;
};

enum class PreOkFailure { None, NoKpk, NoType, NoDate, BadDate, DateOutsidePeriod };

struct PreOkResult {
    std::optional<ReportOpening> opening = {};
    PreOkFailure failure = PreOkFailure::None;
};

// Checks the choices in the dialog's order; each failure shows its message and opens nothing.
PreOkResult preOk(const PreForm& form);

struct PreSetUp {
    PreForm form = {};
    // The OK performed during set-up when the caller asked for it.
    std::optional<PreOkResult> immediate = {};
};

// `kpk` and `adiTp` are the current organisation's books.
PreSetUp preSetUp(const PreArgs& args, const OrgSettings& settings, const db::Table& kpk,
                  const db::Table& adiTp);

}  // namespace pelt::framework::params

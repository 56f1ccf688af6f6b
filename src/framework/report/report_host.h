#pragma once
// The tables of the current organisation that one open report window works on, and the lifecycle of
// the computed reports (all programmes, the sum over report types) that is no window's business.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/report/report_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "shell/core/app_state.h"
#include "shell/menu/menu_value.h"

namespace pelt::framework::report {

// A report that cannot be opened; what() is the message for the user.
class ReportOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReportPlaces {
    std::filesystem::path reportDb;  // the current organisation's report database
    std::filesystem::path systemDb;  // the installation's system database
    std::filesystem::path vuzIni;    // vuz.ini of the start folder
    std::string currentOrg;          // CURRENT_ORG
};

// The report's identity from the seven values the parameter dialog hands over: date (dd/mm/yyyy), KPK,
// report type, budget kind, period kind, recipients flag, material kind; nullopt when a value is
// missing or of the wrong kind. A missing material kind counts as 1.
std::optional<ReportIdentity> openingIdentity(const shell::menu::FormValues& values);

// The places and the settings of the organisation the application has open.
ReportPlaces currentPlaces(const shell::AppState& state);
ReportEnv currentEnv(const shell::AppState& state);

class ReportHost {
public:
    // Opens both databases, the report table `decl`, zachto and adi_tp (required), koshto and the
    // system tables vuz_info, corr_for_x and settings when present; throws ReportOpenError when a
    // database or a required table is missing.
    ReportHost(const db::TableDecl& decl, ReportPlaces places);
    // The same for the report table `table` as the database stores it.
    ReportHost(std::string_view table, ReportPlaces places);
    ReportHost(const ReportHost&) = delete;
    ReportHost& operator=(const ReportHost&) = delete;

    // The tables a report form works on.
    ReportTables tables();
    const db::Table& reportTypes() const { return *adiTp_; }
    const ReportPlaces& places() const { return places_; }
    db::Container& reports() { return *reportDb_; }
    db::Container& system() { return *systemDb_; }
    // The organisations' settings; null when the system database has none.
    const db::Table* settings() const { return settings_.get(); }

    // A setting of the current organisation, trimmed; of several rows the last counts; empty without one.
    std::string currentSetting(std::string_view name) const;
    // The setting reads as the number 1.
    bool settingIsOne(std::string_view name) const;

private:
    explicit ReportHost(ReportPlaces places);
    void openBooks();

    ReportPlaces places_;
    std::unique_ptr<db::Container> reportDb_, systemDb_;
    std::unique_ptr<db::Table> report_, zachto_, adiTp_, koshto_, vuzInfo_, corrForX_, settings_;
};

// Computed reports on opening: the all-programmes report (KPK -1) and the sum over report types
// (type 3) get the whole row list and their totals.
void makeComputedRows(ReportForm& form);
// The last closing step: the rows of a computed report leave the organisation's table.
void removeComputedRows(ReportForm& form);

}  // namespace pelt::framework::report

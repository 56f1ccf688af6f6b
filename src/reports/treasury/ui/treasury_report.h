#pragma once
// One open treasury report: the tables of the current organisation that its window works on, the
// form over them, and the steps of opening and closing that are no window's business.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/report/report_form_decl.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_form.h"
#include "shell/core/app_state.h"

namespace pelt::reports::treasury {

// A report that cannot be opened; what() is the message for the user.
class TreasuryOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TreasuryPlaces {
    std::filesystem::path reportDb;  // the current organisation's report database
    std::filesystem::path systemDb;  // the installation's system database
    std::filesystem::path vuzIni;    // vuz.ini of the start folder
    std::string currentOrg;          // CURRENT_ORG
};

// The places and the settings of the organisation the application has open.
TreasuryPlaces currentPlaces(const shell::AppState& state);
framework::report::ReportEnv currentEnv(const shell::AppState& state);

class TreasuryReport {
public:
    // Opens the tables and the form for the report; throws TreasuryOpenError when a database or a
    // table is missing.
    TreasuryReport(TreasuryKind kind, const framework::report::ReportIdentity& id,
                   framework::report::ReportEnv env, TreasuryPlaces places);
    TreasuryReport(const TreasuryReport&) = delete;
    TreasuryReport& operator=(const TreasuryReport&) = delete;

    TreasuryForm& form() { return *form_; }
    const TreasuryPlaces& places() const { return places_; }
    db::Container& reports() { return *reportDb_; }
    db::Container& system() { return *systemDb_; }
    // The organisations' settings; null when the system database has none.
    const db::Table* settings() const { return settings_.get(); }

    // The form's set-up and the computed reports: the all-KPK report and the sum over report types
    // get their row list and their totals; Form 4-1 reads its currency option.
    void open();
    // The last closing step: the rows of a computed report leave the organisation's table.
    void finishClosing();

    // ZAM_K of the current organisation is 1 (of several rows the last counts).
    bool replacesKekv() const;
    // KPKSUM of the current organisation is the number 1.
    bool groupsKpk() const;
    // A setting of the current organisation, trimmed; of several rows the last counts; empty without one.
    std::string currentSetting(std::string_view name) const;
    // The setting reads as the number 1.
    bool settingIsOne(std::string_view name) const;

private:
    TreasuryPlaces places_;
    std::unique_ptr<db::Container> reportDb_, systemDb_;
    std::unique_ptr<db::Table> report_, zachto_, adiTp_, koshto_, vuzInfo_, corrForX_, settings_;
    std::unique_ptr<TreasuryForm> form_;
};

}  // namespace pelt::reports::treasury

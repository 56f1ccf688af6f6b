#pragma once
// One open treasury report: the tables of the current organisation that its window works on, the
// form over them, and the steps of opening and closing that are no window's business.
#include <memory>
#include <string>
#include <string_view>

#include "framework/report/report_form_decl.h"
#include "framework/report/report_host.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/treasury/treasury_form.h"
#include "shell/core/app_state.h"

namespace pelt::reports::treasury {

using TreasuryOpenError = framework::report::ReportOpenError;
using TreasuryPlaces = framework::report::ReportPlaces;
using framework::report::currentEnv;
using framework::report::currentPlaces;

class TreasuryReport {
public:
    // Opens the tables and the form for the report; throws TreasuryOpenError when a database or a
    // table is missing.
    TreasuryReport(const TreasuryLayout& layout, const framework::report::ReportIdentity& id,
                   framework::report::ReportEnv env, TreasuryPlaces places);
    TreasuryReport(const TreasuryReport&) = delete;
    TreasuryReport& operator=(const TreasuryReport&) = delete;

    TreasuryForm& form() { return *form_; }
    const TreasuryPlaces& places() const { return host_.places(); }
    db::Container& reports() { return host_.reports(); }
    db::Container& system() { return host_.system(); }
    // The organisations' settings; null when the system database has none.
    const db::Table* settings() const { return host_.settings(); }

    // The form's set-up and the computed reports: the all-KPK report and the sum over report types
    // get their row list and their totals; a form with the currency option reads it.
    void open();
    // The last closing step: the rows of a computed report leave the organisation's table.
    void finishClosing() { framework::report::removeComputedRows(*form_); }

    // ZAM_K of the current organisation is 1 (of several rows the last counts).
    bool replacesKekv() const;
    // KPKSUM of the current organisation is the number 1.
    bool groupsKpk() const;
    // A setting of the current organisation, trimmed; of several rows the last counts; empty without one.
    std::string currentSetting(std::string_view name) const { return host_.currentSetting(name); }

private:
    framework::report::ReportHost host_;
    std::unique_ptr<TreasuryForm> form_;
};

}  // namespace pelt::reports::treasury

#pragma once
// One open execution report: the report form over the period's rows of inf_kekv, declared on the
// framework's report form without row book, KPK, type, cross marks or consolidation, and the tables and
// settings of the current organisation it works with.
#include <memory>

#include "framework/report/declared_form.h"
#include "framework/report/form_declaration.h"
#include "framework/report/report_host.h"
#include "reports/payroll/execution/inf_kekv.h"
#include "reports/payroll/execution/inf_print.h"

namespace pelt::reports::payroll::execution {

// The grid columns with the report's own column numbers (the KFK column has none), the amount cells that
// rounding and division take.
const framework::report::FormDeclaration& infKekvDeclaration();

class InfKekvForm : public framework::report::DeclaredReportForm {
public:
    InfKekvForm(framework::report::ReportTables tables, InfPeriod period);

    const InfPeriod& period() const { return period_; }
    // The option "Касові 2120 =Фактичним"; "Ні" at every opening.
    bool cashAsActual = false;

    void DoSum() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    // The base labels of KPK, KEKV code and row stay empty.
    framework::report::InfoLabels refreshinfo(const db::Record*,
                                              const framework::report::InfoLabels&) const override {
        return {};
    }

private:
    InfPeriod period_;
};

class InfReport {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    InfReport(const InfPeriod& period, framework::report::ReportPlaces places);
    InfReport(const InfReport&) = delete;
    InfReport& operator=(const InfReport&) = delete;

    InfKekvForm& form() { return *form_; }
    framework::report::ReportHost& host() { return host_; }
    // The organisation's BUH, BOSS, BOSS_NAME and BUH_NAME.
    InfSignatures signatures() const;

private:
    framework::report::ReportHost host_;
    std::unique_ptr<InfKekvForm> form_;
};

}  // namespace pelt::reports::payroll::execution

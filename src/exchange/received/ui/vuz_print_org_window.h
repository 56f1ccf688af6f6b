/*
 * Declares the window and the bundle of databases, folders and organisation codes it works from;
 * the window keeps both the bundle and the preview callback, since ok() needs them on each press.
 */
#pragma once
// vuz_print_org "Друк звітів": which direct subordinates have a chosen report for a date, printed by
// programme.
#include <functional>
#include <memory>

#include "exchange/received/received_reports.h"
#include "framework/base/ui/vq_form.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace pelt::exchange::received::ui {

struct PrintOrgSetup {
    // Owned here, which makes the setup move-only; the window takes it over by value.
    std::unique_ptr<db::Container> system;
    std::filesystem::path dataRoot, headReportDb;
    std::string thisOrg, currentOrg;
    text::Date workingDate;
};

class VuzPrintOrgWindow : public framework::vqform {
    Q_OBJECT
public:
    VuzPrintOrgWindow(PrintOrgSetup setup, std::function<void(const print::PrintJob&)> preview,
                      QWidget* parent = nullptr);
    QComboBox* reportBox() const { return report_; }
    QLineEdit* dateBox() const { return date_; }
    void ok();

private:
    PrintOrgSetup setup_;
    std::function<void(const print::PrintJob&)> preview_;
    // Same order as the report box, whose index selects from it.
    std::vector<ReportChoice> reports_;
    QComboBox* report_;
    QLineEdit* date_;
    QButtonGroup* kind_;
};

}  // namespace pelt::exchange::received::ui

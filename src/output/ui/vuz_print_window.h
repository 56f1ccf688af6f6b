#pragma once
// vuz_print "Друк звітів": prints the stored reports of the current organisation for a date and period
// kind, one chosen report or the whole catalogue, each in its layout's preview.
#include <functional>
#include <memory>

#include "framework/base/ui/vq_form.h"
#include "output/batch_print.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelt::output::ui {

struct VuzPrintSetup {
    std::unique_ptr<db::Container> system;
    std::filesystem::path reportDb;  // the current organisation's report database
    const schema::ReportSchema* schema = nullptr;
    std::function<const framework::report::FormDeclaration*(std::string_view table)> declarationOf;
    framework::report::AmountStyle amounts;
    print::PrintRequisites requisites;
    text::Date workingDate;
    // The signature-page question: the rows to carry, 0 for none.
    std::function<int(QWidget*)> askCarry;
    // Shows a text in the status line until the next one.
    std::function<void(const std::string&)> status;
};

class VuzPrintWindow : public framework::vqform {
    Q_OBJECT
public:
    VuzPrintWindow(VuzPrintSetup setup, std::function<void(const print::PrintJob&)> preview,
                   QWidget* parent = nullptr);
    QComboBox* reportBox() const { return report_; }
    QLineEdit* dateBox() const { return date_; }
    QButtonGroup* kindGroup() const { return kind_; }
    QPushButton* okButton() const { return ok_; }

private:
    // Runs the batch; the window stays open.
    void ok();

    VuzPrintSetup setup_;
    std::function<void(const print::PrintJob&)> preview_;
    std::vector<CatalogueEntry> reports_;
    QComboBox* report_;
    QLineEdit* date_;
    QButtonGroup* kind_;
    QPushButton* ok_;
};

}  // namespace pelt::output::ui

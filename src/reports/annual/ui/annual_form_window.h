#pragma once
// The window of an annual one-table form: the report frame with the book's formulas on its insert
// button, last year's closing on its spare button and the treasury file on the toolbar.
#include <QLineEdit>
#include <memory>

#include "framework/report/ui/report_form_window.h"
#include "reports/annual/annual_form.h"
#include "reports/annual/ui/annual_two_part_window.h"

namespace pelt::reports::annual::ui {

class AnnualFormWindow : public framework::report::ui::ReportFormWindow {
    Q_OBJECT
public:
    AnnualFormWindow(std::unique_ptr<AnnualFormSession> session, const AnnualFormDecl& decl,
                     const AnnualWiring& wiring, QWidget* parent = nullptr);

    AnnualFormSession& session() { return *session_; }
    void do_send_to_k() override;
    // The box "Назва фонду" of a form that prints it; null elsewhere.
    QLineEdit* fundName() const { return fundName_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<AnnualFormSession> session_;
    AnnualWiring wiring_;
    QLineEdit* fundName_ = nullptr;
    bool closing_ = false;
};

// The window over the report `id`, its book read under PATH_MAIN_DB; nullptr, after the message, when
// the tables cannot be opened.
QWidget* openAnnualForm(const AnnualFormDecl& decl, const framework::report::ReportIdentity& id,
                        const AnnualWiring& wiring, QWidget* parent);

}  // namespace pelt::reports::annual::ui

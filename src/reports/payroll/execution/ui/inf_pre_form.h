#pragma once
// The way into the execution report: the periods the organisation has reports for, a new or an existing
// period opened, a whole period deleted. The list is built anew whenever the window becomes active.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/payroll/execution/inf_kekv.h"

namespace pelt::reports::payroll::execution::ui {

class InfPreForm : public framework::vqform {
    Q_OBJECT

public:
    // `open` opens the report window of a period.
    InfPreForm(std::shared_ptr<db::Container> reports, std::function<void(const InfPeriod&)> open,
               QWidget* parent = nullptr);

    QLineEdit* txtStart = nullptr;
    QLineEdit* txtEnd = nullptr;
    QPushButton* cmdCreate = nullptr;
    QListWidget* lstPeriods = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDel = nullptr;

    void buildList();

protected:
    bool event(QEvent* event) override;

private:
    void create();
    void edit();
    void remove();
    std::optional<InfPeriod> chosen() const;

    std::shared_ptr<db::Container> reports_;
    db::Table table_;
    std::function<void(const InfPeriod&)> open_;
};

}  // namespace pelt::reports::payroll::execution::ui

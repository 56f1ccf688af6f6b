#pragma once
// energo_pre_form: the reports of one month of one layout, listed by date and KPK; a report created
// for a date and KPK, opened from the list or deleted from it.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <memory>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "reports/energy/energy_period.h"

namespace pelt::reports::energy::ui {

class EnergyLauncher : public framework::vqform {
    Q_OBJECT

public:
    // Opens the report window `window` for a date and a KPK text.
    using Open = std::function<void(const std::string& window, text::Date date, const std::string& kpk)>;

    // DbError when the database lacks the layout's table or the kpk book.
    EnergyLauncher(std::shared_ptr<db::Container> reports, std::string window, std::string caption,
                   std::string table, Period period, Open open, QWidget* parent = nullptr);

    QLineEdit& dateBox() { return *date_; }
    QComboBox& kpkList() { return *kpk_; }
    QListWidget& reportList() { return *list_; }
    void rebuild();
    void snapDate();
    void create();
    void edit();
    void remove();

protected:
    bool event(QEvent* event) override;

private:
    std::shared_ptr<db::Container> reports_;
    std::string window_, table_;
    Period period_;
    Open open_;
    QLineEdit* date_ = nullptr;
    QComboBox* kpk_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace pelt::reports::energy::ui

#pragma once
// The launcher of a branch report: "Создание нового" with the date box and "Создать"; "Редактирование
// существующего" with the dates of the report (newest first), "Редактировать" (or a double click),
// "Обновить" and the delete button. It opens the report window of a date through the opener it is given
// and reads the dates again whenever it becomes active.
#include <functional>
#include <memory>

#include "framework/base/ui/dated_list.h"
#include "framework/base/ui/vq_form.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch::ui {

using ReportOpener = std::function<void(text::Date)>;

class OtrPreForm : public framework::vqform {
    Q_OBJECT

public:
    OtrPreForm(std::shared_ptr<db::Container> branch, BranchReport report, const std::string& caption,
               text::Date today, ReportOpener opener, QWidget* parent = nullptr);
    ~OtrPreForm() override;

    const framework::DatedListControls& controls() const { return controls_; }

    void createReport();
    void editReport();
    void deleteDate();
    void requery();

protected:
    bool event(QEvent* event) override;

private:
    std::optional<text::Date> chosenDate() const;

    std::shared_ptr<db::Container> branch_;
    ReportDates dates_;
    ReportOpener opener_;
    framework::DatedListControls controls_;
};

}  // namespace pelt::reports::branch::ui

#pragma once
// The window set of the personal-income-tax declarations: the list (group, "С", "по"), the card's two
// pages (the head with its marks; the rows grid with the rest of the head). The list window is the set's
// face: closing it ends the set.
#include <QPointer>
#include <QSpinBox>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form_set.h"
#include "framework/record_set/ui/settings_window.h"
#include "platform/db/container.h"
#include "reports/tax/ndsf.h"
#include "reports/tax/ui/period_list_window.h"
#include "reports/tax/ui/tax_pages.h"

namespace pelt::reports::tax::ui {

using NdsfListWindow = PeriodListWindow;

class NdsfWindows : public framework::vqformset {
    Q_OBJECT
public:
    // db::DbError when the report database lacks the declaration's tables.
    NdsfWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks, IncomeTaxOrg globals);
    ~NdsfWindows() override;
    // The set of a list window, or null.
    static NdsfWindows* of(const QWidget* listWindow);

    NdsfListWindow* listWindow() const { return list_; }
    HeadPage* page1() const { return page1_; }
    HeadPage* page2() const { return page2_; }
    framework::RowGridModel& rowsModel() { return *model_; }
    std::optional<std::int64_t> current() const { return current_; }

    void takeHeader();
    void total();
    void print();
    void writeXml();
    void showOnly(QWidget* page);
    // The import's settings window over the card, and the import it runs into the current declaration.
    framework::record_set::SettingsWindow* importWindow() const { return import_; }
    void showImport();
    void importFromPayroll();

private:
    void buildPages();
    void place(QWidget* window);
    void setCurrent(std::optional<std::int64_t> recno);
    std::string currentKey() const;
    IncomeTaxOrg org() const;
    void end();

    std::shared_ptr<db::Container> reports_;
    TaxHooks hooks_;
    IncomeTaxOrg globals_;
    db::Table heads_, rows_, book_, nal_;
    NdsfListWindow* list_ = nullptr;
    QPointer<framework::record_set::SettingsWindow> import_;
    QPointer<HeadPage> page1_, page2_;
    std::unique_ptr<framework::RowGridModel> model_;
    framework::vqgrid* grid_ = nullptr;
    std::vector<QWidget*> placed_;
    std::optional<std::int64_t> current_;
};

}  // namespace pelt::reports::tax::ui

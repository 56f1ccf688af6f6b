#pragma once
// The window set of the sick-leave benefit applications: the list ("С", "по"), the part-1 window (the
// header boxes and the grid of the kinds of material security) and the part-2 window (one row per
// person and period). The list window is the set's face: closing it ends the set.
#include <QPointer>
#include <functional>
#include <memory>

#include "framework/base/ui/vq_form_set.h"
#include "framework/record_set/ui/settings_window.h"
#include "platform/db/container.h"
#include "reports/tax/bol.h"
#include "reports/tax/bol_print.h"
#include "reports/tax/ui/period_list_window.h"
#include "reports/tax/ui/tax_pages.h"

namespace pelt::reports::tax::ui {

// What the set takes from the running program beside the hooks.
struct BenefitHooks {
    BenefitOrg org;                                            // the globals of the header
    BenefitPrintSettings print;                                // the globals of the prints
    std::filesystem::path sabFolder;                           // PROJ_PATH/SAB
    std::function<void(const std::filesystem::path&)> runRep;  // the report generator, flags 1
    std::function<int()> signatureRows;                        // set_sn_for_rep's question
};

class BolWindows : public framework::vqformset {
    Q_OBJECT
public:
    // db::DbError when the report database lacks the application's tables.
    BolWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks, BenefitHooks benefit);
    ~BolWindows() override;
    static BolWindows* of(const QWidget* listWindow);

    PeriodListWindow* listWindow() const { return list_; }
    HeadPage* part1() const { return part1_; }
    SectionPage* part2() const { return part2_; }
    framework::RowGridModel& part1Model() { return *model_; }
    std::optional<std::int64_t> current() const { return current_; }

    void takeHeader();
    void total();
    void addRow();
    void deleteRow();
    void print();
    void word();
    void excel();
    void showOnly(QWidget* page);
    // The import's window, and the import it runs into the current application.
    framework::record_set::SettingsWindow* importWindow() const { return import_; }
    void showImport();
    void importFromPayroll();

private:
    void buildPages();
    BenefitTables tables() { return {heads_, part1Rows_, part2Rows_, book_}; }
    bool remove(const std::string& key);
    void setCurrent(std::optional<std::int64_t> recno);
    std::string currentKey() const;
    void redrawPart2();
    void runTemplates(const BenefitTemplates& templates);
    BenefitPrintSettings printSettings() const;
    void end();

    std::shared_ptr<db::Container> reports_;
    TaxHooks hooks_;
    BenefitHooks benefit_;
    db::Table heads_, part1Rows_, part2Rows_, book_;
    PeriodListWindow* list_ = nullptr;
    QPointer<HeadPage> part1_;
    QPointer<SectionPage> part2_;
    QPointer<framework::record_set::SettingsWindow> import_;
    std::unique_ptr<framework::RowGridModel> model_;
    framework::vqgrid* grid_ = nullptr;
    PageShow pages_;
    std::optional<std::int64_t> current_;
};

}  // namespace pelt::reports::tax::ui

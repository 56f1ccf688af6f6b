#pragma once
// "Плановий кошторис на рік" (form k): the estimate of one report type, report and year in a grid
// that edits koshto in place, with the new-row, deletion and annual-total buttons and the prints.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/form_dialogs/dialog_values.h"
#include "framework/base/ui/vq_form.h"
#include "reports/estimate/estimate_books.h"
#include "reports/estimate/estimate_editor.h"
#include "shell/menu/toolbar_switches.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace pelt::shell::menu {
class ToolbarController;
}

namespace pelt::reports::estimate::ui {

class EstimateGridModel;

// The fund picker: "fund#budget#flag#year#", empty when closed.
using KaznaPicker = std::function<std::string(const std::vector<exchange::form_dialogs::FundRow>&,
                                              const std::vector<exchange::form_dialogs::BudgetRow>&)>;

class EstimateWindow : public framework::vqform {
    Q_OBJECT
public:
    // `argument` is "type!report!year" as vuz_type_select hands it over.
    EstimateWindow(std::unique_ptr<EstimateBooks> books, std::string_view argument,
                   QWidget* parent = nullptr);
    ~EstimateWindow() override;

    EstimateEditor& editor() { return editor_; }
    EstimateBooks& books() const { return *books_; }
    QTableView* grid() const { return grid_; }
    EstimateGridModel* model() const { return model_; }
    QComboBox* typeList() const { return types_; }
    QComboBox* reportList() const { return reports_; }
    QSpinBox* yearSpinner() const { return year_; }
    QLabel* infoLabel() const { return info_; }
    QPushButton* button(const QString& name) const;
    // The estimate row of the grid's current row; nullptr when there is none.
    const db::Record* currentRow() const;
    // Whether the subordinates are added into the estimate (the toolbar's add or subtract).
    bool l_uorg_sum() const { return uorgSum_; }

    void addRow();
    void toggleMark();
    void deleteAll();
    void annualTotal(AnnualSum sum);
    // Switches the editor to hiding the rows marked deleted for the rest of its life.
    void hideDeleted();
    // "K": the estimate of the picked fund, budget and year from the treasury client's files; the grid
    // then shows every estimate's rows.
    void importFromKazna();
    void setKaznaPicker(KaznaPicker picker) { picker_ = std::move(picker); }

    // The shared toolbars the window sets (its own switches while none are given).
    void setToolbars(shell::menu::ToolbarController* toolbars);
    shell::menu::ToolbarSwitches& switches();

    // Adds (op 0) or subtracts the direct subordinates' estimates; the toolbar then offers the other.
    void do_sum_uorg(int op) override;
    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;

protected:
    void showFoundRow(const framework::SearchStop& stop) override;
    void filterChanged() override;

private:
    void set_filter();
    void refreshinfo();
    void showRecord(std::optional<std::int64_t> recno, int column);

    std::unique_ptr<EstimateBooks> books_;
    EstimateEditor editor_;
    QComboBox* types_;
    QComboBox* reports_;
    QSpinBox* year_;
    QLabel* info_;
    QTableView* grid_;
    EstimateGridModel* model_;
    bool uorgSum_ = false;
    KaznaPicker picker_;
    shell::menu::ToolbarController* bars_ = nullptr;
    shell::menu::ToolbarSwitches ownSwitches_;
};

}  // namespace pelt::reports::estimate::ui

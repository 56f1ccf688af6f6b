#pragma once
// The window of an annex 20 note: the three heading boxes, the grid of its accounts, "Звіт",
// "Додати одну" and the delete-one and delete-all buttons.
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>

#include "framework/base/ui/row_grid_model.h"
#include "framework/report/ui/report_window_shell.h"
#include "reports/annexes/annex20_note.h"

class QLineEdit;

namespace pelt::reports::annexes::ui {

class Annex20NoteWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    // `preview` shows the rendered print.
    Annex20NoteWindow(std::unique_ptr<db::Container> reports, std::unique_ptr<Annex20Note> note,
                      print::PrintRequisites requisites, std::function<void(const std::string&)> preview,
                      QWidget* parent = nullptr);
    ~Annex20NoteWindow() override;

    Annex20Note& note() { return *note_; }
    // The boxes bound to p1, p3 and p2, in the order they stand.
    QLineEdit* headingBox(int index) const { return headings_.at(static_cast<std::size_t>(index)); }
    QTableView& grid() const { return *grid_; }
    framework::RowGridModel& model() const { return *model_; }

    void addAccount();
    void deleteAccount();
    void deleteAll();
    void printNote();

private:
    void addCommands();

    std::unique_ptr<db::Container> reports_;
    std::unique_ptr<Annex20Note> note_;
    print::PrintRequisites requisites_;
    std::function<void(const std::string&)> preview_;
    std::array<QLineEdit*, 3> headings_{};
    QTableView* grid_;
    framework::RowGridModel* model_;
};

}  // namespace pelt::reports::annexes::ui

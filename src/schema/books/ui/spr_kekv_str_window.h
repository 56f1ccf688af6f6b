#pragma once
// The KEKV row book window spr_kekv_str: the filter box of reports, the grid over zachto with one
// column per report, the info line of the current line and the new and delete buttons.
#include "framework/base/ui/vq_form.h"
#include "schema/books/kekv_row_book.h"
#include "schema/books/ui/book_database.h"
#include "schema/books/ui/book_grid_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace pelt::schema::books::ui {

class SprKekvStrWindow : public framework::vqform {
    Q_OBJECT
public:
    SprKekvStrWindow(OpenedBooks books, QWidget* parent = nullptr);

    KekvRowBook& book() { return book_; }
    QComboBox* cboVuz() const { return cboVuz_; }
    QTableView* grd() const { return grd_; }
    BookGridModel* model() const { return model_; }
    QLabel* lblCode() const { return lblCode_; }
    QLabel* lblName() const { return lblName_; }
    QPushButton* cmdNew() const { return cmdNew_; }
    QPushButton* cmdDel() const { return cmdDel_; }

    void RefreshInfo();
    void do_filter() override;
    void do_clear_filter() override;
    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;

protected:
    void showFoundRow(const framework::SearchStop& stop) override;

private:
    void showRow(std::optional<std::int64_t> recno);
    void newLine();
    void toggleMark();
    void switchToolbar(shell::menu::ToolbarSwitches& switches, bool enabled);

    OpenedBooks books_;
    KekvRowBook book_;
    QComboBox* cboVuz_;
    QTableView* grd_;
    BookGridModel* model_;
    QLabel* lblCode_;
    QLabel* lblName_;
    QPushButton* cmdNew_;
    QPushButton* cmdDel_;
};

// spr_kekv_str on the current organisation's databases; null when they cannot be opened.
framework::vqform* openSprKekvStr(QWidget* parent = nullptr);

}  // namespace pelt::schema::books::ui

#pragma once
// The cross-mark intervals window corr_for_x: the list page with its grid and buttons, and the record
// page that adds or changes one interval.
#include "framework/base/ui/vq_form.h"
#include "schema/books/cross_intervals.h"
#include "schema/books/ui/book_database.h"
#include "schema/books/ui/book_grid_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelt::schema::books::ui {

class CorrForXWindow : public framework::vqform {
    Q_OBJECT
public:
    CorrForXWindow(OpenedBooks books, QWidget* parent = nullptr);

    CrossIntervals& editor() { return editor_; }
    QTabWidget* pages() const { return pages_; }
    QTableView* grid() const { return grid_; }
    BookGridModel* model() const { return model_; }
    QComboBox* reportBox() const { return report_; }
    QLineEdit* fieldBox() const { return field_; }
    QLineEdit* firstBox() const { return first_; }
    QLineEdit* lastBox() const { return last_; }
    QComboBox* periodBox() const { return period_; }
    QLabel* captionLine() const { return caption_; }

    void showList();
    void showRecord(bool adding);
    void apply();
    void removeCurrent();

private:
    void fill(const IntervalDraft& draft);

    OpenedBooks books_;
    CrossIntervals editor_;
    QTabWidget* pages_;
    QTableView* grid_;
    BookGridModel* model_;
    QComboBox* report_;
    QLineEdit* field_;
    QLineEdit* first_;
    QLineEdit* last_;
    QComboBox* period_;
    QLabel* caption_;
};

// corr_for_x on the system database; null when it cannot be opened.
framework::vqform* openCorrForX(QWidget* parent = nullptr);

}  // namespace pelt::schema::books::ui

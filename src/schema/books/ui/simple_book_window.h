#pragma once
// The window of a small reference book: entry boxes with an add button above a grid that edits the
// table in place, and (where the book has one) a button that toggles the deletion mark.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/code_pickers.h"
#include "framework/base/ui/vq_form.h"
#include "schema/books/shared_books.h"
#include "schema/books/ui/book_database.h"
#include "schema/books/ui/book_grid_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pelt::schema::books::ui {

struct EntryBoxDecl {
    QString label;
    QString mask;  // input mask; empty for none
    int maxLength = 0;
};

struct SimpleBookDecl {
    QString objectName;
    QString caption;
    db::TableDecl (*table)();
    std::vector<EntryBoxDecl> boxes;
    std::vector<BookColumn> columns;
    // A column edited through a fixed picker (the report-type class); -1 for none.
    int pickerColumn = -1;
    const framework::PickerDecl& (*picker)() = nullptr;
    // Box index that gets the focus for EntryBox::Code and EntryBox::Name.
    int codeBox = 0;
    int nameBox = 1;
    bool deleteButton = true;
    bool showMarked = true;
    bool maximizable = true;
    bool searchable = false;
    QString legend = {};
    // The add button: box texts in box order, the window for dialogs it opens.
    std::function<AddResult(db::Table&, const std::vector<std::string>&, QWidget*)> add;
};

class SimpleBookWindow : public framework::vqform {
    Q_OBJECT
public:
    SimpleBookWindow(const SimpleBookDecl& decl, OpenedBooks books, QWidget* parent = nullptr);

    db::Table& table() const { return books_[0]; }
    QTableView* grid() const { return grid_; }
    BookGridModel* model() const { return model_; }
    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    const db::Record* currentRow() const;

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;

protected:
    void showFoundRow(const framework::SearchStop& stop) override;

private:
    void addRow();
    void toggleMark();
    void showRow(std::optional<std::int64_t> recno);

    const SimpleBookDecl& decl_;
    OpenedBooks books_;
    std::vector<QLineEdit*> boxes_;
    QTableView* grid_;
    BookGridModel* model_;
    QPushButton* add_;
    QPushButton* delete_ = nullptr;
};

// The four book windows, opened on the current organisation's report database; null (the user was
// told why) when the database or the table cannot be opened. The caller places the window.
framework::vqform* openAdiTp(QWidget* parent = nullptr);
framework::vqform* openPredTp(QWidget* parent = nullptr);
framework::vqform* openKpkSpr(QWidget* parent = nullptr);
framework::vqform* openNalSpr(QWidget* parent = nullptr);

}  // namespace pelt::schema::books::ui

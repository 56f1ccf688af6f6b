#pragma once
// A page of a dated document: its boxes in blocks under their section headings, each bound to one field
// of the current record and written when the box is left, and the page's buttons.
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/record_set/record_set.h"

namespace pelt::framework::record_set {

class PartWindow : public vqform {
    Q_OBJECT
public:
    // Page `index` of `count`. The first page has the import and rounding buttons. Of two pages each leads
    // to the other ("Далее >>", "<< Назад"); of more, every page has a button per page, its own disabled.
    // `minus` adds the minus button, `roundSome` the first page's second rounding button.
    struct Buttons {
        std::size_t index = 0;
        std::size_t count = 1;
        bool minus = false;
        bool roundSome = false;
    };
    PartWindow(const PartDecl& part, const db::TableDecl& table, Buttons buttons, QWidget* parent = nullptr);

    // Shows the record's values; a null record empties the boxes and disables them.
    void showRecord(RecordSet& set, std::optional<std::int64_t> recno);
    // The box of a name (a field's name unless the declaration names it otherwise), or null.
    vqtextbox* box(const std::string& name) const;
    // Hides the window and keeps it; true once the set ends.
    void setEnding() { ending_ = true; }

    vqcommandbutton* cmdRep = nullptr;
    vqcommandbutton* cmdClose = nullptr;
    vqcommandbutton* cmdNext = nullptr;
    vqcommandbutton* cmdBack = nullptr;
    vqcommandbutton* cmdSum = nullptr;
    vqcommandbutton* cmdImport = nullptr;     // on the first page only
    vqcommandbutton* cmdRound = nullptr;      // on the first page only
    vqcommandbutton* cmdRoundSome = nullptr;  // on the first page, when asked for
    vqcommandbutton* cmdMinus = nullptr;      // when asked for
    std::vector<vqcommandbutton*> pages;      // "1стр", "2стр", ... of a set of more than two pages

    // Shows or hides the boxes of a layout block with their captions and headings.
    void setBlockVisible(const std::string& block, bool visible);
    // Puts a further control under the boxes, or a further button beside the others.
    void addBelow(QWidget* widget);
    void addButton(QWidget* button);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void leave(const std::string& name);
    void display(vqtextbox& edit, const db::Record* record);

    const db::TableDecl& table_;
    std::map<std::string, vqtextbox*> boxes_;    // by name
    std::map<std::string, std::string> fields_;  // the field of each name
    std::map<std::string, std::vector<QWidget*>> blocks_;
    QVBoxLayout* outer_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    RecordSet* set_ = nullptr;
    std::optional<std::int64_t> recno_;
    bool ending_ = false;
};

// A styled label with its text.
template <class Label>
Label* labelOf(const QString& text, QWidget* parent) {
    auto* label = new Label(parent);
    label->setText(text);
    return label;
}

// The frame a window stands in (its sub-window in the main window's area, or itself) hidden or shown.
void hideWindow(QWidget& window);
// Runs a write of the report database; a write the database refuses (locked, read-only) is told in one
// message and gives false, nothing written.
bool written(const std::function<void()>& write);

// A close of a window the user can only hide hides it, until its set ends.
void keepOpen(QWidget& window, QCloseEvent& event, bool ending);

}  // namespace pelt::framework::record_set

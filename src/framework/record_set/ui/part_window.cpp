/*
 * Builds a page of labelled edit boxes from a declaration and ties each box to one field of the
 * current record. The constructor lays out the buttons and boxes and fills three maps: box by
 * name, field by name, and widgets by layout block. showRecord must run before anything can be
 * stored, since it sets the record set and number that leave writes to. Leaving a changed box
 * parses its text, writes the one cell, then reads the record back and redisplays each box of that
 * field. Closing hides the window until the set is ending.
 */
#include "framework/record_set/ui/part_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"
#include "platform/db/db_error.h"
#include "shell/core/messages.h"

namespace pelt::framework::record_set {
namespace {

// Amounts with the field's two decimals; -1 is a value like any other.
constexpr CellRule kFundCells{.fieldDecimals = true, .withTime = false, .trimText = true};

// A mask of nines with a point: a sign, at most so many digits before the point and after it.
QRegularExpression maskPattern(const std::string& mask) {
    // "99999999.99" gives 8 digits before the point and 2 after; "999" gives 3 and no point at
    // all. The counts start at zero, so an empty text, a lone "-" or "5." also passes the
    // validator, and parseCell has the last word on them.
    const auto point = mask.find('.');
    const std::size_t whole = point == std::string::npos ? mask.size() : point;
    const std::size_t decimals = point == std::string::npos ? 0 : mask.size() - point - 1;
    return QRegularExpression(QStringLiteral("-?\\d{0,%1}").arg(whole) +
                              (decimals ? QStringLiteral("(\\.\\d{0,%1})?").arg(decimals) : QString()));
}

}  // namespace

void hideWindow(QWidget& window) {
    // In the main window's area the frame must be hidden too, or an empty sub-window would stay
    // behind. A free-standing window has no such parent and is just hidden itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) frame->hide();
    window.hide();
}

bool written(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение",
                               std::string("Звіт не записано: ") + e.what());
        return false;
    }
}

void keepOpen(QWidget& window, QCloseEvent& event, bool ending) {
    if (ending) {
        event.accept();
        return;
    }
    // Ignoring the event keeps Qt from closing the window, so it can be shown again with its boxes
    // and record intact.
    event.ignore();
    hideWindow(window);
}

// The table declaration is kept by reference and is read whenever a box is displayed or left, so
// it must outlive the window.
PartWindow::PartWindow(const PartDecl& part, const db::TableDecl& table, Buttons layout, QWidget* parent)
    : vqform(parent), table_(table) {
    setWindowTitle(qText(part.caption));
    // Escape is handled in keyPressEvent, which presses the close button instead.
    setEscCloses(false);
    // Page 0 of 2 gets "Далее >>" alone, and a single page, being both first and last, gets
    // neither arrow. Page 1 of 3 gets three numbered buttons with the second disabled.
    const bool first = layout.index == 0, last = layout.index + 1 == layout.count, paged = layout.count > 2;
    auto* outer = new QVBoxLayout(this);
    outer_ = outer;
    auto* buttons = new QHBoxLayout;
    buttons_ = buttons;
    outer->addLayout(buttons);
    for (auto [button, caption] : {std::pair{&cmdRep, "Звіт"}, {&cmdClose, "Закрыть"}, {&cmdSum, "+"}}) {
        *button = new vqcommandbutton(qText(caption), this);
        buttons->addWidget(*button);
    }
    cmdSum->setToolTip(QStringLiteral("Підсумувати"));
    const auto add = [&](vqcommandbutton*& button, const char* caption, const char* tip = "") {
        button = new vqcommandbutton(qText(caption), this);
        button->setToolTip(qText(tip));
        buttons->addWidget(button);
    };
    if (layout.minus) add(cmdMinus, "-", "Відняти");
    if (paged) {
        for (std::size_t i = 0; i < layout.count; ++i) {
            // The empty slot is pushed first because add fills the pointer it is given. The
            // reference serves that one call, so later growth of the vector does no harm.
            pages.push_back(nullptr);
            add(pages.back(), (std::to_string(i + 1) + "стр").c_str());
            pages.back()->setEnabled(i != layout.index);
        }
    } else {
        if (!first) add(cmdBack, "<< Назад");
        if (!last) add(cmdNext, "Далее >>");
    }
    // On later pages these pointers stay null, so code that uses them has to test for that.
    if (first) {
        add(cmdImport, "Взяти из Ворлен-Бухгалтерии");
        add(cmdRound, "Округлить", "Округлить");
        if (layout.roundSome) add(cmdRoundSome, "Округлить розділ II", "Округлить");
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    // The next free grid row. Grid column 0 holds row numbers and 1 captions, so heading 1 stands
    // in grid column 2.
    int row = 0;
    for (std::size_t i = 0; i < part.columns.size(); ++i)
        grid->addWidget(labelOf<vqlabeltitle>(qText(part.columns[i]), page), row, static_cast<int>(i) + 2);
    if (!part.columns.empty()) ++row;
    const Box* previous = nullptr;
    for (const Box& b : part.boxes) {
        std::vector<QWidget*>& block = blocks_[b.block];
        // A change of block repeats the heading even within one section, so that each block owns
        // its heading and setBlockVisible hides them together.
        if (!previous || b.section != previous->section || b.block != previous->block) {
            if (!b.section.empty()) {
                auto* heading = labelOf<vqlabeltitle>(qText(b.section), page);
                grid->addWidget(heading, row++, 0, 1, -1);
                block.push_back(heading);
            }
        }
        // Consecutive boxes of one row in columns 1, 2 and 3 share a line. Going back from 3 to 1
        // starts a new one, and a box of column 0 neither joins a line nor is joined.
        const bool joins = previous && b.column > previous->column && previous->column > 0 &&
                           b.row == previous->row && b.section == previous->section &&
                           b.block == previous->block;
        previous = &b;
        if (!joins) {
            auto* number = labelOf<vqlabel>(qText(b.row), page);
            // A fixed cell in a numbered column shows its caption there, so the caption label is
            // left blank to avoid showing it twice.
            auto* caption = labelOf<vqlabel>(qText(b.field.empty() && b.column > 0 ? "" : b.caption), page);
            grid->addWidget(number, row, 0);
            grid->addWidget(caption, row, 1);
            block.insert(block.end(), {number, caption});
            ++row;
        }
        // Columns 0 and 1 both give grid column 2, and column 3 gives 4. The row counter has
        // already moved past the line, hence row - 1 below.
        const int column = 1 + std::max(b.column, 1);
        if (b.field.empty()) {
            auto* fixed = labelOf<vqlabel>(qText(b.caption), page);
            fixed->setAlignment(Qt::AlignCenter);
            grid->addWidget(fixed, row - 1, column);
            block.push_back(fixed);
            continue;
        }
        // Boxes that share a field need names of their own, since the maps keep one entry per
        // name.
        const std::string name = b.name.empty() ? b.field : b.name;
        auto* edit = new vqtextbox(page);
        edit->setObjectName(qText(name));
        edit->setReadOnly(b.readOnly);
        if (b.maxLength > 0) edit->setMaxLength(b.maxLength);
        if (!b.mask.empty()) edit->setValidator(new QRegularExpressionValidator(maskPattern(b.mask), edit));
        grid->addWidget(edit, row - 1, column);
        block.push_back(edit);
        boxes_[name] = edit;
        fields_[name] = b.field;
        connect(edit, &QLineEdit::editingFinished, this, [this, name] { leave(name); });
    }
    grid->setRowStretch(row, 1);  // the rows keep together at the top
    scroll->setWidget(page);
    // The window opens as wide as its page, so that no box hides right of the captions.
    const QMargins margins = outer->contentsMargins();
    const int wide = page->sizeHint().width() + 2 * scroll->frameWidth() +
                     scroll->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    resize(std::max(wide, sizeHint().width()), sizeHint().height());
}

void PartWindow::setBlockVisible(const std::string& block, bool visible) {
    // An unknown block name yields an empty list, so the call changes nothing on the page.
    for (QWidget* widget : blocks_[block]) widget->setVisible(visible);
}

void PartWindow::addBelow(QWidget* widget) { outer_->addWidget(widget); }

void PartWindow::addButton(QWidget* button) { buttons_->addWidget(button); }

vqtextbox* PartWindow::box(const std::string& name) const {
    const auto found = boxes_.find(name);
    return found == boxes_.end() ? nullptr : found->second;
}

void PartWindow::display(vqtextbox& edit, const db::Record* record) {
    // The object name set in the constructor is the key back to the field.
    const std::string& field = fields_.at(utf8(edit.objectName()));
    edit.setEnabled(record != nullptr);
    edit.setText(record ? qText(cellText(table_.field(field), (*record)[field], kFundCells)) : QString());
    // Clears the changed mark, so that leaving a box that merely shows its stored value writes
    // nothing.
    edit.setModified(false);
}

void PartWindow::showRecord(RecordSet& set, std::optional<std::int64_t> recno) {
    set_ = &set;
    recno_ = recno;
    // Reads through the table rather than RecordSet::record, so a number with no row empties and
    // disables the boxes instead of throwing.
    const std::optional<db::Record> record = recno ? set.table().get(*recno) : std::nullopt;
    for (auto& [name, edit] : boxes_) display(*edit, record ? &*record : nullptr);
}

void PartWindow::leave(const std::string& name) {
    vqtextbox* edit = boxes_.at(name);
    // Qt can signal the end of editing without any change, for instance on Return, so an
    // unmodified box is passed over.
    if (!set_ || !recno_ || !edit->isModified() || edit->isReadOnly()) return;
    const std::string& field = fields_.at(name);
    const db::FieldDecl& decl = table_.field(field);
    const auto value = parseCell(decl, utf8(edit->text()), kFundCells);
    if (!value) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Сообщение",
                               "Невірне значення: " + utf8(edit->text()));
        // Text that cannot be parsed is dropped: the whole page is shown again from the stored
        // record.
        showRecord(*set_, recno_);
        return;
    }
    // A refused write keeps the text in the box, marked changed, so that leaving the box again retries it.
    if (!written([&] { set_->writeCell(*recno_, field, *value); })) return;
    // Read back so the box shows the stored value in the field's own format, not the text as
    // typed.
    const db::Record record = set_->record(*recno_);
    for (auto& [other, box] : boxes_)  // the box and every other box of the field
        if (fields_.at(other) == field) display(*box, &record);
}

void PartWindow::keyPressEvent(QKeyEvent* event) {
    // Escape takes the same path as a click on the close button, whatever action the set has given
    // it.
    if (event->key() == Qt::Key_Escape)
        cmdClose->click();
    else
        vqform::keyPressEvent(event);
}

void PartWindow::closeEvent(QCloseEvent* event) { keepOpen(*this, *event, ending_); }

}  // namespace pelt::framework::record_set

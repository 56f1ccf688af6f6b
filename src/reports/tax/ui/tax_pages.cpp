/*
 * Gives the pages of a tax window set their common behaviour: a page is hidden rather than closed
 * until endSet() marks it as ending. A head page holds the number of one record; showHead() fills
 * its boxes from the table, and leaving a changed box or clicking a check box writes straight back
 * to that record. A section page holds a document key instead, and its grid model fetches that
 * document's rows on each reload. PageShow switches between pages and does what is due at a first
 * showing.
 */
#include "reports/tax/ui/tax_pages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"
#include "shell/core/messages.h"

namespace pelt::reports::tax::ui {

using framework::qText;
using framework::utf8;

TaxPage::TaxPage(const std::string& caption, QWidget* parent) : vqform(parent) {
    setWindowTitle(qText(caption));
    setEscCloses(false);
    outer_ = new QVBoxLayout(this);
    buttons_ = new QHBoxLayout;
    outer_->addLayout(buttons_);
}

vqcommandbutton* TaxPage::addButton(const std::string& caption, std::function<void()> action) {
    auto* button = new vqcommandbutton(qText(caption), this);
    button->setAction(std::move(action));
    buttons_->addWidget(button);
    return button;
}

void TaxPage::closeEvent(QCloseEvent* event) { framework::record_set::keepOpen(*this, *event, ending_); }

// Esc is used up here, by onEscape or by hiding, and does not reach the base form.
void TaxPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && onEscape)
        onEscape();
    else if (event->key() == Qt::Key_Escape)
        hidePage(*this);
    else
        vqform::keyPressEvent(event);
}

// The base class handles the event before onActivated runs. One showing can bring both Show and
// WindowActivate, so a callback must bear being run twice in a row.
bool TaxPage::event(QEvent* event) {
    const bool done = vqform::event(event);
    // A page inside the workspace is not activated as a window when a button shows it.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && onActivated)
        onActivated();
    return done;
}

// A page in the workspace is a child of its frame and stays invisible while the frame is hidden,
// so the frame is shown first.
void showPage(QWidget& page) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget())) frame->show();
    page.show();
    page.raise();
    page.activateWindow();
}

// Every page is marked before the first one is closed, since an unmarked page would only hide.
// Forms that are no TaxPage carry no mark and are simply closed in the second pass.
void endSet(framework::vqformset& set) {
    for (framework::vqform* form : set.forms())
        if (auto* page = qobject_cast<TaxPage*>(form)) page->setEnding();
    for (framework::vqform* form : set.forms()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            frame->close();
        else
            form->close();
    }
}

void hidePage(QWidget& page) { framework::record_set::hideWindow(page); }

void PageShow::showOnly(const std::vector<QWidget*>& pages, QWidget* page) {
    for (QWidget* p : pages)
        if (p && p != page) hidePage(*p);
    if (!page) return;
    // Absence from placed_ marks a first showing. Placing happens then and not again, so a window
    // the user has moved is not put back when it returns.
    const bool first = std::find(placed_.begin(), placed_.end(), page) == placed_.end();
    if (first) {
        placed_.push_back(page);
        if (place_) place_(page);
    }
    showPage(*page);
    const auto* tax = qobject_cast<TaxPage*>(page);
    if (!first || !tax || !tax->opensMaximised()) return;
    page->setMinimumSize(page->sizeHint());
    if (auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
        frame->showMaximized();
    else
        page->showMaximized();
}

void addLine(QGridLayout& grid, int row, QWidget* parent, const HeadLine& line,
             const std::function<QWidget*(const HeadBox&)>& make) {
    grid.addWidget(framework::record_set::labelOf<framework::vqlabel>(qText(line.code), parent), row, 0);
    // A long caption breaks into lines, so that the boxes beside it stay in sight.
    auto* caption = framework::record_set::labelOf<framework::vqlabel>(qText(line.caption), parent);
    caption->setWordWrap(true);
    grid.addWidget(caption, row, 1);
    auto* boxes = new QHBoxLayout;
    for (const HeadBox& b : line.boxes) {
        if (!b.caption.empty() && b.kind != BoxKind::Check)
            boxes->addWidget(framework::record_set::labelOf<framework::vqlabel>(qText(b.caption), parent));
        QWidget* box = make(b);
        if (box == nullptr) continue;
        boxes->addWidget(box, b.wide ? 1 : 0);
    }
    grid.addLayout(boxes, row, 2);
}

HeadPage::HeadPage(const std::string& caption, const std::string& title, db::Table& heads,
                   std::vector<HeadLine> lines, QWidget* parent)
    : TaxPage(caption, parent), heads_(heads) {
    above_ = new QVBoxLayout;
    outer_->addLayout(above_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The page is as wide as the window: its boxes are never scrolled out of sight to the right.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer_->addWidget(scroll);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    grid->addWidget(framework::record_set::labelOf<framework::vqlabeltitle>(qText(title), page), 0, 0, 1, 3);
    int row = 1;
    for (const HeadLine& line : lines)
        addLine(*grid, row++, page, line, [&](const HeadBox& b) -> QWidget* {
            if (b.kind == BoxKind::Check) {
                auto* check = new vqcheckbox(page);
                check->setText(qText(b.caption));
                check->setObjectName(qText(b.field));
                checks_[b.field] = check;
                // setChecked() does not emit clicked, as it would toggled, so showHead() can set
                // the box without causing a write. The field name is copied because b is gone once
                // the constructor ends.
                connect(check, &QCheckBox::clicked, this, [this, f = b.field](bool on) { clicked(f, on); });
                return check;
            }
            auto* edit = new vqtextbox(page);
            edit->setObjectName(qText(b.field));
            const db::FieldDecl& decl = heads_.decl().field(b.field);
            if (b.kind == BoxKind::Date)
                edit->setInputMask(QStringLiteral("99/99/9999"));
            else if (decl.isText() && b.width > 0)
                edit->setMaxLength(
                    b.width);  // a box narrower than its field; a longer text is refused on leaving
            boxes_[b.field] = edit;
            connect(edit, &QLineEdit::editingFinished, this, [this, f = b.field] { leave(f); });
            return edit;
        });
    scroll->setWidget(page);
    // With no scrolling to the right, the page opens as wide as its lines: no caption or box is cut.
    scroll->setMinimumWidth(page->sizeHint().width() + 2 * scroll->frameWidth() +
                            scroll->verticalScrollBar()->sizeHint().width());
}

void HeadPage::addAbove(QWidget* widget) { above_->addWidget(widget); }

vqtextbox* HeadPage::box(const std::string& field) const {
    const auto found = boxes_.find(field);
    return found == boxes_.end() ? nullptr : found->second;
}

vqcheckbox* HeadPage::check(const std::string& field) const {
    const auto found = checks_.find(field);
    return found == checks_.end() ? nullptr : found->second;
}

void HeadPage::showHead(std::optional<std::int64_t> recno) {
    recno_ = recno;
    const std::optional<db::Record> head = recno ? heads_.get(*recno) : std::nullopt;
    for (auto& [field, edit] : boxes_) {
        edit->setEnabled(head.has_value());
        edit->setText(head ? qText(framework::cellText(heads_.decl().field(field), (*head)[field],
                                                       framework::kFormCells))
                           : QString());
        // leave() goes by this flag: text put in here must not count as typed.
        edit->setModified(false);
    }
    for (auto& [field, check] : checks_) {
        check->setEnabled(head.has_value());
        check->setChecked(head && (*head)[field].logical());
    }
}

// editingFinished also comes from a box left unchanged, so only a modified one is read and
// written, and just its own field. After a refusal or a failed write the flag stays set, and
// leaving the box again repeats the attempt.
void HeadPage::leave(const std::string& field) {
    vqtextbox* edit = boxes_.at(field);
    if (!recno_ || !edit->isModified()) return;
    const db::FieldDecl& decl = heads_.decl().field(field);
    const framework::CellRead read = framework::readCell(decl, utf8(edit->text()), framework::kFormCells);
    if (!read.value) {
        // What was typed stays in the box to be mended; nothing is written.
        shell::messages().show(
            shell::MessageIcon::Exclamation, "Сообщение",
            "Невірне значення «" + framework::quotedText(utf8(edit->text())) + "»: " + read.refusal);
        return;
    }
    if (framework::record_set::written([&] { heads_.update(*recno_, {{field, *read.value}}); }))
        edit->setModified(false);
}

// Writes all the fields a click changes in one update. With a rule pairing h1 and h2, ticking h1
// gives h1 true and h2 false; with no rule h1 alone is written. Showing the head again afterwards
// puts the boxes back to the stored states if the write failed.
void HeadPage::clicked(const std::string& field, bool checked) {
    if (!recno_) return;
    std::map<std::string, bool> states =
        checkRule ? checkRule(field, checked) : std::map<std::string, bool>{};
    // A rule may leave out the clicked field, whose state then comes from the click itself.
    states[field] = states.contains(field) ? states[field] : checked;
    db::FieldValues values;
    for (auto& [f, on] : states) values.emplace_back(f, on);
    framework::record_set::written([&] { heads_.update(*recno_, values); });
    showHead(recno_);
}

// The fetch function reads key_ at the time of each reload, so changing the document takes only a
// new key and a reload. The members it uses are declared ahead of model_ and so exist before it.
SectionPage::SectionPage(const std::string& caption, db::Table& rows, std::string ownerField,
                         std::vector<framework::GridColumnDecl> columns, std::string where, QWidget* parent)
    : TaxPage(caption, parent),
      rows_(rows),
      owner_(std::move(ownerField)),
      where_(std::move(where)),
      model_(rows, std::move(columns), [this] {
          // With owner_ "pkey" and where_ "rozdil = 2" the condition is "pkey = :key AND (rozdil =
          // 2)"; the brackets keep an OR inside where_ from letting in other documents' rows. The
          // key is bound as a parameter, while owner_ and where_ become SQL text and must come
          // from the code.
          const std::string narrowed = where_.empty() ? std::string() : " AND (" + where_ + ")";
          return rows_.fetch({.where = owner_ + " = :key" + narrowed, .params = {{"key", key_, owner_}}});
      }) {
    grid_ = new framework::vqgrid(this);
    grid_->setModel(&model_);
    framework::applyColumnWidths(*grid_, model_);
    outer_->addWidget(grid_, 1);
}

void SectionPage::showDocument(const std::string& key) {
    key_ = key;
    model_.reload();
}

std::optional<std::int64_t> SectionPage::currentRow() const {
    return model_.recnoAt(grid_->currentIndex().row());
}

void SectionPage::resizeEvent(QResizeEvent* event) {
    TaxPage::resizeEvent(event);
    grid_->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace pelt::reports::tax::ui

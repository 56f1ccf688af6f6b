/*
 * Joins a list widget, its model and the search routines, for which this object is also the screen
 * they freeze, write on and poll. The selection is kept twice: in the OrgList and as the widget's
 * current row. A move by the user goes from the widget to the list through currentRowChanged; a
 * change made in the list goes back through showSelection, so each method here that replaces rows,
 * selects a key or searches ends with it.
 */
#include "shell/org/ui/org_list_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QShortcut>

#include "shell/org/ui/find_dialog.h"
#include "shell/org/ui/org_list_model.h"

namespace pelt::shell {
namespace {

void addShortcut(QWidget* window, const QKeySequence& keys, OrgListView* view, void (OrgListView::*slot)()) {
    auto* shortcut = new QShortcut(keys, window);
    // The keys act only while the focus is in this window or a child of it, so two such windows
    // inside one main window do not compete for F2 or F3.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, view, slot);
}

QPushButton* hiddenButton(QWidget* window, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    // In a dialog a push button is auto-default unless told otherwise, and could then take Enter.
    button->setAutoDefault(false);
    button->hide();
    return button;
}

}  // namespace

OrgListView::OrgListView(QWidget* window, QListView* widget)
    : QObject(window),
      window_(window),
      widget_(widget),
      model_(new OrgListModel(this)),
      waitLabel_(new QLabel(window)) {
    widget_->setObjectName("lst");
    // One line of text a row: the list need not measure every row of a long tree.
    widget_->setUniformItemSizes(true);
    widget_->setModel(model_);
    waitLabel_->setObjectName("lblWait");
    waitLabel_->hide();
    if (window->layout()) window->layout()->addWidget(waitLabel_);
    connect(hiddenButton(window, "cmdFind", "F2"), &QPushButton::clicked, this, &OrgListView::searchNew);
    connect(hiddenButton(window, "cmdNext", "F3"), &QPushButton::clicked, this, &OrgListView::searchNext);
    addShortcut(window, QKeySequence(Qt::Key_F2), this, &OrgListView::searchNew);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_F), this, &OrgListView::searchNew);
    addShortcut(window, QKeySequence(Qt::Key_F3), this, &OrgListView::searchNext);
    addShortcut(window, QKeySequence(Qt::Key_F4), this, &OrgListView::stop);
    // Must follow setModel, which gives the widget a new selection model; a connection to the
    // earlier one would hear nothing of the rows shown.
    connect(widget_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                model_->list().select(current.isValid() ? std::optional<std::size_t>(current.row())
                                                        : std::nullopt);
            });
}

const OrgList& OrgListView::list() const { return model_->list(); }

void OrgListView::setList(OrgList list) {
    model_->setList(std::move(list));
    // The model reset clears the widget's current row without emitting currentRowChanged, so the
    // list's own selection is not wiped and can be shown again here.
    showSelection();
}

void OrgListView::setRows(std::vector<OrgListRow> rows) {
    model_->replaceRows(std::move(rows));
    showSelection();
}

void OrgListView::selectKey(std::string_view key) {
    model_->list().selectKey(key);
    showSelection();
}

void OrgListView::searchNew() {
    // poll processes events in the middle of a search, so F2 or F3 can arrive while one runs; the
    // flag keeps a second search from starting inside the first.
    if (searching_) return;
    auto entered = askSearchText(window_);
    searching_ = true;
    searchFromDialog(model_->list(), std::move(entered), *this);
    searching_ = false;
    showSelection();
}

void OrgListView::searchNext() {
    if (searching_) return;
    searching_ = true;
    // Qualified because the member of the same name hides the free function.
    shell::searchNext(model_->list(), *this);
    searching_ = false;
    showSelection();
}

void OrgListView::stop() {
    // searching_ is deliberately not tested: F4 is meant to arrive through poll while a search
    // runs.
    if (!model_->list().stopKeyBound()) return;
    DoEsc(model_->list(), *this);
    showSelection();
}

// The row comes from the list, so the currentRowChanged this may raise only selects the row the
// list already holds.
void OrgListView::showSelection() {
    const auto row = model_->list().selected();
    const QModelIndex current = row ? model_->index(static_cast<int>(*row)) : QModelIndex();
    // Current and selected together, and nothing selected without a current row.
    widget_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    if (current.isValid()) widget_->scrollTo(current);
}

void OrgListView::freeze(bool frozen) { widget_->setUpdatesEnabled(!frozen); }

void OrgListView::wait(std::string_view text) {
    waitLabel_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // An empty text takes the label away.
    waitLabel_->setVisible(!text.empty());
}

// Lets the wait label be painted and F4 reach stop before the search has returned.
void OrgListView::poll() { QCoreApplication::processEvents(); }

}  // namespace pelt::shell

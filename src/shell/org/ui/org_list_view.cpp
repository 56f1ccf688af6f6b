#include "shell/org/ui/org_list_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "shell/org/ui/find_dialog.h"

namespace pelt::shell {
namespace {

void addShortcut(QWidget* window, const QKeySequence& keys, OrgListView* view, void (OrgListView::*slot)()) {
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, view, slot);
}

QPushButton* hiddenButton(QWidget* window, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->hide();
    return button;
}

}  // namespace

OrgListView::OrgListView(QWidget* window, QListWidget* widget)
    : QObject(window), window_(window), widget_(widget), waitLabel_(new QLabel(window)) {
    widget_->setObjectName("lst");
    // One line of text a row: the list need not measure every row of a long tree.
    widget_->setUniformItemSizes(true);
    waitLabel_->setObjectName("lblWait");
    waitLabel_->hide();
    if (window->layout()) window->layout()->addWidget(waitLabel_);
    connect(hiddenButton(window, "cmdFind", "F2"), &QPushButton::clicked, this, &OrgListView::searchNew);
    connect(hiddenButton(window, "cmdNext", "F3"), &QPushButton::clicked, this, &OrgListView::searchNext);
    addShortcut(window, QKeySequence(Qt::Key_F2), this, &OrgListView::searchNew);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_F), this, &OrgListView::searchNew);
    addShortcut(window, QKeySequence(Qt::Key_F3), this, &OrgListView::searchNext);
    addShortcut(window, QKeySequence(Qt::Key_F4), this, &OrgListView::stop);
    connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
        list_.select(row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    });
}

void OrgListView::setList(OrgList list) {
    list_ = std::move(list);
    const QSignalBlocker blocker(widget_);
    widget_->clear();
    // The names join the list at once, so that its model inserts one run of rows; then each gets its key.
    const auto& rows = list_.rows();
    QStringList names;
    names.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& row : rows) names.append(QString::fromStdString(row.display));
    widget_->addItems(names);
    {
        // The keys are shown nowhere: the view is not told of each one.
        const QSignalBlocker keysUnseen(widget_->model());
        for (int i = 0; i < widget_->count(); ++i)
            widget_->item(i)->setData(Qt::UserRole,
                                      QString::fromStdString(rows[static_cast<std::size_t>(i)].key));
    }
    showSelection();
}

void OrgListView::setRows(std::vector<OrgListRow> rows) {
    OrgList list = std::move(list_);
    list.replaceRows(std::move(rows));
    setList(std::move(list));
}

void OrgListView::selectKey(std::string_view key) {
    list_.selectKey(key);
    showSelection();
}

void OrgListView::searchNew() {
    if (searching_) return;
    auto entered = askSearchText(window_);
    searching_ = true;
    searchFromDialog(list_, std::move(entered), *this);
    searching_ = false;
    showSelection();
}

void OrgListView::searchNext() {
    if (searching_) return;
    searching_ = true;
    shell::searchNext(list_, *this);
    searching_ = false;
    showSelection();
}

void OrgListView::stop() {
    if (!list_.stopKeyBound()) return;
    DoEsc(list_, *this);
    showSelection();
}

void OrgListView::showSelection() {
    const QSignalBlocker blocker(widget_);
    const auto row = list_.selected();
    widget_->setCurrentRow(row ? static_cast<int>(*row) : -1);
    if (row) widget_->scrollToItem(widget_->item(static_cast<int>(*row)));
}

void OrgListView::freeze(bool frozen) { widget_->setUpdatesEnabled(!frozen); }

void OrgListView::wait(std::string_view text) {
    waitLabel_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    waitLabel_->setVisible(!text.empty());
}

void OrgListView::poll() { QCoreApplication::processEvents(); }

}  // namespace pelt::shell

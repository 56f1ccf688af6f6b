/*
 * Builds a small window with a grid and a strip of three buttons, and runs add and delete on the
 * table chosen by selectTable(). Both actions change the table first, keep the resulting current
 * row in current_ and then emit rowsChanged(), on which the grid's model is expected to reload. No
 * layout manager places the grid and the strip: the constructor sets their first positions and
 * resizeEvent() works out later ones from those.
 */
#include "framework/base/ui/spr_fast_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyle>
#include <array>

#include "framework/base/spr_fast_layout.h"
#include "framework/base/spr_fast_rows.h"

namespace pelt::framework {
namespace {

struct ButtonDecl {
    const char* name;
    QStyle::StandardPixmap picture;
    const char* tooltip;
};

// The order matters: the constructor connects the buttons by index, 0 to release(), 1 to add() and
// 2 to remove().
constexpr std::array kButtons = {
    ButtonDecl{"cmdExit", QStyle::SP_DialogCloseButton, "Закрити"},
    ButtonDecl{"cmdAdd", QStyle::SP_FileDialogNewFolder, "Додати"},
    ButtonDecl{"cmdDel", QStyle::SP_TrashIcon, "Видалити"},
};

}  // namespace

vorlengrid::vorlengrid(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
}

sprfastform::sprfastform(QWidget* parent)
    : QWidget(parent), grid_(new vorlengrid(this)), buttons_(new QWidget(this)) {
    setWindowTitle(QStringLiteral("Form"));
    grid_->setObjectName(QStringLiteral("grdSpr"));
    buttons_->setObjectName(QStringLiteral("conButton"));
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    std::array<QPushButton*, kButtons.size()> made{};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        made[i] = new QPushButton(style()->standardIcon(kButtons[i].picture), QString(), buttons_);
        made[i]->setObjectName(QString::fromLatin1(kButtons[i].name));
        made[i]->setToolTip(QString::fromUtf8(kButtons[i].tooltip));
        row->addWidget(made[i]);
    }
    connect(made[0], &QPushButton::clicked, this, &sprfastform::release);
    connect(made[1], &QPushButton::clicked, this, &sprfastform::add);
    connect(made[2], &QPushButton::clicked, this, &sprfastform::remove);
    grid_->setGeometry(8, 8, 331, 204);
    // The strip must take its final width before it is aligned. The grid's right() is 8 + 331 - 1
    // = 338, so a strip 90 wide starts at 339 - 90 = 249 and ends flush with the grid.
    buttons_->adjustSize();
    buttons_->move(grid_->geometry().right() + 1 - buttons_->width(), 224);
    setMinimumSize(kSprFastMinSize.width, kSprFastMinSize.height);
    resize(kSprFastMinSize.width, kSprFastMinSize.height);
    // cmdExit is the cancel button, also when the strip lies out of sight.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works only while the focus is in this window or its children, so other windows in the
    // same main window do not react to it.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &sprfastform::release);
    grid_->setFocus();
}

// The table is not owned and must stay alive while selected. The current row is forgotten because
// it belonged to the previous selection, and no signal is sent.
void sprfastform::selectTable(db::Table* table, db::Query shown) {
    table_ = table;
    shown_ = std::move(shown);
    current_.reset();
}

void sprfastform::release() {
    // Inside the main window's area the frame goes with the window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void sprfastform::add() {
    if (!table_) return;
    current_ = sprFastAdd(*table_);
    emit rowsChanged(current_);
    grid_->setFocus();
}

void sprfastform::remove() {
    if (!table_) return;
    // The deletion gets the shown rows as well as the current one, and its result becomes the new
    // current row.
    current_ = sprFastDelete(*table_, shown_, current_);
    emit rowsChanged(current_);
    grid_->setFocus();
}

void sprfastform::resizeEvent(QResizeEvent* event) {
    const QRect g = grid_->geometry();
    // The present geometry is an input, so each resize builds on the result of the one before. A
    // grid without a model counts as having no columns.
    const SprFastLayout layout =
        layoutSprFast({event->size().width(), event->size().height()}, {g.x(), g.y(), g.width(), g.height()},
                      {buttons_->x(), buttons_->y()}, grid_->model() ? grid_->model()->columnCount() : 0);
    grid_->setGeometry(layout.grid.left, layout.grid.top, layout.grid.width, layout.grid.height);
    buttons_->move(layout.buttons.x, layout.buttons.y);
    if (layout.singleColumnWidth) grid_->setColumnWidth(0, *layout.singleColumnWidth);
    QWidget::resizeEvent(event);
}

}  // namespace pelt::framework

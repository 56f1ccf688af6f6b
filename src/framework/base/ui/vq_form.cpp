#include "framework/base/ui/vq_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include "framework/base/style_sections.h"
#include "framework/base/ui/line_dialog.h"
#include "framework/base/ui/open_edit.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/widget_style.h"
#include "framework/base/window_placement.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::framework {

vqform::vqform(QWidget* parent, Creation creation) : QWidget(parent), creation_(creation) {
    if (creation == Creation::Bare)
        sized_ = true;
    else
        applyStyle(*this, section::kForm);
    setWindowIcon(QIcon(QStringLiteral("res/vorlen.ico")));
    esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc_, &QShortcut::activated, this, [this] {
        if (!collapseToolbarPanel()) release();
    });
}

bool vqform::collapseToolbarPanel() {
    // A toolbar too narrow for its buttons shows the rest in a panel under its "»" button, which is
    // checked while the panel is open; the panel takes no focus, so Esc comes here.
    for (auto* more : window()->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        if (!more->isChecked()) continue;
        more->click();
        return true;
    }
    return false;
}

void vqform::setEscCloses(bool closes) { esc_->setEnabled(closes); }

vqform::~vqform() {
    if (toolbars_) toolbars_->deactivate(*this);
    // The window's own rows are gone by now: an editor left open must not commit into them as it closes.
    dropOpenEdits(*this);
}

void vqform::cascade(QMdiArea& area, QMdiSubWindow& window) {
    const auto* form = qobject_cast<vqform*>(window.widget());
    QMdiSubWindow* active = area.activeSubWindow();
    std::optional<Point> activeTopLeft;
    if (active && active != &window) activeTopLeft = Point{active->x(), active->y()};
    const auto place = cascadePosition(activeTopLeft, {window.width(), window.height()},
                                       {area.width(), area.height()}, form && !form->cascades());
    if (place) window.move(place->x, place->y);
}

void vqform::cascade(QWidget& window) {
    const auto* form = qobject_cast<vqform*>(&window);
    QWidget* active = QApplication::activeWindow();
    if (!active || active == &window || !active->screen()) return;
    const QRect bounds = active->screen()->availableGeometry();
    const auto place = cascadePosition(Point{active->x(), active->y()}, {window.width(), window.height()},
                                       {bounds.right() + 1, bounds.bottom() + 1}, form && !form->cascades());
    if (place) window.move(place->x, place->y);
}

void vqform::release() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

bool vqform::finishEdit() { return commitOpenEdits(*this); }

void vqform::onCommand(QAbstractButton* button, std::function<void()> command) {
    connect(button, &QAbstractButton::clicked, this,
            [this, command = std::move(command)] { runCommand(command); });
}

void vqform::runCommand(const std::function<void()>& command) {
    if (finishEdit()) command();
}

void vqform::enable_tbr(shell::menu::ToolbarSwitches&) {}
void vqform::disable_tbr(shell::menu::ToolbarSwitches&) {}

std::optional<std::string> vqform::askText(const QString& title, const QString& prompt,
                                           const QString& proposed) {
    const std::optional<QString> text = askLine(this, title, prompt, proposed);
    if (!text) return std::nullopt;
    return utf8(*text);
}

void vqform::showFoundRow(const SearchStop&) {}

void vqform::do_search() {
    if (!search_.active()) return;
    const auto text =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "),
                qText(search_.cfindnextstr()));
    showFoundRow(search_.do_search(text.value_or("")));
}

void vqform::do_new_search() {
    if (!search_.active()) return;
    const auto text =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "), {});
    showFoundRow(search_.do_new_search(text.value_or("")));
}

void vqform::do_filter() {
    if (!search_.active()) return;
    const auto text = askText(QStringLiteral("Фильтр"), QStringLiteral("Введите фильтр: "), {});
    search_.do_filter(text.value_or(""));
    filterChanged();
}

void vqform::do_clear_filter() {
    if (!search_.active()) return;
    search_.do_clear_filter();
    filterChanged();
}

void vqform::setDesignedSize(Size size) {
    sized_ = true;
    minSize_ = mySize_ = size;
    resize(size.width, size.height);
}

void vqform::showEvent(QShowEvent* event) {
    if (!sized_) {
        sized_ = true;
        minSize_ = mySize_ = {width(), height()};
    }
    QWidget::showEvent(event);
}

void vqform::followActivation(bool active) {
    if (!toolbars_) return;
    if (active)
        toolbars_->activate(*this);
    else
        toolbars_->deactivate(*this);
}

bool vqform::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            if (!finishEdit()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::WindowActivate:
            followActivation(true);
            break;
        case QEvent::WindowDeactivate:
            followActivation(false);
            break;
        case QEvent::ParentChange:
            // Inside the MDI area the sub-window, not this widget, is activated.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub != frame_) {
                frame_ = sub;
                connect(sub, &QMdiSubWindow::windowStateChanged, this,
                        [this](Qt::WindowStates, Qt::WindowStates now) {
                            followActivation(now.testFlag(Qt::WindowActive));
                        });
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

}  // namespace pelt::framework

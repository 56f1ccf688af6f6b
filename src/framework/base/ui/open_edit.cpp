#include "framework/base/ui/open_edit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

#include "framework/base/ui/refusal.h"

namespace pelt::framework {
namespace {

// A view's state, which Qt keeps to the view and its subclasses.
struct ViewState : QAbstractItemView {
    using QAbstractItemView::EditingState;
    using QAbstractItemView::state;
    using QAbstractItemView::State;
};

// The editor a view has open: the child of its viewport that holds the view's focus, or the current
// cell's.
QWidget* openEditor(QAbstractItemView& view) {
    if ((view.*(&ViewState::state))() != ViewState::EditingState) return nullptr;
    for (QWidget* w = view.focusWidget(); w != nullptr && w != &view; w = w->parentWidget())
        if (w->parentWidget() == view.viewport()) return w;
    return view.indexWidget(view.currentIndex());
}

void closeEditor(QAbstractItemView& view, QWidget& editor) {
    QMetaObject::invokeMethod(&view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, &editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

}  // namespace

bool commitOpenEdits(QWidget& window) {
    bool kept = true;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (QWidget* editor = openEditor(*view)) {
            QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
            closeEditor(*view, *editor);
        }
        if (view->model() != nullptr && refusalPending(*view->model())) kept = false;
    }
    return kept && !refusalPending(window);
}

void dropOpenEdits(QWidget& window) {
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (QWidget* editor = openEditor(*view)) closeEditor(*view, *editor);
}

}  // namespace pelt::framework

#pragma once
// Drives a report window's grid as a user does: reads its cells and types into them.
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "framework/report/ui/report_form_window.h"

namespace pelt::test {

// The window's child of that object name; the test stops without one.
template <class T>
T* childNamed(QWidget& parent, const char* name) {
    auto* found = parent.findChild<T*>(name);
    if (found == nullptr) qFatal("no child %s", name);
    return found;
}

struct GridDriver {
    framework::report::ui::ReportFormWindow* window = nullptr;

    QString cell(int row, int column) const {
        return window->model().data(window->model().index(row, column)).toString();
    }
    QStringList column(int column) const {
        QStringList out;
        for (int row = 0; row < window->model().rowCount(); ++row) out << cell(row, column);
        return out;
    }
    // Types into a grid cell and presses Enter.
    void type(int row, int column, const QString& text) const {
        QTableView& grid = window->grid();
        const QModelIndex index = window->model().index(row, column);
        grid.setCurrentIndex(index);
        grid.edit(index);
        QLineEdit* editor = nullptr;
        for (auto* e : grid.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits queued
    }
};

}  // namespace pelt::test

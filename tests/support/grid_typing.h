#pragma once
// Typing into a grid cell as a user does: the cell's editor opened, the text typed over its content
// and Enter pressed.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace pelt::test {

// False when the cell opened no editor.
inline bool typeIntoCell(QTableView& grid, const QModelIndex& cell, const QString& text) {
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    // A cell of frozen columns is edited in the view that lies over them.
    QWidget* opened = grid.indexWidget(cell);
    for (const QTableView* over : grid.findChildren<QTableView*>())
        if (opened == nullptr) opened = over->indexWidget(cell);
    auto* editor = qobject_cast<QLineEdit*>(opened);
    if (editor == nullptr) return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes at the next turn of the event loop.
    QCoreApplication::processEvents();
    return true;
}

}  // namespace pelt::test

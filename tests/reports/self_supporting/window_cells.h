#pragma once
// Reading and typing the cells of a report window's grid in the window tests.
#include <QStringList>
#include <QTest>

#include "framework/report/ui/report_form_window.h"
#include "support/grid_typing.h"

namespace pelt::test {

// The texts of column `c`, top to bottom.
inline QStringList column(framework::report::ui::ReportFormWindow& window, int c) {
    QStringList out;
    for (int r = 0; r < window.model().rowCount(); ++r)
        out << window.model().data(window.model().index(r, c)).toString();
    return out;
}

inline void type(framework::report::ui::ReportFormWindow& window, int row, int c, const QString& text) {
    QVERIFY(typeIntoCell(window.grid(), window.model().index(row, c), text));
}

}  // namespace pelt::test

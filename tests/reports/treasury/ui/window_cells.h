#pragma once
// Finding and typing into the cells of a treasury window's grid.
#include <QLineEdit>
#include <QTest>
#include <string>

#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/treasury/ui/treasury_window.h"

namespace pelt::test {

using reports::treasury::ui::TreasuryWindow;

inline int rowOf(TreasuryWindow& w, std::int64_t kekv) {
    for (int i = 0; i < w.model().rowCount(); ++i)
        if (w.model().recordAt(i)->operator[]("kekv").decimal() == db::Decimal(kekv)) return i;
    return -1;
}

inline int columnOf(TreasuryWindow& w, const std::string& field) {
    for (int c = 0; c < w.model().columnCount(); ++c)
        if (w.model().column(c).field == field) return c;
    return -1;
}

// The editor open on the cell; a closed editor may linger until it is deleted, so it is looked up by cell.
inline QLineEdit* editorOf(TreasuryWindow& w, const QModelIndex& cell) {
    return qobject_cast<QLineEdit*>(w.grid().indexWidget(cell));
}

// Types `text` into the cell of `field` in the row of `kekv`; false when the cell gave no editor.
inline bool typeInto(TreasuryWindow& w, std::int64_t kekv, const std::string& field, const char* text) {
    const QModelIndex cell = w.model().index(rowOf(w, kekv), columnOf(w, field));
    w.grid().setCurrentIndex(cell);
    w.grid().edit(cell);
    QLineEdit* editor = editorOf(w, cell);
    if (editor == nullptr) return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return true;
}

// `keyField` -> `field` of the rows of `condition` in the organisation's table `decl`.
inline std::map<std::int64_t, std::string> storedCells(const std::filesystem::path& reportDb,
                                                       const db::TableDecl& decl,
                                                       const framework::report::ReportCondition& condition,
                                                       const char* keyField, const char* field) {
    db::Container reports(reportDb);
    const db::Table table(reports, decl);
    std::map<std::int64_t, std::string> out;
    for (const db::Record& r : table.fetch(condition.toQuery(table.decl())))
        out[r[keyField].decimal().rescaled(0).mantissa()] = r[field].decimal().toString();
    return out;
}

}  // namespace pelt::test

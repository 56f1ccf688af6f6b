/*
 * Passes both directions of the conversion to the base functions with the same kReportCells, so
 * display and typing follow one set of conventions.
 */
#include "framework/report/cell_text.h"

#include "framework/base/cell_text.h"

namespace pelt::framework::report {

std::string displayText(const db::FieldDecl& field, const db::Value& value) {
    return cellText(field, value, kReportCells);
}

std::optional<db::Value> parseCellText(const db::FieldDecl& field, std::string_view text) {
    return parseCell(field, text, kReportCells);
}

}  // namespace pelt::framework::report

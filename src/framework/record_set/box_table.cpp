/*
 * Flattens a table into a list of boxes: first the headings, then the cells row by row, all with
 * the table's section and row number.
 */
#include "framework/record_set/box_table.h"

namespace pelt::framework::record_set {

void addBoxTable(std::vector<Box>& boxes, const BoxTable& table) {
    // Headings have a caption but no field. Columns count from 1, so index 0 becomes column 1.
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        boxes.push_back({.section = table.section,
                         .row = table.row,
                         .caption = table.columns[c],
                         .field = "",
                         .column = static_cast<int>(c) + 1});
    // Empty cells add no box, yet later cells keep their column number. A row with only empty
    // cells leaves no trace, its caption included.
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            if (std::string field = table.field(r, c); !field.empty())
                boxes.push_back({.section = table.section,
                                 .row = table.row,
                                 .caption = table.rows[r],
                                 .field = std::move(field),
                                 .column = static_cast<int>(c) + 1});
}

}  // namespace pelt::framework::record_set

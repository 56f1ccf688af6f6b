#pragma once
// What an ancestor's copy of the report is made of before its children's rows are merged in: the
// declared carry-up (or the row mode's), the rows re-created by the row mode or from the seed list,
// and the row made for a key no row holds yet.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

// The declared carry-up, or the row mode's: modes 0, 2 and 4 rebuild by row number, mode 1 by KPK and
// code; mode 3 merges by KPK and code, the others by row number. A declaration without a key takes the
// row mode's.
report::CarryUp carryUpOf(report::RowMode m, const std::optional<report::CarryUp>& declared);
// Append and Copy: the children's rows are appended, not merged.
bool isList(const report::CarryUp& carry);
// A child's row of a key the ancestor's starting rows lack gets a row of its own (keyRow).
bool makesKeyRows(const report::CarryUp& carry);

// The books the current organisation's window has open.
struct RowBooks {
    const db::Table* zachto = nullptr;  // the row book
    std::string c_str_name = {};        // its column of this report's row numbers
    const db::Table* koshto = nullptr;  // the annual estimate
    // The book naming the report's rows by number (nstr, cname): it names the rows a merge makes.
    const db::Table* names = nullptr;
};

// The report an ancestor's rows are made for.
struct AncestorReport {
    report::RowMode m;
    const report::CarryUp& carry;
    const report::ReportIdentity& identity;
    const report::ReportCondition& condition;
    const RowBooks& books;
};

// The rows of the ancestors' copies of one carry-up; ancestors whose tables share one layout start from
// the same rows, made once.
class AncestorRows {
public:
    explicit AncestorRows(const AncestorReport& report) : report_(report) {}

    // The rows the ancestor's copy starts from, in `target`'s layout, every amount at 0 and is_sum set:
    // Rebuild re-creates them by the row mode (0: the book's numbered rows with name, code, bold mark
    // and the report's KPK, period, budget, recipients and material kind; 1: one row per KPK and code
    // of the report's estimate; 2: the book's numbered rows with their names; 4: as 2 with the KPK),
    // Merge takes the seed rows, the other policies start empty. Each row carries the report's date,
    // type and the fields the report's condition fixes. `more`: another ancestor of the same layout
    // follows, for which the rows are kept.
    std::vector<db::Record> startingRows(const db::Table& target, bool more);

    // A row of `target` for a key the ancestor holds no row of: the child's row with every amount at 0,
    // named from the row book when the key has a code the book holds, or from the book of names when the
    // key has a row number it holds (whichever child is read first), marked like the starting rows.
    db::Record keyRow(const db::Table& target, const db::Record& child) const;

private:
    const AncestorReport& report_;
    // The starting rows kept for the next ancestor, with the layout they were made in.
    std::shared_ptr<const db::Layout> keptFor_;
    std::vector<db::Record> kept_;
};

}  // namespace pelt::framework::consolidation

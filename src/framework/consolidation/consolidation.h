#pragma once
// Adding the direct subordinates' reports into the open report or taking them out again
// (do_sum_uorg), and carrying the totals up to every ancestor (do_sum_org_all). The subordinates'
// rows are read one organisation at a time and placed at once by the form's carry-up (its row key
// and policy). Each operation writes in one transaction over every database it changes: an
// organisation whose database is missing or locked stops it with a message naming the organisation and
// nothing is written. Adding counts a subordinate that works in its parent's own folder once, as the
// parent; the carry-up refuses such a child. Two subordinates whose folders are one stop both, naming them.
// What adding and the carry-up bring into a report is kept beside it (BroughtIn), so that an ancestor keeps
// what was typed there.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/consolidation/ancestor_rows.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/consolidation/org_links.h"
#include "framework/consolidation/report_rows.h"
#include "framework/consolidation/row_hook.h"
#include "framework/consolidation/row_placement.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

// The form's own totals over the rows of `condition` in `table`.
using TotalsHook = std::function<void(db::Table& table, const report::ReportCondition& condition)>;

// A subordinate's row that merged into a report row, with its organisation and the position of that report
// row among the after-merge step's rows.
struct PlacedRow {
    const OrgLink* org = nullptr;
    db::Record row;
    std::size_t into = 0;
};
// A step after the merge over the report's rows that take part (in the order of `OpenReport::order`, the
// rows made for missing keys after them) and the subordinates' rows merged into them, told the operation;
// the cells it changes are written with the merge. It recomputes what does not add (ratios, numbers,
// names); the adding is the merge's, which checks the widths.
using AfterMergeHook =
    std::function<void(std::vector<db::Record>& rows, std::span<const PlacedRow> placed, int op)>;
// The database a subordinate's rows are read from.
using SourceFileHook = std::function<std::filesystem::path(const OrgLink& org)>;
// The report row, of the report's layout, made for a subordinate's row whose key no report row holds; the
// subordinate's row then merges into it.
using MissingRowHook = std::function<db::Record(const db::Record& source)>;
// The merge of one subordinate's rows, where it depends on the subordinate.
using OrgMergeHook = std::function<RowHook(const OrgLink& org)>;
// The carry-up: the rows `target` (a level's table) starts from for `row` (a child's or the level's own)
// whose key none of its rows holds yet, in its layout, every amount at 0 and is_sum set: the rows of that
// row's group from the level's books, none for a group made already.
using StartingRowsHook =
    std::function<std::vector<db::Record>(const db::Table& target, const db::Record& row)>;

// The open report of the window.
struct OpenReport {
    db::Table& report;
    const db::Table* zamKekv = nullptr;  // the current organisation's pairs
    RowSelection selection;
    report::RowMode m = report::RowMode::NumberedKekv;
    std::optional<report::CarryUp> carryUp = {};  // unset: the row mode's
    report::ReportIdentity identity = {};
    RowBooks books = {};
    bool l_corr_for_x = false;  // each rebuilt ancestor gets the cross marks of its folder's rules
    TotalsHook totals = {};     // run on each rebuilt ancestor
    // The fields of the subordinates' rows the hook reads besides the key; empty: every field.
    std::vector<std::string> hookReads = {};
    // A list: the fields of the subordinates' rows it copies besides the row numbers, the others left
    // empty; empty: every field.
    std::vector<std::string> copied = {};
    // Keys the rows of each database by its own book instead of the carry-up's key fields; none: the
    // key fields. A row it gives no key takes no part: it is neither merged into nor changed.
    KeyHook keys = {};
    // The tag the report's rows are offered in: a subordinate's row merges into the first that takes it.
    std::string order = {};
    AfterMergeHook afterMerge = {};
    // Unset: each subordinate's report database.
    SourceFileHook sourceFile = {};
    // Adding and subtracting: a subordinate's row of a key no report row holds gets the row this makes
    // (an empty report then takes the subordinates' rows too); unset: it is listed as not placed.
    MissingRowHook missingRow = {};
    // Adding and subtracting: the merge for each subordinate in place of the hook given.
    OrgMergeHook orgMerge = {};
    // Adding and subtracting: a subordinate's row goes into every report row of its key that takes it (a
    // report whose row numbers repeat); unset: into the first.
    bool intoEveryRow = false;
    // The carry-up: each level's starting rows come from this as the keys of its rows come, beside the row
    // mode's.
    StartingRowsHook startingRowsFor = {};
    // The carry-up from the current organisation: rows of its children that work in its own folder, of the
    // report's fields, which its database does not hold apart; its level adds them as a child's.
    std::vector<db::Record> sharedRows = {};
};

// Where the carry-up starts.
enum class CarryFrom {
    Parent,      // the current organisation's report is the window's, added already
    CurrentOrg,  // the current organisation is rebuilt first, then every ancestor (folderLevelsFrom)
};

struct ConsolidationResult {
    bool changed = false;  // false when there was nothing to read
    int levels = 0;        // the carry-up: the levels rebuilt
    std::vector<UnmatchedRow> unmatched;
    // Rows not added because the report row of their number holds another KEKV.
    std::vector<KekvMismatch> otherKekv;
    // The one message listing the rows no report row took, those of another KEKV included; empty when
    // there are none.
    std::string message() const;
    // The rows of another KEKV alone.
    std::string otherKekvMessage() const;
};

// Adds (op 0) or subtracts the direct subordinates' rows into the open report and toggles is_sum on
// its rows. A list form (Append, Copy) takes out the rows that came from subordinates (by the carry's
// fromOrg) and, adding, appends the subordinates' rows afresh; its own rows stay, is_sum set on adding
// and cleared on subtracting, which takes out those rows without a subordinate too. Without a subordinate,
// or with an empty report that is no list and makes no rows for missing keys, nothing else is read or
// written.
ConsolidationResult do_sum_uorg(const OrgTree& tree, OpenReport& open, const RowHook& hook, int op);
// The same over the given subordinates. One whose database is the open report's own works in its
// parent's folder: its rows are the report's, counted once, and the others are added.
ConsolidationResult do_sum_uorg(const std::vector<OrgLink>& subordinates, OpenReport& open,
                                const RowHook& hook, int op);

// is_sum of the first row of the report; false when it has none.
bool is_uorg_sum(const db::Table& report, const report::ReportCondition& condition);

// Builds the report of the parent and of every further ancestor as adding would, its own figures plus its
// children's: the ancestor's rows of the report are replaced by its starting rows with the children's rows
// placed into them, then its own part (BroughtIn::ownOf) merged in, its crosses kept; an own row no
// starting row takes stays a row of its own. is_sum set; then its cross marks and the form's totals. A list
// keeps the ancestor's own rows and replaces only those that came from its children. From the parent, a
// child working in its parent's folder is refused; from the current organisation the levels are the
// folders' owners, and such a child's children are added in its place, once.
ConsolidationResult do_sum_org_all(const OrgTree& tree, OpenReport& open, const RowHook& hook,
                                   CarryFrom from = CarryFrom::Parent);

}  // namespace pelt::framework::consolidation

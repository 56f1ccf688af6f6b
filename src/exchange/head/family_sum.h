#pragma once
// Summing the subordinates' report families up the tree: for one report table, the rows of one report date
// of the current organisation and then of every ancestor are rebuilt from their own figures and their
// direct subordinates' rows, all levels in one transaction. The members differ only in data: which rows each
// group gets (a zachto column, bal_spr, an annual row book, fixed rows, one row a group or a row number, or
// plain copies), the fields that form the groups and the field that matches a subordinate row to a built row.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::exchange::head {

enum class BuiltRows {
    Zachto,       // the level's zachto rows whose row-number column is not 0
    Pbalance,     // zachto by bal_raz1 (type 1) or bal_raz2
    BalSpr,       // the current organisation's bal_spr rows of the group's type
    RowBook,      // the current organisation's annual row book, within the nstr bounds
    Fixed,        // a fixed list of rows
    OnePerGroup,  // one row a group of the grouping field, numbered 1, 2, ...
    ByRowNumber,  // one row per row number the subordinates have
    Copies,       // the subordinates' rows copied, numbered 1, 2, ... (those of the computer m replaced)
};

struct FixedRow {
    std::vector<std::pair<std::string, db::Value>> fields;
};

struct SumMember {
    std::string family;  // caption of the family
    std::string table;
    BuiltRows built = BuiltRows::Zachto;
    std::string source;                      // zachto column, row book, grouping field
    std::optional<int> nstrUpTo, nstrAbove;  // row-book bounds
    std::vector<std::string> groupFields;
    std::string matchField = "nstr";
    std::vector<FixedRow> fixed;
};

// The dispatch table, in the take's order.
const std::vector<SumMember>& summingMembers();
const SumMember* memberFor(std::string_view table);

// Amount cells of a table: numeric of width 10 or more but nstr; for balance, width 16 exactly.
std::vector<std::string> amountCells(const db::TableDecl& decl);

struct WalkSetup {
    const framework::consolidation::OrgTree& tree;
    text::Date reportDate;
    db::Decimal computer;                   // m of the take, for the copied families
    std::filesystem::path currentReportDb;  // the current organisation's kazna.db: its row books
    // The rows of the current organisation's children that work in its own folder, counted once with its
    // other children's.
    std::vector<db::Record> sharedRows = {};
};

struct FamilySumResult {
    int levels = 0;  // rebuilt
    // The children's rows no built row of their group took (the consolidation's message); empty: none.
    std::string unplaced;
};

// Rebuilds `member.table` of the current organisation and every ancestor by the framework's carry-up
// from the current organisation: each level's own figures plus its children's, adding as adding does (a
// crossed cell on either side adds nothing, an own crossed cell stays crossed), each level starting from
// the member's built rows for every group among its rows. Throws (nothing written) when a level's or
// subordinate's database cannot be read or written, and ConsolidationError naming the subordinate, row and
// field of a sum wider than its field.
FamilySumResult sumUpTheTree(const WalkSetup& setup, const SumMember& member);

}  // namespace pelt::exchange::head

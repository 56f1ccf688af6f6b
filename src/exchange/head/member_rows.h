#pragma once
// The rows each level of a family's sum starts from: for the group of a row its children or it hold, the
// member's built rows of that group (zachto column rows, bal_spr rows, the row book, fixed rows, one row a
// group, or one row a row number), made once per level and group, every amount at 0.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exchange/head/family_sum.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::exchange::head {

// The fields that make two rows of the member one row: its group's, then the match field.
std::vector<std::string> rowKeyOf(const SumMember& member);

class MemberRows {
public:
    // `book`: the current organisation's book rows the member builds from (bal_spr, row book), read once.
    MemberRows(const SumMember& member, std::vector<db::Record> book);

    // The rows `target` starts from for `row`'s group; none when that level made them already (a
    // StartingRowsHook).
    std::vector<db::Record> operator()(const db::Table& target, const db::Record& row);

private:
    // The level's zachto column of the member's rows; none for a member of another book or a level whose
    // zachto lacks it.
    std::optional<std::string> zachtoColumn(const db::Table& target, const db::Record& row);
    std::vector<db::Record> built(const db::Table& target, const db::Record& row);
    std::vector<db::Record> fromZachto(const db::Table& target, const std::string& column) const;
    // One row named as `row`, its amounts at 0.
    std::vector<db::Record> likeRow(const db::Table& target, const db::Record& row) const;
    // A row of `target` with every amount at 0.
    db::Record fresh(const db::Table& target) const;

    const SumMember& member_;
    std::vector<db::Record> book_;
    std::vector<std::string> group_;                     // the key's fields but the match field
    std::map<std::string, std::set<std::string>> made_;  // by the level's schema, its groups
    std::map<std::string, int> numbered_;                // by the level's schema, its last row number
    std::map<std::string, bool> hasColumn_;              // by the level's schema and zachto column
};

// The rows of the current organisation's book `member` builds from, within its row-number bounds.
std::vector<db::Record> memberBook(const SumMember& member, const std::filesystem::path& currentReportDb);

}  // namespace pelt::exchange::head

#pragma once
// What the subordinates' rows brought into the rows of a consolidated report, kept beside the report in
// a table that only consolidation reads (the report's name with "_uo": a row's record number and its
// amounts). With it the carry-up builds an ancestor as adding does, its own figures plus its children's:
// a row's own figures are its stored amounts less what was brought in. A summed row with nothing kept
// (stored before this was kept) holds nothing of its own; a row that is not summed holds all it stores.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::consolidation {

class BroughtIn {
public:
    // Over the stored report table `report`; the kept table is made in its container and schema when
    // missing, so this belongs inside the operation's transaction.
    explicit BroughtIn(db::Table& report);

    // The own part of each of `stored` (rows of the report with their record numbers): the row with every
    // amount less what was brought into it, a crossed cell kept. Rows holding nothing of their own are
    // left out.
    std::vector<db::Record> ownOf(const std::vector<db::Record>& stored) const;
    // Keeps what an adding or subtracting brought into the report's rows: `before` and `after` the merge,
    // row by row, `after` then the rows it made, all stored at `recnos`, summed or not by `summed`. A row
    // summed afterwards keeps what came into it before (what is kept for it, all of it for a summed row
    // without a kept row) with the difference; a row no longer summed keeps nothing.
    void merged(std::span<const db::Record> before, std::span<const db::Record> after,
                std::span<const std::int64_t> recnos, const std::vector<bool>& summed);
    // Keeps `brought[i]` (a row of the report's layout) as what came into the stored row `recnos[i]`
    // (stored by now), in place of what was kept for it.
    void keep(std::span<const std::int64_t> recnos, std::span<const db::Record> brought);
    // Forgets what was kept for those rows.
    void forget(std::span<const std::int64_t> recnos);

private:
    // The kept rows of those record numbers, by record number.
    std::map<std::int64_t, db::Record> keptFor(std::span<const std::int64_t> recnos) const;
    // What came into `row`, a stored row, given what is kept for the rows.
    db::Record broughtInto(const db::Record& row, const std::map<std::int64_t, db::Record>& kept) const;
    // The generated key of a report row; empty when the report has none.
    std::string keyOf(const db::Record& row) const;
    // Whether `kept`, kept for the record number of `row`, was kept for that row.
    bool belongsTo(const db::Record& kept, const db::Record& row) const;
    // The generated keys of the stored report rows of those record numbers.
    std::map<std::int64_t, std::string> storedKeys(std::span<const std::int64_t> recnos) const;

    const db::Table& report_;
    db::Table kept_;
    std::vector<std::string> amounts_;
};

}  // namespace pelt::framework::consolidation

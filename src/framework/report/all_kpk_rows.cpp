/*
 * Adds summary rows with kpk -1 to a fixed list of report tables and marks them deleted again. One
 * static list drives both directions: do_kpk_1 fetches source rows by condition and insertGroups
 * folds them by the entry's key, while del_kpk_1 picks the rows to remove from the same entry. A
 * second build does not look for rows left by the first, so del_kpk_1 has to run between two
 * builds or the summary rows double.
 */
#include "framework/report/all_kpk_rows.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {
namespace {

// Where a table's type 3 total comes from: FromTypesOneTwo reads the kpk -1 rows of types 1 and 2
// for the budget kind, FromEveryType the kpk -1 rows of types other than 0 and 3 with no budget
// kind condition.
enum class TypeThree { None, FromTypesOneTwo, FromEveryType };

struct AllKpkTable {
    const char* name;
    std::vector<std::string> key;
    bool byProgramme = true;
    bool skipTypeThree = false;  // rows of type 3 take no part in the sums by programme
    TypeThree typeThree = TypeThree::None;
};

const std::vector<std::string> kKey = {"p_adi_tp", "datvz", "d_m", "m_k", "oderg", "nstr"};
// With tp in the key, rows that differ only in tp stay separate totals.
const std::vector<std::string> kKeyTp = {"p_adi_tp", "datvz", "d_m", "m_k", "oderg", "tp", "nstr"};

// form_dod232y is the one entry without a sum by programme: its type 3 total is built from kpk -1
// rows the table already holds.
const std::array<AllKpkTable, 12>& allKpkTables() {
    static const std::array<AllKpkTable, 12> tables = {{
        {"form2", kKey},
        {"form2_v", kKey},
        {"form41", kKeyTp},
        {"form42", kKeyTp},
        {"form43", kKey},
        {"form431", kKey},
        {"form44", kKey},
        {"form7kd", kKey, true, true, TypeThree::FromTypesOneTwo},
        {"form7km_1", kKey},
        {"form7km", kKey, true, true, TypeThree::FromTypesOneTwo},
        {"form_dod232y", {"p_adi_tp", "datvz", "nstr"}, false, false, TypeThree::FromEveryType},
        {"form45", kKey},
    }};
    return tables;
}

// Inserts one row per group of `rows` by `key`: the last row read, kpk -1, the amounts summed with
// crossed cells counted as 0, and `type` in p_adi_tp when given.
void insertGroups(db::Table& table, const std::vector<db::Record>& rows, const std::vector<std::string>& key,
                  std::optional<int> type = {}) {
    const std::vector<std::string> amounts = amountFields(table.decl());
    struct Group {
        // Points into the caller's `rows`, which must stay unchanged until the groups are
        // inserted.
        const db::Record* last = nullptr;
        std::vector<db::Decimal> sums;
    };
    std::map<std::vector<std::string>, Group> groups;
    for (const db::Record& r : rows) {
        std::vector<std::string> k;
        for (const std::string& f : key) k.push_back(r[f].toString());
        Group& g = groups[k];
        g.last = &r;
        // Sizes the sums on a group's first row and changes nothing on later ones. Cells 5, -1 and
        // 7 then give 12, the crossed one being passed over.
        g.sums.resize(amounts.size());
        for (std::size_t i = 0; i < amounts.size(); ++i)
            if (!isCrossCell(r[amounts[i]])) g.sums[i] += amountOf(r[amounts[i]]);
    }
    const bool hasKey = !table.decl().generatedKey.empty();
    for (const auto& [k, g] : groups) {
        // Fields outside the amounts, such as names, come from the last row read; a column crossed
        // in every source row becomes 0 here, not a cross.
        db::Record row = *g.last;
        row["kpk"] = -1;
        // The copied key belongs to the source row, so it is emptied before the insert.
        if (hasKey) row[table.decl().generatedKey] = db::Value();
        if (type) row["p_adi_tp"] = *type;
        for (std::size_t i = 0; i < amounts.size(); ++i) row[amounts[i]] = g.sums[i];
        table.insert(row);
    }
}

// The table as stored, its pkey given new keys on insertion.
db::Table openStored(db::Container& reportDb, const char* name) {
    // The stored declaration is changed before the table is opened with it, because insertGroups
    // looks at generatedKey to decide whether to empty the key.
    db::TableDecl decl = db::Table::stored(reportDb, name).decl();
    if (decl.find("pkey") != nullptr) decl.generatedKey = "pkey";
    return db::Table(reportDb, std::move(decl));
}

}  // namespace

void do_kpk_1(db::Container& reportDb, int gOrMBud) {
    db::Transaction tx(reportDb);
    for (const AllKpkTable& entry : allKpkTables()) {
        if (!reportDb.hasTable(entry.name)) continue;
        db::Table table = openStored(reportDb, entry.name);
        if (entry.byProgramme) {
            ReportCondition c;
            // Leaving out kpk -1 keeps summary rows out of their own sums; gOrMBud 0 selects d_m
            // 1, and 1 selects d_m 2.
            c.add("kpk", -1, CompareOp::Ne).add("d_m", gOrMBud + 1);
            // Without this, stored type 3 rows would give a second type 3 total beside the one
            // built below.
            if (entry.skipTypeThree) c.add("p_adi_tp", 3, CompareOp::Ne);
            insertGroups(table, table.fetch(c.toQuery(table.decl())), entry.key);
        }
        // Reads the kpk -1 rows inserted just above, so it must follow the sum by programme. The
        // key lacks p_adi_tp, which puts both types in one group: 100 of type 1 and 40 of type 2
        // make a type 3 row of 140.
        if (entry.typeThree == TypeThree::FromTypesOneTwo) {
            ReportCondition c;
            c.add("kpk", -1)
                .add("p_adi_tp", 1, CompareOp::Ge)
                .add("p_adi_tp", 2, CompareOp::Le)
                .add("d_m", gOrMBud + 1);
            insertGroups(table, table.fetch(c.toQuery(table.decl())),
                         {"datvz", "d_m", "m_k", "oderg", "nstr"}, 3);
        } else if (entry.typeThree == TypeThree::FromEveryType) {
            ReportCondition c;
            c.add("kpk", -1).add("p_adi_tp", 0, CompareOp::Ne).add("p_adi_tp", 3, CompareOp::Ne);
            insertGroups(table, table.fetch(c.toQuery(table.decl())), {"datvz", "nstr"}, 3);
        }
    }
    tx.commit();
}

void del_kpk_1(db::Container& reportDb) {
    db::Transaction tx(reportDb);
    for (const AllKpkTable& entry : allKpkTables()) {
        if (!reportDb.hasTable(entry.name)) continue;
        db::Table table = openStored(reportDb, entry.name);
        ReportCondition c;
        // The other kpk -1 rows of this table were the input of the build, not its result, so they
        // stay. In the remaining tables type 3 totals carry kpk -1 too, and one condition takes
        // both kinds.
        if (entry.typeThree == TypeThree::FromEveryType) {
            c.add("p_adi_tp", 3);
        } else {
            c.add("kpk", -1);
        }
        table.markDeleted(c.toQuery(table.decl()));
    }
    tx.commit();
}

}  // namespace pelt::framework::report

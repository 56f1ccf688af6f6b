/*
 * Fills whole-unit companion fields from their amount fields, table by table. do_king reads the
 * mode from the ini file, returns at once when it is off, and otherwise walks kingTables() and
 * passes each table it can open to fill. Each table has a transaction of its own, so those
 * committed before a failure keep their new values.
 */
#include "schema/imports/king_fill.h"

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "schema/imports/opened_table.h"

namespace pelt::schema::imports {

const std::vector<KingTable>& kingTables() {
    static const std::vector<KingTable> tables = {
        {"form_dod2y", {{"sum", "sumr"}}},
        {"form7kd", {{"f2", "f2r"}, {"f9", "f9r"}}},
        {"form7km_1", {{"f2", "f2r"}, {"f4", "f4r"}}},
        {"form44", {{"f7", "f7r"}}},
        {"form431", {{"ostk", "ostkr"}}},
        {"form43", {{"ostk", "ostkr"}}},
        {"form42", {{"ostk", "ostkr"}}},
        {"form41", {{"ostk", "ostkr"}}},
        {"form2", {{"sum_ostk", "sum_ostkr"}}},
        {"balance", {{"end", "endr"}}},
        {"form_dod15y_1", {{"zal_e", "zal_er"}}},
        {"form_dod14y_1", {{"sum_e", "sum_er"}}},
        {"form_dod32y", {{"d_e", "d_er"}, {"k_e", "k_er"}}},
        {"dod_akb_y", {{"c5", "c5r"}}},
        {"d_30y_n", {{"n4", "n4r"}}},
        {"pbalance", {{"f4", "f4r"}}},
    };
    return tables;
}

KingMode readKingMode(const std::filesystem::path& iniFile) {
    const auto value = text::ReadFileIni(iniFile, "OTHER", "CNFKING");
    if (!value) {
        // The default is stored, so the next read finds "1" and gives the same mode.
        text::WriteFileIni(iniFile, "OTHER", "CNFKING", "1");
        return KingMode::EmptyOnly;
    }
    if (*value == "1") {
        return KingMode::EmptyOnly;
    }
    return *value == "2" ? KingMode::All : KingMode::Off;
}

namespace {

void fill(db::Table& table, const std::vector<KingPair>& pairs, KingMode mode) {
    std::vector<KingPair> present;
    for (const auto& pair : pairs) {
        // Both fields must exist for a pair to be used; testing the layout first keeps the row
        // loop from asking for an absent field.
        if (table.layout()->find(pair.amount) && table.layout()->find(pair.whole)) {
            present.push_back(pair);
        }
    }
    auto rows = table.fetch({.withDeleted = true});
    for (const auto& row : rows) {
        db::FieldValues changed;
        for (const auto& [amount, whole] : present) {
            const auto& current = row[whole];
            // A zero counts as empty. With an amount of 12.60, a companion that is empty or 0
            // becomes 13; one holding 5 stays 5 in EmptyOnly and becomes 13 in All. Emptiness is
            // tested before decimal() is called on the companion.
            if (mode == KingMode::All || current.isEmpty() || current.decimal().isZero()) {
                changed.emplace_back(std::string(whole), row[amount].decimal().rounded(0));
            }
        }
        if (!changed.empty()) {
            table.update(row.recno(), changed);
        }
    }
}

}  // namespace

int do_king(const std::filesystem::path& reportFolder, const std::filesystem::path& iniFile) {
    const auto mode = readKingMode(iniFile);
    if (mode == KingMode::Off) {
        return 0;
    }
    int visited = 0;
    for (const auto& [name, pairs] : kingTables()) {
        auto opened = OpenedTable::open(tableFile(reportFolder, std::string(name)), true);
        if (!opened) {
            continue;
        }
        db::Transaction transaction(opened->container());
        fill(opened->table(), pairs, mode);
        transaction.commit();
        // Counts a table once it was opened and committed, even if none of its pairs was present
        // or no row changed.
        ++visited;
    }
    return visited;
}

}  // namespace pelt::schema::imports

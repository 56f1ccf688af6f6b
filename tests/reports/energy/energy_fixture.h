/*
 * Gives the energy tests an organisation tree with A as the current one, and a cache of open
 * tables. A table is opened on first use and kept until the fixture ends; the writers, the reader
 * and the tables handed to the code under test all take it from there. The application state is
 * shared by the whole process, so it is saved at the start and put back at the end.
 */
#pragma once
// Energy reports in the three-level organisation tree: book rows with fixed keys (one line, one key in
// every organisation), report rows typed into an organisation's table and its cells read back.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/consolidation/org_links.h"
#include "framework/consolidation/tree_fixture.h"
#include "reports/energy/energy_report.h"

namespace pelt::test {

// nstr -> the named cells of the row as text, "|"-joined (a later row of a number replaces an earlier).
using Cells = std::map<std::int64_t, std::string>;

inline const reports::energy::ReportId kMarch{{2011, 3, 31}, 110170};

struct EnergyTree : OrgTreeFixture {
    EnergyTree() { makeCurrent("A"); }
    ~EnergyTree() { shell::appState() = saved; }

    // Each pair of organisation and table gets its own container, even for two tables of one
    // database. References returned earlier stay valid as more tables are opened, because a
    // std::map does not move its elements.
    db::Table& tableOf(const std::string& org, const std::string& name) {
        auto& slot = open[{org, name}];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(db::Table::stored(*slot.db, name));
        }
        return *slot.table;
    }

    void bookRow(const std::string& org, const std::string& key, std::int64_t nstr,
                 db::FieldValues formulas = {}, std::int64_t kod = 1) {
        formulas.insert(formulas.end(),
                        {{"pkey", key}, {"nstr", nstr}, {"kod", kod}, {"cname", "рядок " + key}});
        tableOf(org, "energo_spr").insert(formulas);
    }

    void row(const std::string& org, const std::string& table, const reports::energy::ReportId& id,
             const std::string& bookKey, std::int64_t nstr, db::FieldValues values = {}) {
        values.insert(values.end(), {{"energo_spr", bookKey},
                                     {"datvz", reports::energy::dateValue(id.date)},
                                     {"kpk_kod", db::Decimal(id.kpk)},
                                     {"nstr", nstr}});
        tableOf(org, table).insert(values);
    }

    Cells cells(const std::string& org, const std::string& table, const reports::energy::ReportId& id,
                std::initializer_list<const char*> fields) {
        Cells out;
        for (const db::Record& r : tableOf(org, table).fetch(reports::energy::reportQuery(id))) {
            std::string text;
            for (const char* f : fields) text += (text.empty() ? "" : "|") + r[f].decimal().toString();
            // Row numbers are read as decimals, so the scale is removed first: a 10.000 would have
            // the mantissa 10000, while rescaled to 0 places it is 10.
            out[r["nstr"].decimal().rescaled(0).mantissa()] = text;
        }
        return out;
    }

    reports::energy::ReportTables tables(const std::string& org, const std::string& table) {
        return {reports::energy::layoutOf(table), tableOf(org, table), tableOf(org, "energo_spr")};
    }

    std::vector<framework::consolidation::OrgLink> childrenOf(const std::string& org) {
        const framework::consolidation::OrgTree tree = treeAt(org);
        return framework::consolidation::OrgDirectory(tree).childrenOf(keys.at(org));
    }

    // Initialised before the constructor's body runs, so it keeps the state from before A became
    // current.
    shell::AppState saved = shell::appState();

private:
    struct Handles {
        // The container comes first so that it is destroyed last, after the table made from it.
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    std::map<std::pair<std::string, std::string>, Handles> open;
};

}  // namespace pelt::test

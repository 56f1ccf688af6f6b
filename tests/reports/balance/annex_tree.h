/*
 * Gives annex tests one cached handle for each table of an organisation, opened on first use by
 * table(). A test inserts through that handle, open() passes the same handles of "A" to the form,
 * and amount() reads the stored result back. The constructor makes "A" current and the destructor
 * puts the former application state back, so tests do not affect one another.
 */
#pragma once
// The three-level organisation tree with the balance annexes' tables, and an annex form of the
// current organisation "A" over them.
#include <map>
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "reports/balance/balance_tables.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::reports::balance::test {

struct Registered {
    Registered() { addBalanceTables(schema::reportSchema()); }
};

// Registered comes first among the bases, so the schema knows the balance tables before
// OrgTreeFixture is constructed.
class AnnexTree : private Registered, public pelt::test::OrgTreeFixture {
public:
    AnnexTree() { makeCurrent("A"); }
    ~AnnexTree() { shell::appState() = saved_; }

    // References stay valid while further tables are opened, since std::map does not move its
    // elements. The name must be in the report schema.
    db::Table& table(const std::string& org, const std::string& name) {
        auto& slot = open_[org + "/" + name];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, *schema::reportSchema().find(name));
        }
        return *slot.table;
    }
    std::unique_ptr<framework::annex::AnnexForm> open(framework::annex::AnnexDeclaration annex,
                                                      const framework::report::ReportIdentity& id,
                                                      framework::annex::AnnexHooks hooks = {}) {
        // The table name is read here because annex is moved from in the next statement.
        db::Table& report = table("A", annex.form.table);
        auto form = std::make_unique<framework::annex::AnnexForm>(
            std::move(annex), std::move(hooks), framework::report::ReportTables{report, table("A", "zachto")},
            framework::report::ReportEnv{.childCount = 2, .gOrMBud = 1});
        form->open(id);
        return form;
    }
    // The amount of the first row of `condition` in `name` of "A", or "none".
    std::string amount(const std::string& name, const framework::report::ReportCondition& condition,
                       const char* field) {
        db::Table& t = table("A", name);
        for (const db::Record& r : t.fetch(condition.toQuery(t.decl())))
            return framework::report::amountOf(r[field]).toString(2);
        return "none";
    }

    pelt::test::ScopedMessages messages;

private:
    // Members are destroyed in reverse order, so the table goes before the container it was opened
    // on.
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    // Initialised before the constructor body runs, so it holds the state from before
    // makeCurrent("A").
    shell::AppState saved_ = shell::appState();
    std::map<std::string, Handles> open_;
};

}  // namespace pelt::reports::balance::test

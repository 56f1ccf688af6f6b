/*
 * Lets a test write into an organisation's report table and then open a form over that very table,
 * so what one of them changes the other can read. Opening a form makes its organisation current
 * and leaves it so afterwards. The application state found at construction is put back by the
 * destructor.
 */
#pragma once
// The organisation tree with each organisation's annex tables opened on demand, and annex forms opened
// on them for the current organisation.
#include <map>
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/consolidation/tree_fixture.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"

namespace pelt::reports::annexes::kpk {

inline const db::DateText kDate{"2026-09-30"};

inline framework::report::ReportIdentity reportOf(std::int64_t kpk) {
    return {.ddate = {2026, 9, 30}, .nkpk = kpk, .naditp = 1, .dm = 1, .mk = 1};
}

class KpkAnnexFixture : public ::testing::Test, protected test::OrgTreeFixture {
protected:
    KpkAnnexFixture() { makeCurrent("A"); }
    ~KpkAnnexFixture() override { shell::appState() = saved_; }

    db::Table& table(const std::string& org, const std::string& name) {
        // std::map keeps its entries in place, so a Table& handed out earlier stays valid while
        // further tables are opened.
        auto& slot = open_[org + "/" + name];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, *schema::reportSchema().find(name));
        }
        return *slot.table;
    }
    std::unique_ptr<framework::annex::AnnexForm> open(framework::annex::AnnexDeclaration annex,
                                                      framework::annex::AnnexHooks hooks, std::int64_t kpk,
                                                      const std::string& org) {
        makeCurrent(org);
        // Looked up before annex is moved into the form, because the table name is read from it.
        db::Table& report = table(org, annex.form.table);
        auto form = std::make_unique<framework::annex::AnnexForm>(
            std::move(annex), std::move(hooks), framework::report::ReportTables{report, report},
            framework::report::ReportEnv{.childCount = 2});
        form->open(reportOf(kpk));
        return form;
    }

private:
    struct Open {
        // Declared before table so that it is destroyed after it: the Table is built on this
        // Container.
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    std::map<std::string, Open> open_;
    // Copied before the constructor body calls makeCurrent, so it does not hold that change.
    shell::AppState saved_ = shell::appState();
};

}  // namespace pelt::reports::annexes::kpk

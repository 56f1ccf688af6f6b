/*
 * Builds the annex schema into the organisation tree and opens annex forms on a chosen
 * organisation's table. The set-up rests on the order of construction: registration runs first,
 * then the tree, and openAnnex works on the finished tree.
 */
#pragma once
// The three-level tree with the annex tables registered, and an unused annex's form of one organisation
// opened for 30 September 2026, KPK -1.
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/kpk/kpk_fixture.h"
#include "support/recording_messages.h"

namespace pelt::reports::annexes::unused {

struct RegisteredTables {
    RegisteredTables() { addAnnexTables(schema::reportSchema()); }
};

// RegisteredTables stands first among the bases because bases are built in the order listed: the
// annex tables are in the schema before KpkAnnexFixture's constructor runs.
class UnusedAnnexFixture : private RegisteredTables, public kpk::KpkAnnexFixture {
protected:
    std::unique_ptr<framework::annex::AnnexForm> openAnnex(framework::annex::AnnexDeclaration annex,
                                                           framework::annex::AnnexHooks hooks,
                                                           const std::string& org, std::int64_t type = 1) {
        makeCurrent(org);
        // Taken before annex is moved into the form, since the table's name is read from it.
        db::Table& report = table(org, annex.form.table);
        auto form = std::make_unique<framework::annex::AnnexForm>(
            std::move(annex), std::move(hooks), framework::report::ReportTables{report, table(org, "zachto")},
            framework::report::ReportEnv{.childCount = 2});
        form->open({.ddate = {2026, 9, 30}, .nkpk = -1, .naditp = type});
        return form;
    }

    test::ScopedMessages messages;
};

}  // namespace pelt::reports::annexes::unused

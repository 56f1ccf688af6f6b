/*
 * Gives the tests of this folder an organisation tree with "A" as the current organisation, and
 * short ways to fill and read its databases. Tables are opened on first use and kept, so typed
 * rows, forms and read-back work through the same handles. Rows typed here and forms opened here
 * share the identity kStatement, which is how a form finds its rows. The application state is
 * changed for the life of the fixture and put back at its end.
 */
#pragma once
// Financial-results statements in the three-level organisation tree: book entries and report rows
// typed into an organisation's database, the amounts read back, and a form of the current
// organisation "A".
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/consolidation/tree_fixture.h"
#include "reports/self_supporting/statement_form.h"
#include "schema/reference_books.h"
#include "support/recording_messages.h"

namespace pelt::test {

// nstr -> "n_p_now|n_p_pre".
using Amounts = std::map<std::int64_t, std::string>;

// 30 June is the last day of a quarter, which the imports by quarter rely on. A row typed under
// another date, KPK or type does not belong to this report.
inline const framework::report::ReportIdentity kStatement{
    .ddate = {2011, 6, 30}, .nkpk = 110170, .naditp = 2};

struct StatementTree : OrgTreeFixture {
    // The member `saved` is initialised before this body runs, so it holds the state as it was
    // before "A" became current, and the destructor restores that.
    StatementTree() { makeCurrent("A"); }
    ~StatementTree() { shell::appState() = saved; }

    db::Table& tableOf(const std::string& org, const std::string& name) {
        // Indexing creates an empty slot for a new pair of organisation and table name; a filled
        // slot is reused. Both handles live on the heap, so returned references stay valid while
        // more tables are opened.
        auto& slot = open[{org, name}];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(db::Table::stored(*slot.db, name));
        }
        return *slot.table;
    }

    // The two subordinates, the dates, the programme and the report type the parameter dialog offers.
    void offeredByTheDialog() {
        shell::AppState& state = shell::appState();
        state.P_CHILD_NUM = 2;
        state.setSetting("CUR_DATE", text::Date{2011, 7, 15});
        state.setSetting("G_OR_M_BUD", std::string("0"));
        state.setSetting("CODE_SET", std::string("1"));
        // The two reference books are declared over the containers that tableOf already holds open
        // for "A". Their keys equal the KPK and type of kStatement, so the dialog can offer
        // exactly that report.
        db::Table(tableOf("A", "kpk").container(), schema::kpk())
            .insert({{"kpk", kStatement.nkpk}, {"ckpk", "Програма"}, {"kvk", 1}});
        db::Table(tableOf("A", "adi_tp").container(), schema::adi_tp())
            .insert({{"uid", kStatement.naditp}, {"cname", "Госпрозрахунок"}, {"tp", 2}});
    }

    void book(const std::string& org, const reports::self_supporting::StatementDecl& decl, std::int64_t nstr,
              const std::string& formula, const std::string& name = "") {
        tableOf(org, decl.book)
            .insert(db::FieldValues{{"nstr", nstr}, {"cname", name}, {"formula", formula}});
    }

    void row(const std::string& org, const reports::self_supporting::StatementDecl& decl, std::int64_t nstr,
             const char* now, const char* previous) {
        tableOf(org, decl.table)
            .insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                                    {"kpk", kStatement.nkpk},
                                    {"p_adi_tp", kStatement.naditp},
                                    {"nstr", nstr},
                                    {"n_p_now", *db::Decimal::parse(now)},
                                    {"n_p_pre", *db::Decimal::parse(previous)}});
    }

    // Amounts are rescaled to two decimals, so 7 reads "7.00" whatever scale is stored. Rows are
    // keyed by nstr; of two with one code the later fetched stays.
    Amounts amounts(const std::string& org, const reports::self_supporting::StatementDecl& decl) {
        Amounts out;
        const db::Table& t = tableOf(org, decl.table);
        for (const db::Record& r : t.fetch()) {
            out[r["nstr"].decimal().rescaled(0).mantissa()] = r["n_p_now"].decimal().rescaled(2).toString() +
                                                              "|" +
                                                              r["n_p_pre"].decimal().rescaled(2).toString();
        }
        return out;
    }

    reports::self_supporting::StatementForm& form(const reports::self_supporting::StatementDecl& decl) {
        // A declaration without a type book, such as one whose lines have no types, gives the form
        // a null pointer; asking tableOf for an empty name would be an error of the test.
        const db::Table* types = decl.typeBook.empty() ? nullptr : &tableOf("A", decl.typeBook);
        forms.push_back(std::make_unique<reports::self_supporting::StatementForm>(
            decl,
            framework::report::ReportTables{.report = tableOf("A", decl.table),
                                            .zachto = tableOf("A", "zachto")},
            framework::report::ReportEnv{}, tableOf("A", decl.book), types));
        forms.back()->open(kStatement);
        return *forms.back();
    }

    ScopedMessages messages;
    shell::AppState saved = shell::appState();

private:
    // The table is declared after its container, so it is destroyed first.
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    std::map<std::pair<std::string, std::string>, Handles> open;
    // Declared after `open`, so the forms are destroyed before the tables they were built from.
    std::vector<std::unique_ptr<reports::self_supporting::StatementForm>> forms;
};

}  // namespace pelt::test

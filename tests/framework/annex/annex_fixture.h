/*
 * Gives annex tests an organisation tree whose report databases each hold the same small table,
 * plus short helpers to fill it, open a form over it and read it back as one line of text. Rows
 * written by row() carry the date, type and kpk of kAnnexReport, so a form opened on that report
 * finds them. Database handles are opened on first use and kept until the fixture ends, while the
 * application state is put back in the destructor.
 */
#pragma once
// The three-level organisation tree with a small annex table in every organisation's report database,
// and an annex form of the current organisation "A" over it.
#include <map>
#include <memory>
#include <string>

#include "framework/annex/annex_form.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::test {

namespace report = framework::report;

// pkey is generated, so row() does not supply it, and the nstr tag is what cells() orders by. The
// amounts hold two decimals in a width of 16.
inline db::TableDecl annexTable() {
    using namespace db::fields;
    return {.name = "d_annex",
            .fields = {C("pkey", 10), D("datvz"), N("p_adi_tp", 5, 0), N("kpk", 8, 0), N("nstr", 6, 0),
                       N("kekv", 6, 0), C("cname", 254), N("s1", 16, 2), N("s2", 16, 2), C("note", 40),
                       L("is_sum"), C("uorg", 10)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

// Must agree with row(): naditp 1 is its p_adi_tp, nkpk -1 its kpk, and ddate the same day as
// kAnnexDate. With a difference the form's filter would pass over the rows.
inline const report::ReportIdentity kAnnexReport{
    .ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .dm = 0, .mk = 1};
inline const db::DateText kAnnexDate{"2026-09-30"};

// An annex of free rows over s1 and s2, with the given totals and consolidation.
inline framework::annex::AnnexDeclaration testAnnex() {
    framework::annex::AnnexDeclaration annex;
    annex.form.formName = "d_annex";
    annex.form.table = "d_annex";
    annex.form.rowMode = report::RowMode::Numbered;
    annex.form.amountFields = annex.form.mergeFields = annex.form.roundFields =
        annex.form.div1000Fields = {"s1", "s2"};
    // With cross marks on, an amount of -1 means a crossed cell and not a number to add.
    annex.form.crossMarks = true;
    annex.caption = "Додаток";
    annex.filter = framework::annex::FilterKind::DateTypeKpk;
    annex.totals = {
        .kind = framework::annex::TotalKind::ByNumber, .fields = {"s1", "s2"}, .insertMissing = true};
    return annex;
}

class AnnexTree : public OrgTreeFixture {
public:
    AnnexTree() {
        // Each database is opened just long enough to get its table and is closed again at the end
        // of the pass.
        for (const auto& [org, folder] : folders) {
            db::Container reports(reportDb(org));
            db::ensureTable(reports, annexTable());
        }
        makeCurrent("A");
    }
    // saved_ is initialised before the constructor body calls makeCurrent, so the state that goes
    // back is the one from before that call.
    ~AnnexTree() { shell::appState() = saved_; }

    // The reference stays good while other organisations are opened, since a std::map does not
    // move its elements.
    db::Table& reportOf(const std::string& org) {
        Handles& slot = open_[org];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, annexTable());
            slot.zachto = std::make_unique<db::Table>(*slot.db, schema::zachto());
        }
        return *slot.table;
    }
    // The amounts must be parseable text, because the parse result is dereferenced unchecked; "-1"
    // makes a crossed cell.
    void row(const std::string& org, std::int64_t nstr, const char* s1, const char* s2 = "0",
             const std::string& name = {}, std::int64_t kekv = 0) {
        reportOf(org).insert(db::FieldValues{{"datvz", kAnnexDate},
                                             {"p_adi_tp", 1},
                                             {"kpk", -1},
                                             {"nstr", nstr},
                                             {"kekv", kekv},
                                             {"cname", name},
                                             {"s1", *db::Decimal::parse(s1)},
                                             {"s2", *db::Decimal::parse(s2)}});
    }
    // "nstr:s1/s2" of the report's rows in row-number order, with "*" for an appended row.
    std::string cells(const std::string& org) {
        std::string out;
        for (const db::Record& r : reportOf(org).fetch({.order = "nstr"})) {
            if (!out.empty()) out += " ";
            // A filled uorg marks a row appended from a subordinate, so 10*:7.00/0.00 is an
            // appended row 10.
            out += report::codeOf(r["nstr"]) + (r["uorg"].text().empty() ? "" : "*") + ":" +
                   report::amountOf(r["s1"]).toString(2) + "/" + report::amountOf(r["s2"]).toString(2);
        }
        return out;
    }
    // The form of `org`, made the current organisation.
    std::unique_ptr<framework::annex::AnnexForm> form(framework::annex::AnnexDeclaration annex = testAnnex(),
                                                      framework::annex::AnnexHooks hooks = {},
                                                      const std::string& org = "A") {
        makeCurrent(org);
        // Opens the handles first: open_[org] on an organisation not yet used would make a slot of
        // null pointers, which the next statement dereferences.
        reportOf(org);
        auto made = std::make_unique<framework::annex::AnnexForm>(
            std::move(annex), std::move(hooks), report::ReportTables{*open_[org].table, *open_[org].zachto},
            report::ReportEnv{.childCount = 2});
        made->open(kAnnexReport);
        return made;
    }

    ScopedMessages messages;

private:
    // db is declared first so that it is destroyed last, after the tables that were built on it.
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table, zachto;
    };
    shell::AppState saved_ = shell::appState();
    std::map<std::string, Handles> open_;
};

}  // namespace pelt::test

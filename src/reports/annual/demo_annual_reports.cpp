/*
 * Goes through the organisation tree once and writes three reports for each member: two two-part
 * forms imported from the accounting tables and then scaled, and Form 9 from fixed figures. The
 * root gets the previous year's identity and a share summed from its own and its direct
 * subordinates'; the others get the given year and the share of their depth. Messages raised
 * during the walk go to a temporary sink that turns all but one expected text into an exception.
 * The two-part forms are totalled at full amounts before scaling, whereas Form 9 is scaled as it
 * is entered and totalled afterwards.
 */
#include "reports/annual/demo_annual_reports.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "framework/report/cells.h"
#include "framework/two_part/two_part_session.h"
#include "platform/db/transaction.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/form6_import.h"
#include "reports/annual/form9.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual {

namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;
namespace two_part = framework::two_part;

// The demo's accounting tables disagree on rows 100 and 180 of Form 6 on purpose; any other message
// stops the demo writer.
class DemoImportSink : public shell::MessageSink {
public:
    // The text must equal kRows100And180 exactly, and the icon plays no part. The exception passes
    // through the code that raised the message and carries its title and text.
    void show(shell::MessageIcon, std::string_view title, std::string_view text) override {
        if (text != kRows100And180) throw std::runtime_error(std::string(title) + ": " + std::string(text));
    }
    // Questions are answered with no, so the demo writer does not wait for a user.
    bool ask(std::string_view, std::string_view) override { return false; }
};

// Replaces the message sink for the lifetime of the object. The destructor puts the earlier one
// back even when an import throws.
class ScopedDemoImportSink {
public:
    ScopedDemoImportSink() : previous_(shell::installMessageSink(std::make_unique<DemoImportSink>())) {}
    ~ScopedDemoImportSink() { shell::installMessageSink(std::move(previous_)); }
    // Two copies would both claim to restore the one earlier sink, so copying is ruled out.
    ScopedDemoImportSink(const ScopedDemoImportSink&) = delete;
    ScopedDemoImportSink& operator=(const ScopedDemoImportSink&) = delete;

private:
    // Owns the replaced sink while the demo's is installed; the destructor moves it out.
    std::unique_ptr<shell::MessageSink> previous_;
};

// Only the report database and the key belong to the member. The same vuz.ini goes to each of
// them, so the imports start from the same accounting tables, and importTwoPart has to scale the
// result.
report::ReportPlaces placesOf(const consolidation::TreeMember& member, const std::filesystem::path& systemDb,
                              const std::filesystem::path& vuzIni) {
    return {.reportDb = member.link.reportDb,
            .systemDb = systemDb,
            .vuzIni = vuzIni,
            .currentOrg = member.link.key};
}

// Every uncrossed amount of the report's rows of the part taken at `share` per cent.
void scale(two_part::PartForm& part, int share) {
    db::Table& table = part.table();
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(part.condition().toQuery(table.decl()))) {
        // Crossed cells are left out of the update and keep their cross. Computed rows are scaled
        // like entered ones, with two decimals kept: 1234.56 at a share of 24 is 296.2944 and is
        // stored as 296.29.
        db::FieldValues scaled;
        for (const std::string& field : part.declaration().mergeFields)
            if (const db::Decimal value = report::amountOf(row[field]); !value.isCross())
                scaled.emplace_back(field,
                                    db::Decimal::divide(value * db::Decimal(share), db::Decimal(100), 2));
        table.update(row.recno(), scaled);
    }
    tx.commit();
}

void importTwoPart(const AnnualTwoPartDecl& decl, const report::ReportPlaces& places,
                   const std::filesystem::path& dataRoot, const report::ReportIdentity& id, int share) {
    // The callback holds a reference to `decl`. The callers pass form5() and form6() as
    // temporaries, which live until the call ends and so outlast the session.
    two_part::TwoPartSession session(decl.session, places, dataRoot, report::ReportEnv{},
                                     [&decl](two_part::TwoPartReport& r, report::ReportHost& host) {
                                         totalAndReport(decl, r, host.reportTypes());
                                     });
    two_part::TwoPartReport& opened = session.report();
    opened.open(id);
    // Rows are listed, filled from the accounting tables and totalled in that order; scaling
    // follows, so totals and their messages rest on the full amounts.
    opened.insertList();
    decl.importData(opened, places.vuzIni, {});
    opened.DoSum();
    // At the full share the imported and totalled amounts stand as they are.
    if (share == 100) return;
    for (std::size_t p = 0; p < 2; ++p) scale(opened.part(p), share);
}

// The entered rows of Form 9 for the whole university: opening balances, own revenue and what it paid.
constexpr std::pair<std::int64_t, std::int64_t> kForm9Figures[] = {
    {52, 9000},   {90, 40000},  {110, 60000}, {120, 15000}, {130, 8000}, {140, 5000}, {150, 2000},
    {420, 45000}, {430, 20000}, {440, 6000},  {460, 1000},  {470, 2000}, {480, 3000}, {490, 12000}};

// Lists Form 9, enters its rows at the organisation's share, totals them, and gives every row the
// previous year's amount as nine tenths of this year's.
void enterForm9(const report::ReportPlaces& places, const std::filesystem::path& dataRoot,
                const report::ReportIdentity& id, int share) {
    // Built on the first call and shared by the sessions of all organisations, each of which it
    // outlives.
    static const AnnualFormDecl decl = form9();
    AnnualFormSession session(decl, places, dataRoot, report::ReportEnv{});
    session.open(id);
    two_part::PartForm& form = session.form();
    form.insert_list();
    db::Table& table = form.table();
    // Makes one pass over the report's rows in its own transaction. `valuesOf` returns the fields
    // to change and gives an empty list for a row to be left alone.
    const auto update = [&table, &form](const auto& valuesOf) {
        db::Transaction tx(table.container());
        for (const db::Record& row : table.fetch(form.condition().toQuery(table.decl())))
            table.update(row.recno(), valuesOf(row));
        // Committed before the pass returns, so DoSum works on stored figures and the second pass
        // reads its results.
        tx.commit();
    };
    update([share](const db::Record& row) {
        const auto figure = std::ranges::find(kForm9Figures, report::wholeOf(row["nstr"]),
                                              &std::pair<std::int64_t, std::int64_t>::first);
        db::FieldValues values;
        // Rows without a figure and crossed cells get nothing. Row 110 at a share of 24 takes
        // 60000 * 24 / 100 = 14400; the figures are whole thousands, so the integer division loses
        // nothing.
        if (figure != std::end(kForm9Figures) && !report::amountOf(row["now_y"]).isCross())
            values.emplace_back("now_y", db::Decimal(figure->second * share / 100));
        return values;
    });
    session.DoSum();
    // Runs after DoSum so that computed rows get a previous year too: 14400 now gives 12960. A
    // cross in either column leaves the row untouched.
    update([](const db::Record& row) {
        db::FieldValues values;
        const db::Decimal now = report::amountOf(row["now_y"]);
        if (!now.isCross() && !report::amountOf(row["pred_y"]).isCross())
            values.emplace_back("pred_y", db::Decimal::divide(now * db::Decimal(9), db::Decimal(10), 2));
        return values;
    });
}

}  // namespace

// The key of the demo's annual reports is set here alone; the writer of the late forms uses it
// too, so a change moves both sets.
report::ReportIdentity demoAnnualReport(int year) {
    return {.ddate = {year, 12, 31}, .nkpk = -1, .naditp = 1};
}

void writeDemoAnnualReports(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                            int year) {
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    const std::vector<consolidation::TreeMember> members = consolidation::wholeTree(systemDb, dataRoot);
    // The root keeps last year's reports only, with its direct subordinates' added in as it sent them:
    // this year's it lists, imports and adds up itself.
    int consolidated = consolidation::demoShare(0);
    // With three direct subordinates the root's share is demoShare(0) + 3 * demoShare(1). Deeper
    // members are not counted.
    for (const consolidation::TreeMember& member : members)
        if (member.depth == 1) consolidated += consolidation::demoShare(1);
    // In place before the first import and until the function returns or throws.
    const ScopedDemoImportSink messages;
    for (const consolidation::TreeMember& member : members) {
        const report::ReportPlaces places = placesOf(member, systemDb, vuzIni);
        const bool root = member.depth == 0;
        // The root's reports are dated a year earlier, which leaves its report of `year` unwritten
        // here.
        const report::ReportIdentity id = demoAnnualReport(root ? year - 1 : year);
        const int share = root ? consolidated : consolidation::demoShare(member.depth);
        importTwoPart(form5(), places, dataRoot, id, share);
        importTwoPart(form6(), places, dataRoot, id, share);
        enterForm9(places, dataRoot, id, share);
    }
}

}  // namespace pelt::reports::annual

/*
 * Walks the organisation tree and, for each member below the root, writes four reports under one
 * identity: two formula forms first, then two listed annexes put straight into the member's report
 * database. The formula forms go through a form session: rows are listed, fixed figures entered
 * and book formulas copied, and the totals then read what was committed. The annexes skip the
 * session and insert their rows and total row themselves. The member's depth sets the share by
 * which the fixed figures are scaled. A failed total throws and ends the walk, while reports
 * already committed stay.
 */
#include "reports/annual/demo_annual_late.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/annex/annex_filter.h"
#include "framework/consolidation/tree_walk.h"
#include "framework/report/cells.h"
#include "framework/rowbook/book_formulas.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/annual/demo_annual_reports.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "reports/annual/formula_totals.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::annual {

namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

// The rows listed for the annexes are numbered from 1 to 3, so this number cannot collide with
// them and sorts after them.
constexpr std::int64_t kTotalRow = 9999;

// The figures of an organisation one level below the root; a level deeper gives 6/25 of them (the
// demo's shares), whole hryvnias either way.
db::Decimal scaled(std::int64_t amount, int share) { return db::Decimal(amount * share / 25); }

// The entered rows of Forms 15 and 14; the books compute the others.
const std::map<std::int64_t, std::int64_t> kShortages = {{20, 2000}, {30, 3600},  {50, 1200},
                                                         {60, 2400}, {80, 900},   {90, 500},
                                                         {100, 400}, {120, 1500}, {130, 800}};
// Keys are values of `nstr`. The amounts here and in the shortages are multiples of 25, so the
// integer division in scaled drops nothing: 2500 at a share of 6 gives 2500 * 6 / 25 = 600.
const std::map<std::int64_t, std::int64_t> kFundSpending = {{120, 185000}, {130, 42000}, {150, 6000},
                                                            {160, 9500},   {170, 2500},  {180, 31000}};

report::ReportPlaces placesOf(const consolidation::TreeMember& member, const std::filesystem::path& systemDb,
                              const std::filesystem::path& vuzIni) {
    return {.reportDb = member.link.reportDb,
            .systemDb = systemDb,
            .vuzIni = vuzIni,
            .currentOrg = member.link.key};
}

// Lists the form's rows, fills its entered rows, takes the book's formulas and totals.
void fillFormulaForm(const AnnualFormDecl& decl, const std::string& amount,
                     const std::map<std::int64_t, std::int64_t>& figures, const report::ReportPlaces& places,
                     const std::filesystem::path& folder, const report::ReportIdentity& id, int share) {
    AnnualFormSession session(decl, places, folder, {});
    // The report is opened before its rows are listed, because the condition and identity used
    // further down are those of the opened form.
    session.open(id);
    framework::two_part::PartForm& form = session.form();
    // The loop below updates rows and inserts none, so they must exist by then; a figure whose row
    // is not in the list is passed over.
    form.insert_list();
    db::Table& table = form.table();
    const db::Query rows = form.condition().toQuery(table.decl());
    // Entered figures and copied formulas are committed together. The totals wait until after the
    // commit, since they work in a transaction of their own.
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(rows))
        if (const auto figure = figures.find(report::wholeOf(row["nstr"])); figure != figures.end())
            table.update(row.recno(), {{amount, scaled(figure->second, share)}});
    // Form 14's totals get no book and run the formulas the rows hold, so its rows need this copy.
    // Form 15's totals are given the book as well.
    framework::rowbook::copyBookFormulas(session.book(), table, rows, kBookFormulaRows);
    tx.commit();
    const framework::formula::RunResult result =
        decl.totals(table, form.condition(), session.book(), session.host().reportTypes(), form.identity());
    // Rows that could not be computed stop the demo with the form's caption in the message; the
    // figures committed above remain in the table.
    if (!result.failures.empty())
        throw std::runtime_error("Демонстраційний звіт «" + decl.caption + "»: " + result.message());
}

// An annex row without its report key: writeListed adds the key fields and `nstr` itself, so
// `values` must not repeat them.
struct DemoRow {
    std::int64_t nstr;
    db::FieldValues values;
};

// The rows, then the total row 9999 with the sums of the positive `amounts`.
void writeListed(db::Container& reports, const char* tableName, const report::ReportIdentity& id,
                 const std::vector<DemoRow>& rows, const std::vector<std::string>& amounts) {
    // The result of find is dereferenced at once, so the name must be that of a table in the
    // schema.
    db::Table table(reports, *schema::reportSchema().find(tableName));
    // The equalities of this condition also supply the key fields of the inserted rows, so the
    // rows fall under the filter that selects the report.
    const report::ReportCondition condition =
        framework::annex::annexCondition(framework::annex::FilterKind::DateTypeKpk, id);
    std::map<std::string, db::Decimal> totals;
    db::Transaction tx(table.container());
    for (const DemoRow& row : rows) {
        db::FieldValues values = condition.equalValues();
        values.emplace_back("nstr", row.nstr);
        values.insert(values.end(), row.values.begin(), row.values.end());
        // The name is tested first, so text fields such as `num` are never read as decimals. At a
        // share of 25 the accounts add up to 15400 + 2600 + 4200 = 22200.
        for (const auto& [field, value] : row.values)
            if (std::ranges::find(amounts, field) != amounts.end() && value.decimal() > db::Decimal(0))
                totals[field] += value.decimal();
        table.insert(values);
    }
    // A field with no positive amount has no entry in `totals` yet; the lookup makes one, so the
    // total row still gets a value for every listed amount, as for `sum_2_z`.
    db::FieldValues total = condition.equalValues();
    total.emplace_back("nstr", kTotalRow);
    for (const std::string& field : amounts) total.emplace_back(field, totals[field]);
    table.insert(total);
    tx.commit();
}

// Two accounts of the organisation's own and the system's shared special-fund account, which the root's
// merge by account adds into one row.
std::vector<DemoRow> demoAccounts(std::size_t index, int share) {
    // The index counts the root too and differs for each member, which keeps the accounts apart:
    // index 1 gives 11 and the number 35214011000001. Up to index 89 the part has two digits and
    // the number 14, like the shared account.
    const std::string own = std::to_string(10 + index);
    const std::string treasury = "ГУДКСУ у Дніпропетровській області";
    return {
        {1, {{"num", "352140" + own + "000001"}, {"cname_kaz", treasury}, {"sum_z", scaled(15400, share)}}},
        {2,
         {{"num", "260090" + own + "000002"},
          {"cname_kaz", "АТ «Укрсиббанк»"},
          {"sum_z", scaled(2600, share)}}},
        {3, {{"num", "35223099000000"}, {"cname_kaz", treasury}, {"sum_z", scaled(4200, share)}}}};
}

// The amounts split the same total as demoAccounts, 15400 + 4200 + 0 + 2600 = 22200, so the two
// annexes agree; a change to one set needs the same change in the other.
std::vector<DemoRow> demoInstitution(const std::string& name, int share) {
    return {{1,
             {{"cname", name},
              {"sum_1_z", scaled(15400, share)},
              {"sum_1_s", scaled(4200, share)},
              {"sum_2_z", db::Decimal(0)},
              {"sum_2_s", scaled(2600, share)}}}};
}

}  // namespace

void writeDemoLateAnnualReports(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                                int year) {
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    const std::vector<consolidation::TreeMember> members = consolidation::wholeTree(systemDb, dataRoot);
    const report::ReportIdentity id = demoAnnualReport(year);
    const AnnualFormDecl shortages = form15(), spending = form14();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const consolidation::TreeMember& member = members[i];
        if (member.depth == 0) continue;  // the root adds its subordinates' reports itself
        const int share = consolidation::demoShare(member.depth);
        const report::ReportPlaces places = placesOf(member, systemDb, vuzIni);
        fillFormulaForm(shortages, "sumr", kShortages, places, member.link.folder, id, share);
        fillFormulaForm(spending, "n1", kFundSpending, places, member.link.folder, id, share);
        // Opened after both form sessions have ended, as each lives only inside its
        // fillFormulaForm call.
        db::Container reports(member.link.reportDb);
        writeListed(reports, "form_dod3y", id, demoAccounts(i, share), {"sum_z"});
        writeListed(reports, "form_dod4y", id, demoInstitution(member.link.name, share),
                    {"sum_1_z", "sum_1_s", "sum_2_z", "sum_2_s"});
    }
}

}  // namespace pelt::reports::annual

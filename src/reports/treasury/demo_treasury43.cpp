/*
 * Fills the treasury reports of a demo installation by driving the real forms instead of writing
 * finished rows. writeDemoTreasury reads the organisation tree, stores the faculty's settings and
 * replacement pair, then opens four reports for each organisation below the root. In each one the
 * form lists its rows, fillTypedCells puts a share of the root's figures into the cells a user
 * could type in, and the form totals itself. The figures are therefore inputs only, and the sums
 * follow from the form's own rules.
 */
#include "reports/treasury/demo_treasury43.h"

#include <map>
#include <string>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/treasury/ui/treasury_report.h"
#include "schema/demo_installation.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::treasury {

namespace {

namespace consolidation = framework::consolidation;

constexpr std::int64_t kResearch = 2201040;
constexpr int kFaculty = 1;  // the root's first child in the demo tree

using Figures = std::map<std::string, const char*>;  // field: the root's figure
// One form row with the root's figures for it. A field left out is not touched by fillTypedCells:
// row 40 of kForm42 has no ostn, so that cell stays as the form listed it.
struct Line {
    std::int64_t nstr;  // the form's row number
    Figures figures;
};

// Fees and rent received, spent on materials and services (Form 4-2's row numbers).
const std::vector<Line> kForm42 = {
    {20, {{"zat", "600000"}, {"ostn", "12000"}, {"ndoch", "468000"}, {"finans", "450000"}}},
    {40, {{"zat", "48000"}, {"ndoch", "36000"}, {"finans", "36000"}}},
    {140, {{"zat", "420000"}, {"rasx", "315000"}, {"fakt", "307500"}}},
    {170, {{"zat", "180000"}, {"rasx", "135000"}, {"fakt", "135000"}}},
    {240, {{"zat", "48000"}, {"rasx", "36000"}, {"fakt", "36400"}}},
};
// The special fund's grants by KEKV (Form 4-3's row numbers).
const std::vector<Line> kForm43 = {
    {60,
     {{"zat", "960000"},
      {"lim", "720000"},
      {"ostn", "8000"},
      {"finans", "720000"},
      {"rasx", "708000"},
      {"fakt", "708000"}}},
    {90,
     {{"zat", "211200"}, {"lim", "158400"}, {"finans", "158400"}, {"rasx", "155760"}, {"fakt", "155760"}}},
    {110, {{"zat", "84000"}, {"finans", "63000"}, {"rasx", "63000"}, {"fakt", "61500"}}},
    {140, {{"zat", "36000"}, {"finans", "27000"}, {"rasx", "27000"}, {"fakt", "27000"}}},
};
// The figures hang together as in kForm43: row 90 is 22 per cent of row 60 (35200 of 160000, 25740
// of 117000), and lim is three quarters of zat. Change them together to keep the reports
// plausible.
const std::vector<Line> kForm43Research = {
    {60,
     {{"zat", "160000"}, {"lim", "120000"}, {"finans", "120000"}, {"rasx", "117000"}, {"fakt", "117000"}}},
    {90, {{"zat", "35200"}, {"lim", "26400"}, {"finans", "26400"}, {"rasx", "25740"}, {"fakt", "25740"}}},
};
// A grant in dollars for equipment and a service paid in euros (Form 4-3.1's row numbers).
const std::vector<Line> kForm431 = {
    {110,
     {{"nkodval", "840"},
      {"zat", "410000"},
      {"ostn_c", "1500"},
      {"ostn", "61500"},
      {"finans_c", "8000"},
      {"finans", "328000"},
      {"rate_odd", "4200"},
      {"rasx_c", "7200"},
      {"rasx", "295200"},
      {"fakt_c", "7200"},
      {"fakt", "295200"}}},
    {140,
     {{"nkodval", "978"},
      {"zat", "90000"},
      {"finans_c", "1800"},
      {"finans", "81000"},
      {"rasx_c", "1500"},
      {"rasx", "67500"},
      {"fakt_c", "1500"},
      {"fakt", "67500"}}},
};

// Holds references, so the layout and the lines must outlive it; the lists used here live as long
// as the program.
struct DemoReport {
    const TreasuryLayout& form;
    std::int64_t kpk;
    const std::vector<Line>& lines;
};

// The figure of `share` per cent of the root's, the currency code as it stands.
db::Decimal scaled(const std::string& field, const char* figure, int share) {
    // The figure must parse, as the result is dereferenced without a test; keep the tables above
    // to plain decimal numbers.
    const db::Decimal value = *db::Decimal::parse(figure);
    if (field == "nkodval") return value;
    // The share becomes a fraction of two decimals: 40 per cent of 600000 is 600000 * 0.40 =
    // 240000.00.
    return (value * db::Decimal::fromMantissa(share, 2)).rescaled(2);
}

// The lines' figures into the cells the form's rule opens; a crossed cell stays crossed.
void fillTypedCells(TreasuryForm& form, const std::vector<Line>& lines, int share) {
    db::Table& table = form.table();
    // The grid's own rule decides which cells are filled, so a figure listed for a closed cell is
    // dropped without an error, as is a line whose row number the report does not have.
    const framework::report::CellRule& rule = form.layout().cellRule;
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(form.condition().toQuery(table.decl()))) {
        const std::int64_t nstr = row["nstr"].decimal().rescaled(0).mantissa();
        const framework::report::GridRowKeys keys{row["kekv"].decimal().rescaled(0).mantissa(), nstr};
        for (const Line& line : lines) {
            if (line.nstr != nstr) continue;
            db::FieldValues cells;
            for (const auto& [field, figure] : line.figures) {
                // A cross is stored as -1. It is tested here as well as handed to the rule, so
                // that no figure replaces it whatever the rule answers.
                const bool crossed = row[field].decimal() == db::Decimal(-1);
                if (rule.evaluate(field, keys, crossed, framework::report::CellEvent::Leave).stores &&
                    !crossed)
                    cells.emplace_back(field, scaled(field, figure, share));
            }
            table.update(row.recno(), cells);
        }
    }
    tx.commit();
}

void setOne(db::Table& settings, const std::string& org, const char* name) {
    settings.insert(
        db::FieldValues{{"p_child", org}, {"c_name", std::string(name)}, {"c_val", "1"}, {"c_type", "N"}});
}

// The faculty reports its services (2240) under materials (2210).
void addReplacementPair(const std::filesystem::path& reportDb) {
    // The container is local and closes on return, before the reports are opened on the same
    // database.
    db::Container reports(reportDb);
    db::Table pairs = db::Table::stored(reports, "zam_kekv");
    pairs.insert(db::FieldValues{{"kpk", std::to_string(schema::kDemoProgramme)},
                                 {"chto_kekv", std::int64_t{2240}},
                                 {"nachto_kekv", std::int64_t{2210}}});
}

}  // namespace

// The programme is only the default here: writeDemoTreasury replaces nkpk for each report it
// opens.
framework::report::ReportIdentity demoTreasuryReport(int year) {
    return {.ddate = {year, 9, 30}, .nkpk = schema::kDemoProgramme, .naditp = 2, .dm = 1, .mk = 1, .tp = 1};
}

void writeDemoTreasury(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year) {
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    std::vector<consolidation::TreeMember> members;
    {
        // The block closes the system database before the reports are given its path. The settings
        // are committed together, and a tree without a child of the root ends in an out_of_range
        // exception from at().
        db::Container system(systemDb);
        members = consolidation::wholeTree(system, dataRoot);
        db::Table settings(system, schema::settings());
        db::Transaction tx(system);
        for (const char* name : kDemoTreasurySettings) setOne(settings, members.at(kFaculty).link.key, name);
        tx.commit();
    }
    addReplacementPair(members.at(kFaculty).link.reportDb);
    // Form 4-3 stands twice, under two programmes, so an organisation gets four reports from three
    // layouts.
    const DemoReport reports[] = {{form42Layout(), schema::kDemoProgramme, kForm42},
                                  {form43Layout(), schema::kDemoProgramme, kForm43},
                                  {form43Layout(), kResearch, kForm43Research},
                                  {form431Layout(), schema::kDemoProgramme, kForm431}};
    for (const consolidation::TreeMember& member : members) {
        if (member.depth == 0) continue;  // the root adds its subordinates' reports itself
        for (const DemoReport& r : reports) {
            framework::report::ReportIdentity id = demoTreasuryReport(year);
            id.nkpk = r.kpk;
            TreasuryReport opened(r.form, id, {},
                                  {.reportDb = member.link.reportDb,
                                   .systemDb = systemDb,
                                   .vuzIni = vuzIni,
                                   .currentOrg = member.link.key});
            opened.open();
            TreasuryForm& form = opened.form();
            // The order matters: the rows must be listed before there are cells to fill, and the
            // totals come last because they are made from the filled cells.
            form.insert_list();
            fillTypedCells(form, r.lines, consolidation::demoShare(member.depth));
            form.DoSum();
        }
    }
}

}  // namespace pelt::reports::treasury

#include "reports/self_supporting/demo_statements.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "framework/imports/source_files.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/annual/demo_annual.h"
#include "reports/self_supporting/statement_report.h"
#include "reports/self_supporting/statement_totals.h"
#include "schema/demo_installation.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

// Sales revenue per quarter, this year and last: credit 701/01, debit 361/01 (row 10's formula).
constexpr int kRevenue[] = {120000, 135000, 128000, 150000};
constexpr int kRevenueBefore[] = {110000, 118000, 121000, 140000};

std::vector<annual::NamedRow> revenuePostings(int year, const int (&amounts)[4]) {
    std::vector<annual::NamedRow> rows;
    for (unsigned quarter = 0; quarter < 4; ++quarter)
        rows.push_back(
            {{"DATA", std::chrono::year_month_day{std::chrono::year(year),
                                                  std::chrono::month(quarter * 3 + 2), std::chrono::day(15)}},
             {"BSKRE", std::string("701")},
             {"SSKRE", std::string("01")},
             {"BSDEB", std::string("361")},
             {"SSDEB", std::string("01")},
             {"SUMME", db::Decimal(amounts[quarter])}});
    return rows;
}

void writeRevenue(const std::filesystem::path& vuzIni, int year) {
    const std::vector<dbf::Field> fields = {
        {"DATA", dbf::FieldType::Date},          {"BSDEB", dbf::FieldType::Character, 3},
        {"SSDEB", dbf::FieldType::Character, 2}, {"BSKRE", dbf::FieldType::Character, 3},
        {"SSKRE", dbf::FieldType::Character, 2}, {"SUMME", dbf::FieldType::Numeric, 16, 2}};
    namespace imports = framework::imports;
    annual::appendRows(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_BALANS"), fields,
                       revenuePostings(year, kRevenue));
    annual::appendRows(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_OLDBAL"), fields,
                       revenuePostings(year - 1, kRevenueBefore));
}

// A subordinate's entered lines of Form 2 (2-m takes the rows its book has), before the share: the
// reporting period and the previous one. Revenue less costs leaves an operating loss.
const std::map<std::int64_t, std::pair<int, int>> kEntered = {
    {10, {1600, 1500}}, {40, {1200, 1100}}, {60, {200, 180}}, {70, {1000, 900}}, {80, {120, 100}},
    {90, {80, 70}},     {120, {900, 800}},  {140, {40, 30}},  {180, {30, 20}}};

void fillEntered(StatementForm& form, int share) {
    db::Table& table = form.table();
    const auto formulas = bookFormulas(form.book());
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(form.condition().toQuery(table.decl()))) {
        const std::int64_t nstr = row["nstr"].decimal().rescaled(0).mantissa();
        const auto figures = kEntered.find(nstr);
        const auto formula = formulas.find(nstr);
        if (figures == kEntered.end() ||
            (formula != formulas.end() && isComputed(form.declaration(), formula->second)))
            continue;
        table.update(row.recno(), {{kNowField, db::Decimal(figures->second.first * share)},
                                   {kPreviousField, db::Decimal(figures->second.second * share)}});
    }
    tx.commit();
}

}  // namespace

report::ReportIdentity demoStatementReport(int year) {
    return {.ddate = {year, 12, 31}, .nkpk = schema::kDemoProgramme, .naditp = 2};
}

void writeDemoStatements(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                         int year) {
    writeRevenue(vuzIni, year);
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    const report::ReportIdentity id = demoStatementReport(year);
    for (const consolidation::TreeMember& member : consolidation::wholeTree(systemDb, dataRoot)) {
        if (member.depth == 0) continue;  // the root imports and adds its subordinates' reports itself
        for (const StatementDecl* decl : {&form2(), &form2m()}) {
            StatementReport opened(*decl, id, {}, consolidation::placesOf(member.link, systemDb, vuzIni));
            StatementForm& form = opened.form();
            form.addList();
            fillEntered(form, consolidation::demoShare(member.depth));
            if (const std::string failed = form.dosum().message(); !failed.empty())
                throw std::runtime_error("Демонстраційний звіт «" + decl->formName + "»: " + failed);
        }
    }
}

}  // namespace pelt::reports::self_supporting

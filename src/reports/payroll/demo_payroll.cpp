/*
 * Fills the payroll forms of a demonstration installation with repeatable figures. For every
 * organisation in the tree except the root, each form is opened under one shared report identity,
 * given its rows, filled in the cells left to the user and then evaluated. Those steps depend on
 * their order: filling only updates rows that exist, and the formulas need the figures. A failed
 * formula stops the whole run with an exception.
 */
#include "reports/payroll/demo_payroll.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "framework/report/report_host.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/payroll/pay_report.h"
#include "schema/demo_installation.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::payroll {

namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

// A whole figure of the row and cell, scaled by the organisation's share; the same on every run.
db::Decimal demoFigure(std::int64_t nstr, std::size_t cell, int share) {
    // For non-negative inputs the base lies between 5 and 44. Row 10, cell 2 gives (70 + 6) % 40 +
    // 5 = 41, and a share of 3 makes it 123.
    const std::int64_t base = (nstr * 7 + static_cast<std::int64_t>(cell) * 3) % 40 + 5;
    return db::Decimal(base * share);
}

// The cells that a row's formulas leave to the user (its formula field blank) get their figures; a
// crossed cell stays crossed.
void fillInputCells(PayForm& form, int share) {
    db::Table& table = form.table();
    const PayArithmetic& arithmetic = form.declaration().arithmetic;
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(form.condition().toQuery(table.decl()))) {
        // At scale 0 the mantissa is the row number itself, as a plain integer.
        const std::int64_t nstr = row["nstr"].decimal().rescaled(0).mantissa();
        db::FieldValues figures;
        for (const FormulaCells& part : arithmetic.formulas) {
            // A formula field with text means that these cells are calculated, so they are left
            // for evaluate().
            if (!text::trimBlanks(row[part.formulaField].text()).empty()) continue;
            // The index restarts for each formula part, so cells at the same position in two parts
            // of a row get equal figures. A value of -1 marks a crossed cell, which is skipped.
            for (std::size_t i = 0; i < part.cells.size(); ++i)
                if (row[part.cells[i]].decimal() != db::Decimal(-1))
                    figures.emplace_back(part.cells[i], demoFigure(nstr, i, share));
        }
        table.update(row.recno(), figures);
    }
    // The updates of all rows are committed together, before the caller evaluates the form.
    tx.commit();
}

}  // namespace

report::ReportIdentity demoPayReport(int year) {
    // Fixed apart from the year: 2024 gives 30 September 2024. Opening the demo reports again
    // takes this same identity.
    return {.ddate = {year, 9, 30}, .nkpk = schema::kDemoProgramme, .naditp = 1};
}

void writeDemoPayroll(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year) {
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    const report::ReportIdentity id = demoPayReport(year);
    for (const consolidation::TreeMember& member : consolidation::wholeTree(systemDb, dataRoot)) {
        if (member.depth == 0) continue;  // the root adds its subordinates' reports itself
        for (const std::string& name : payFormNames()) {
            PayReport opened(payDeclaration(name), id, {},
                             consolidation::placesOf(member.link, systemDb, vuzIni));
            PayForm& form = opened.form();
            form.addList();
            fillInputCells(form, consolidation::demoShare(member.depth));
            const framework::formula::RunResult result = form.evaluate(form.declaration().sumPasses);
            // Names the form in the error. Forms handled earlier have already had their figures
            // committed.
            if (!result.failures.empty())
                throw std::runtime_error("Демонстраційний звіт «" + name + "»: " + result.message());
        }
    }
}

}  // namespace pelt::reports::payroll

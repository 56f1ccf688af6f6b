/*
 * Seeds, fills and computes demonstration energy reports in the report database of every
 * organisation in the tree. For each of the two layouts the programme rows are seeded, their typed
 * cells get figures derived from row, column and programme, and the formulas run; only then are
 * the all-programme rows built and computed. The root stops after seeding. A formula failure ends
 * the whole run with an exception.
 */
#include "reports/energy/demo_energy.h"

#include <stdexcept>

#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "reports/energy/energy_sums.h"
#include "schema/demo_installation.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::energy {
namespace {

namespace consolidation = framework::consolidation;

constexpr std::int64_t kSecondProgramme = 2201190;

// A whole figure of the row, column and programme, scaled by the organisation's share.
db::Decimal figure(std::int64_t nstr, std::size_t column, std::int64_t kpk, int share) {
    // The remainder keeps the base between 10 and 59 and makes it repeatable: row 1, column index
    // 2 and programme 2201190 (remainder 5) give 3 + 14 + 5 + 10 = 32, so a share of 2 gives 64.
    const std::int64_t base = (nstr * 3 + static_cast<std::int64_t>(column) * 7 + kpk % 7) % 50 + 10;
    return db::Decimal(base * share);
}

// Fills the typed cells of the report's rows; a tariff is 10 to 16 by programme.
void fillTypedCells(const ReportTables& t, const ReportId& id, int share) {
    const std::vector<db::Record> cursor = workCursor(t, id);
    db::Transaction tx(t.report.container());
    for (const db::Record& row : cursor) {
        const std::int64_t nstr = row["nstr"].decimal().rescaled(0).mantissa();
        db::FieldValues values;
        for (std::size_t c = 0; c < t.layout.columns.size(); ++c) {
            const ValueColumn& column = t.layout.columns[c];
            // Cells that are not typed are left for computeReport. Skipped columns still count in
            // c, so a figure does not depend on which other cells are typed.
            if (column.letters.empty() || !typedCell(row, column.field)) continue;
            values.emplace_back(column.field, column.field == t.layout.tariff()
                                                  ? db::Decimal(10 + id.kpk % 7)
                                                  : figure(nstr, c, id.kpk, share));
        }
        if (!values.empty())
            t.report.update(
                t.report.fetch({.where = "pkey = :pkey", .params = {{.name = "pkey", .value = row["pkey"]}}})
                    .front()
                    .recno(),
                values);
    }
    tx.commit();
}

void check(const framework::formula::RunResult& result) {
    if (!result.failures.empty())
        throw std::runtime_error("Демонстраційний звіт енергоносіїв: " + result.message());
}

}  // namespace

void writeDemoEnergy(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year) {
    text::WriteFileIni(vuzIni, "Call", "En", "1");
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    for (const consolidation::TreeMember& member : consolidation::wholeTree(systemDb, dataRoot)) {
        db::Container reports(member.link.reportDb);
        db::Table book = db::Table::stored(reports, "energo_spr");
        for (const EnergyLayout* layout : {&currentLayout(), &layout2010()}) {
            db::Table report = db::Table::stored(reports, layout->table);
            const ReportTables t{*layout, report, book};
            const text::Date date =
                layout == &currentLayout() ? text::Date{year, 3, 31} : text::Date{2010, 10, 31};
            for (const std::int64_t kpk : {schema::kDemoProgramme, kSecondProgramme, std::int64_t{-1}}) {
                seedRows(t, {date, kpk});
                // The -1 rows are only seeded in this loop; buildAllKpk has to wait until both
                // programmes are computed.
                if (member.depth == 0 || kpk == -1) continue;
                fillTypedCells(t, {date, kpk}, consolidation::demoShare(member.depth));
                check(computeReport(t, {date, kpk}));
            }
            if (member.depth == 0) continue;
            buildAllKpk(t, date);
            check(computeReport(t, {date, -1}));
        }
    }
}

}  // namespace pelt::reports::energy

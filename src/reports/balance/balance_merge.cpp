/*
 * Adds the balances of subordinate organisations to the open report or subtracts them, and reads
 * those balances for other callers. Rows are paired by the row number in each organisation's own
 * book, because the stored book keys are resolved per database. `sumSubordinateBalances` describes
 * the report, the pairing and the cell arithmetic through hooks and hands them to the shared
 * consolidation routine. `withCurrentTree` supplies the organisation tree from the system database
 * and shows failures to the user.
 */
#include "reports/balance/balance_merge.h"

#include <fmt/format.h>

#include <filesystem>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/field_widths.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cell_merge.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "reports/balance/balance_totals.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

namespace consolidation = framework::consolidation;

std::vector<SubordinateBalance> readSubordinates(const consolidation::OrgTree& tree,
                                                 const framework::report::ReportCondition& report) {
    const consolidation::OrgDirectory directory(tree);
    std::vector<SubordinateBalance> subordinates;
    consolidation::readSubordinateReports(
        directory.childrenOf(tree.currentOrg), directory.linkOf(tree.currentOrg).reportDb, {"balance", "bal_spr"},
        [&](const consolidation::OrgLink& org, db::Container& container) {
            // The subordinate's book is read beside its rows, since `p_bal_spr` has to be looked
            // up in the book of the same database.
            const db::Table rows(container, *schema::reportSchema().find("balance"));
            const db::Table book(container, *schema::reportSchema().find("bal_spr"));
            subordinates.push_back({org, BalanceBooks::read(book, nullptr),
                                    rows.fetch(report.toQuery(rows.decl(), "nord"))});
        });
    return subordinates;
}

void withCurrentTree(std::string_view title, const std::function<void(const consolidation::OrgTree&)>& step) {
    const shell::AppState& state = shell::appState();
    const std::filesystem::path file = state.DB_SYS_PATH / shell::kSystemDatabase;
    try {
        // Checked first so that the user gets a message naming the file rather than a general
        // database error.
        if (!std::filesystem::exists(file))
            throw consolidation::ConsolidationError(
                fmt::format("Не знайдено системну базу даних «{}».", file.string()));
        db::Container system(file, db::OpenMode::ReadOnly);
        // The step runs inside the try block, so its consolidation and database errors are shown
        // too, while the system database is still open. Other exceptions pass to the caller.
        step(consolidation::currentOrgTree(system));
    } catch (const consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, title, e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, title, e.what());
    }
}

namespace {

// The key of a balance row: the number its own book gives a data row. Another row is no pair of any: the
// report's own keeps a key of its own, so that it still takes part, and a subordinate's takes none.
consolidation::KeyHook bookNumbers() {
    return [](const db::Table& table, const db::Table& into) -> consolidation::RowKeyOf {
        // The book comes from the container of the table being keyed. If key 5 here and key 8 in a
        // subordinate both stand for row 120, both give "row 120" and pair up.
        const db::Table book = db::Table::stored(table.container(), "bal_spr", table.schema());
        // The book is read once per table and kept in the returned function, not read again for
        // each row. The report's own table is recognised by its address.
        return [books = BalanceBooks::read(book, nullptr),
                own = &table == &into](const db::Record& row) -> std::optional<std::string> {
            const BookRow* at = books.row(row["p_bal_spr"].text());
            // Group rows and rows marked deleted are not paired by number.
            if (at != nullptr && !at->isGroup && !row["is_del"].logical())
                return "row " + std::to_string(at->nstr);
            // The prefix keeps a record number from matching a row number: "own 120" differs from
            // "row 120".
            if (own) return "own " + std::to_string(row.recno());
            return std::nullopt;
        };
    };
}

}  // namespace

bool sumSubordinateBalances(const consolidation::OrgTree& tree, db::Table& table,
                            const framework::report::ReportCondition& report, int op) {
    // The hooks below hold this by reference, so they must not outlive this call.
    const consolidation::FieldWidths widths(table);
    const auto nord = table.layout()->at("nord");
    consolidation::OpenReport open{
        .report = table,
        .selection = {.condition = report},
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Merge, .key = {"p_bal_spr"}},
        .hookReads = {"p_bal_spr", "is_del", "beg", "end", "endr"},
        .keys = bookNumbers(),
        .order = "nord"};
    open.orgMerge = [&](const consolidation::OrgLink& org) -> consolidation::RowHook {
        // The organisation is captured by value so that a refused sum can name the subordinate it
        // came from.
        return [&widths, nord, org](const db::Layout& target, const db::Layout& source) {
            std::vector<std::pair<std::size_t, std::size_t>> cells;
            // Positions are looked up by name in both layouts, because the same field may stand
            // elsewhere in a subordinate's table; doing it here spares the lookup per row.
            for (const std::string_view field : kAmountFields)
                cells.emplace_back(target.at(field), source.at(field));
            return consolidation::onePerReportRow(
                [&widths, nord, org, cells](db::Record& own, const db::Record& sub, int how) {
                    for (const auto& [to, from] : cells) {
                        const auto sum = framework::report::mergedCell(own.at(to), sub.at(from), how);
                        // No result means the cell has nothing to take and stays as it is.
                        if (!sum) continue;
                        // The width is tested before the assignment, and the refusal gets the
                        // field, the sum, the subordinate and the `nord` of the report's row.
                        if (!widths.fits(to, sum->mantissa(), sum->scale()))
                            widths.refuse(to, *sum, org, framework::report::wholeOf(own.at(nord)));
                        own.at(to) = *sum;
                    }
                    return true;
                });
        };
    };
    // `op` goes through unchanged and reaches the cells as `how` by way of the routine; the result
    // tells whether the report was changed.
    return consolidation::do_sum_uorg(tree, open, consolidation::SameRowSum({}), op).changed;
}

}  // namespace pelt::reports::balance

/*
 * Prepares a single framework merge of the subordinates' rows into the report's. The OpenReport
 * tells which rows take part and where each subordinate's database lies, and valuesMerge supplies
 * the cell arithmetic. After the merge come the weighted figures and then the caller's own step.
 * The hooks hold `steps` and the report table by reference, so both must live until do_sum_uorg
 * returns.
 */
#include "reports/branch/subordinate_sums.h"

#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/live_book_rows.h"
#include "platform/db/container.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/weighted_rows.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

namespace {

// Adds the subordinate row's values into the report row, but the qualities of a quality row, which are
// weighed after the merge.
consolidation::RowHook valuesMerge(std::span<const std::string_view> values, const SumSteps& steps) {
    // The work is split in two: the outer function resolves field names to positions for a pair of
    // layouts, and the one it returns uses those positions on the rows. `values` is a view, so the
    // caller's array must outlive the merge.
    return [values, &steps](const db::Layout& target, const db::Layout& source) -> consolidation::RowMerge {
        struct Cell {
            std::size_t to;
            std::optional<std::size_t> from;
            bool quality;
        };
        std::vector<Cell> cells;
        for (const auto field : values) {
            const bool quality = steps.qualities && steps.qualities->weighs(field);
            // A field the source layout lacks leaves `from` empty, and that cell is passed over
            // below.
            cells.push_back({target.at(field), source.find(field), quality});
        }
        const bool weighs = steps.qualities.has_value();
        return [cells = std::move(cells), weighs, &steps](db::Record& row, const db::Record& from, int op) {
            // A cell is left for weighing only when both its row and its field are quality ones;
            // the other cells of a quality row are still summed.
            const bool qualityRow = weighs && steps.qualities->holds(rowNumber(row));
            for (const Cell& cell : cells) {
                if (!cell.from || (qualityRow && cell.quality)) continue;
                auto& value = row.at(cell.to);
                const auto current = value.decimal();
                const auto theirs = from.at(*cell.from).decimal();
                // A cross on either side leaves the report's cell as it was. Otherwise 5 and 3
                // give 8 for op 0 and 2 for op 1.
                if (current.isCross() || theirs.isCross()) continue;
                value = op == 0 ? current + theirs : current - theirs;
            }
            return true;
        };
    };
}

}  // namespace

bool sumSubordinates(db::Container& branch, std::string_view table, std::span<const std::string_view> values,
                     text::Date date, const std::vector<consolidation::OrgLink>& subordinates, int op,
                     const SumSteps& steps) {
    auto own = db::Table::stored(branch, table);
    // Rows are chosen by date and matched by `nstr`. With no book named the key hook stays empty,
    // so no link restricts the rows.
    consolidation::OpenReport open{
        .report = own,
        .selection = {.condition = framework::report::ReportCondition().add(
                          "datvz", db::DateText{text::toStorageText(date)})},
        .carryUp = framework::report::CarryUp{.key = {"nstr"}},
        .keys = steps.book.empty()
                    ? consolidation::KeyHook{}
                    : consolidation::liveBookRows(std::string(steps.book), std::string(steps.link)),
        .order = "pkey",
        .afterMerge =
            [&steps, &own](std::vector<db::Record>& rows, std::span<const consolidation::PlacedRow> placed,
                           int how) {
                // The rows are copied because sorting must not disturb `placed`, which weighRows
                // still needs as the framework gave it.
                std::vector<db::Record> incoming;
                incoming.reserve(placed.size());
                for (const auto& p : placed) incoming.push_back(p.row);
                sortByRowNumber(incoming);
                // The order matters: qualities are weighed first, then the weighted rows, and the
                // caller's step comes last, so it sees the finished figures and its changes stand.
                if (steps.qualities) weighQualities(rows, incoming, *steps.qualities, how);
                weighRows(rows, placed, steps.weightedRows, steps.weighed, own.decl(), how);
                if (steps.afterMerge) steps.afterMerge(rows, incoming, how);
            },
        .sourceFile = [](const consolidation::OrgLink& org) { return shell::branchDatabaseOf(org.folder); },
    };
    consolidation::do_sum_uorg(subordinates, open, valuesMerge(values, steps), op);
    // The result tells only whether there was a subordinate, not whether a row of one found its
    // place.
    return !subordinates.empty();
}

}  // namespace pelt::reports::branch

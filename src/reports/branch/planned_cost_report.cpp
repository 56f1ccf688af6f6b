/*
 * Joins the stored value rows of one date to their book row or factory, runs the calculations over
 * them and writes back only what changed. evaluationSet() builds that joined view, and lines(),
 * evaluate() and setNull() all start from it. evaluate() depends on its order: the block totals
 * are stored first, the formulas run over the joined lines next, and the block computations work
 * last on rows fetched again. Code numbers tie the steps together, so addFromBook() brings the
 * stored numbers into line with the book.
 */
#include "reports/branch/planned_cost_report.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/branch/planned_cost_steps.h"
#include "reports/branch/report_dates.h"
#include "reports/branch/subordinate_sums.h"

namespace pelt::reports::branch {

namespace {

constexpr std::string_view kTable = "zatr_plan_vuz";
constexpr std::array<std::string_view, 9> kLineFields = {"nstr", "num",  "cname", "edizm",     "is_sum",
                                                         "bold", "pkey", "nen",   "factory_id"};

// The three value fields and the three formula fields follow the fixed ones, under the names
// kPlannedCostColumns gives them. Rows made from one call share the layout through the pointer.
std::shared_ptr<const db::Layout> gridLayout() {
    std::vector<std::string> fields(kLineFields.begin(), kLineFields.end());
    for (const auto& column : kPlannedCostColumns) fields.emplace_back(column.value);
    for (const auto& column : kPlannedCostColumns) fields.emplace_back(column.formula);
    return std::make_shared<const db::Layout>(std::string(kTable), std::move(fields));
}

bool heading(int code) { return std::ranges::find(kHeadingRows, code) != kHeadingRows.end(); }

// The first line of each code, its three cells.
CellsByCode cellsOf(const std::vector<db::Record>& lines) {
    CellsByCode cells;
    for (const auto& line : lines) {
        PlannedCells values{};
        for (std::size_t i = 0; i < kPlannedCostColumns.size(); ++i)
            values[i] = line[kPlannedCostColumns[i].value].decimal();
        // try_emplace ignores later lines of a code. lastOf() in the block computations does the
        // opposite and takes the last stored row.
        cells.try_emplace(rowNumber(line), values);
    }
    return cells;
}

// Both ends of a range are included: the range 10 to 12 with the letters "ab" gives six zero
// seeds, a and b for each of the three codes.
void addSeeds(std::vector<framework::formula::SeedCell>& seeds, std::span<const CodeRange> ranges,
              std::string_view letters) {
    for (const auto& range : ranges)
        for (int code = range.first; code <= range.last; ++code)
            for (const char letter : letters) seeds.push_back({std::string(1, letter), code, db::Decimal()});
}

// The cells that read 0 without a line, the totals' rows holding their sums.
std::vector<framework::formula::SeedCell> seedsOf(const CellsByCode& totals) {
    std::vector<framework::formula::SeedCell> seeds;
    addSeeds(seeds, kZeroAll, "abc");
    addSeeds(seeds, kZeroB, "b");
    addSeeds(seeds, kZeroA, "a");
    // The letter doubles as the column index: 'a' is 0, 'b' is 1 and 'c' is 2. A seed whose row is
    // not a total's keeps its zero.
    for (auto& seed : seeds)
        if (const auto total = totals.find(static_cast<int>(seed.row)); total != totals.end())
            seed.value = total->second[static_cast<std::size_t>(seed.letters[0] - 'a')];
    return seeds;
}

// A consolidating organisation keeps the subordinates' values in these cells: their formulas blanked.
void keepConsolidated(std::vector<db::Record>& lines) {
    // The order matters, as kept[i] belongs to column i: a code listed for one column only keeps
    // that cell and still has its other formulas run. Only the lines in memory are blanked, not
    // the book.
    const std::array<std::span<const CodeRange>, 3> kept = {kKeptN1, kKeptN2, kKeptN3};
    for (auto& line : lines)
        for (std::size_t i = 0; i < kPlannedCostColumns.size(); ++i)
            if (inRanges(kept[i], rowNumber(line))) line[kPlannedCostColumns[i].formula] = "";
}

// The changed values of `after` written into the table, row by row.
void writeChanged(db::Table& table, const std::vector<db::Record>& before,
                  const std::vector<db::Record>& after) {
    // The two vectors must hold the same rows in the same order, since they are paired by index.
    // Only the three value columns are compared, so a change to another field is not written.
    for (std::size_t r = 0; r < after.size(); ++r) {
        db::FieldValues changed;
        for (const auto& column : kPlannedCostColumns)
            if (!(after[r][column.value] == before[r][column.value]))
                changed.emplace_back(std::string(column.value), after[r][column.value]);
        if (!changed.empty()) table.update(after[r].recno(), changed);
    }
}

}  // namespace

// Code 94 with number "1.2", name "Coal", unit "t" and values 10, 20 and 30 gives
// "94|1.2|Coal|t|10|20|30".
std::string plannedCostSearchText(const db::Record& line) {
    std::string text = std::to_string(rowNumber(line));
    for (const char* field : {"num", "cname", "edizm"}) text += "|" + std::string(line[field].text());
    for (const auto& column : kPlannedCostColumns) text += "|" + line[column.value].decimal().toString(0);
    return text;
}

// The pull form of zatr_plan_vuz has to be registered, because the result of the lookup is
// dereferenced before the base class is built.
PlannedCostReport::PlannedCostReport(db::Container& branch, text::Date date, int subordinates)
    : LetterMapReport(branch, date, *findPullForm(kTable), kPlannedCostColumns),
      subordinates_(subordinates),
      book_(db::Table::stored(branch, "zatr_plan")),
      factory_(db::Table::stored(branch, "factory")) {}

std::vector<db::Record> PlannedCostReport::factories() const { return factory_.fetch({.order = "nstr"}); }

// factories() also gives the factories not in use; the flag isp separates them, here and in
// evaluationSet().
int PlannedCostReport::usedFactories() const {
    const auto all = factories();
    return static_cast<int>(
        std::ranges::count_if(all, [](const db::Record& f) { return f["isp"].logical(); }));
}

std::vector<db::Record> PlannedCostReport::evaluationSet() const {
    const auto book = rowsByKey(book_);
    // Keyed by "id" because that is what factory_id in a value row refers to.
    const auto factories = rowsByKey(factory_, "id");
    const auto layout = gridLayout();
    std::vector<db::Record> rows;
    for (const auto& value : report_.fetch(rowsOfDate(date_))) {
        db::Record row(layout);
        row["pkey"] = value["pkey"];
        row["is_sum"] = value["is_sum"];
        row["factory_id"] = value["factory_id"];
        // The formulas start blank and only a book row fills them, so a factory's line reaches the
        // formula run with none of its own.
        for (const auto& column : kPlannedCostColumns) {
            row[column.value] = value[column.value].decimal();
            row[column.formula] = "";
        }
        // The book row wins over the factory when both are found. Its number replaces the stored
        // one in the joined line, so the two can differ until addFromBook() has renumbered the
        // row.
        if (const auto line = book.find(value["zatr_plan_id"].text()); line != book.end()) {
            row["nstr"] = rowNumber(line->second);
            row["num"] = line->second["num"];
            row["cname"] = line->second["cname"];
            row["edizm"] = line->second["edizm"];
            row["bold"] = line->second["bold"];
            for (const auto& column : kPlannedCostColumns) row[column.formula] = line->second[column.formula];
        } else if (const auto factory = factories.find(value["factory_id"].text());
                   factory != factories.end() && factory->second["isp"].logical()) {
            row["nstr"] = rowNumber(value);
            row["num"] = "     ";
            row["cname"] = factory->second["cname"];
            row["edizm"] = value["edizm"];
            row["bold"] = false;
        } else {
            // A row with neither a book row nor a factory in use is not shown, evaluated or
            // zeroed. It stays in the table, where blockTotals() still counts it if its code lies
            // in a block.
            continue;
        }
        row["nen"] = heading(rowNumber(row));
        rows.push_back(std::move(row));
    }
    sortByRowNumber(rows);
    return rows;
}

std::vector<PlannedCostLine> PlannedCostReport::lines() const {
    std::vector<PlannedCostLine> lines;
    for (const auto& row : evaluationSet()) {
        PlannedCostLine line{.nstr = rowNumber(row),
                             .num = std::string(row["num"].text()),
                             .cname = std::string(row["cname"].text()),
                             .edizm = std::string(row["edizm"].text()),
                             .isSum = row["is_sum"].logical(),
                             .bold = row["bold"].logical(),
                             .heading = row["nen"].logical(),
                             .pkey = std::string(row["pkey"].text())};
        for (std::size_t i = 0; i < kPlannedCostColumns.size(); ++i)
            line.values[i] = row[kPlannedCostColumns[i].value].decimal();
        lines.push_back(std::move(line));
    }
    return lines;
}

int PlannedCostReport::addFromBook() {
    db::Transaction transaction(branch_);
    // The qualifier is needed: without it the name would resolve to this method.
    int added = branch::addFromBook(report_, book_, date_, "zatr_plan_id", "");
    // Read after the book's rows are in, so that present() sees them too. The inserts below do not
    // refresh it.
    const auto stored = report_.fetch(rowsOfDate(date_));
    const auto present = [&](std::string_view factory, int code) {
        return std::ranges::any_of(stored, [&](const db::Record& row) {
            return row["factory_id"].text() == factory && rowNumber(row) == code;
        });
    };
    const auto all = factories();
    for (const auto& block : kFactoryBlocks) {
        // A factory's code is the block's start plus its place in the factory order, unused
        // factories included: with a start of 1000 the third factory gets 1002. The code advances
        // even when the line exists. If the order of the factories changes, the same factory is
        // looked for under another code and gets a further line there.
        int code = block.start;
        for (const auto& factory : all) {
            if (!present(factory["id"].text(), code)) {
                report_.insert(db::FieldValues{{"factory_id", factory["id"]},
                                               {"datvz", db::DateText{text::toStorageText(date_)}},
                                               {"nstr", code},
                                               {"edizm", std::string(block.unit)}});
                ++added;
            }
            ++code;
        }
    }
    // Factory lines have no book row and so keep the code given above. The rows are fetched again
    // to include those just inserted.
    const auto book = rowsByKey(book_);
    for (const auto& row : report_.fetch(rowsOfDate(date_)))
        if (const auto line = book.find(row["zatr_plan_id"].text());
            line != book.end() && rowNumber(line->second) != rowNumber(row))
            report_.update(row.recno(), db::FieldValues{{"nstr", rowNumber(line->second)}});
    transaction.commit();
    return added;
}

framework::formula::RunResult PlannedCostReport::evaluate() {
    db::Transaction transaction(branch_);
    auto stored = report_.fetch(rowsOfDate(date_));
    // blockTotals() changes the rows in place, so the copy is what writeChanged() can compare
    // with.
    const auto unsummed = stored;
    const auto totals = blockTotals(stored);
    writeChanged(report_, unsummed, stored);

    auto lines = evaluationSet();
    // blockTotals() matched the stored numbers, while these lines carry the book's. Setting the
    // sums by the line's own code covers a line where the two differ.
    for (auto& line : lines)
        if (const auto total = totals.find(rowNumber(line)); total != totals.end())
            for (std::size_t i = 0; i < kPlannedCostColumns.size(); ++i)
                line[kPlannedCostColumns[i].value] = total->second[i];
    if (subordinates_ > 0) keepConsolidated(lines);
    // The seeds carry the block sums as well, so a total's cell has its sum even when no line has
    // that code.
    auto plan = planOf(kTable, kPlannedCostColumns);
    plan.seeds = seedsOf(totals);
    const auto result = framework::formula::runPlan(plan, report_, lines);

    BlockInputs inputs{.before = cellsOf(lines), .subordinates = subordinates_};
    // The set serves twice in blockComputations(): it picks the rows that enter the average and
    // its size is the divisor.
    for (const auto& factory : factories())
        if (factory["isp"].logical()) inputs.usedFactories.emplace(factory["id"].text());
    // Read from the table once the formulas have run. The stored rows are fetched and copied again
    // too, so that the last writeChanged() writes only what the block computations altered.
    const auto shown = evaluationSet();
    inputs.after = cellsOf(shown);
    stored = report_.fetch(rowsOfDate(date_));
    const auto computed = stored;
    blockComputations(stored, inputs);
    writeChanged(report_, computed, stored);
    transaction.commit();
    return result;
}

std::optional<framework::formula::RunResult> PlannedCostReport::sumSubordinates(
    const std::vector<framework::consolidation::OrgLink>& subordinates, int op) {
    // Counted before the merge and captured by value; averageMergedBlock() divides the average row
    // by it.
    const int used = usedFactories();
    const bool summed =
        branch::sumSubordinates(branch_, kTable, computedValues(kPlannedCostColumns), date_, subordinates, op,
                                {.weightedRows = plannedCostRules(),
                                 .weighed = computedValues(kPlannedCostColumns),
                                 .afterMerge = [used](std::vector<db::Record>& rows,
                                                      std::span<const db::Record> incoming, int how) {
                                    averageMergedBlock(incoming, rows, how, used);
                                }});
    // No value means that nothing was summed. After a merge the result is empty, as there is no
    // formula run to report on.
    if (!summed) return std::nullopt;
    return framework::formula::RunResult{};
}

// 1234567 becomes 1234.567. Each call divides again, and the digits lost to rounding do not come
// back by multiplying.
void PlannedCostReport::divideBy1000() {
    changeValues(computedValues(kPlannedCostColumns),
                 [](const db::Decimal& v) { return db::Decimal::divide(v, db::Decimal(1000), 3); });
}

void PlannedCostReport::setNull() {
    // One transaction around all the writes, so that a failure partway does not leave some lines
    // zeroed and others not.
    db::Transaction transaction(branch_);
    for (const auto& line : evaluationSet())
        for (const auto& column : kPlannedCostColumns)
            write(line["pkey"].text(), column.value, db::Decimal());
    transaction.commit();
}

}  // namespace pelt::reports::branch

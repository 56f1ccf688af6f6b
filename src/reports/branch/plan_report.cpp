/*
 * Joins the stored values of one date to the row book's formulas in memory. evaluationSet builds
 * the joined records that the inherited evaluation works on, and lines() reshapes the same records
 * for display, so both see the same rows in the same order. The book table is opened once at
 * construction but fetched again on each call, so book edits show in the next set.
 */
#include "reports/branch/plan_report.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/db/transaction.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

namespace {

constexpr std::array<std::string_view, 4> kLineFields = {"nstr", "pkey", "cname", "is_sum"};

std::shared_ptr<const db::Layout> evaluationLayout() {
    std::vector<std::string> fields(kLineFields.begin(), kLineFields.end());
    for (const auto& column : kPlanColumns) fields.emplace_back(column.value);
    for (const auto& column : kPlanColumns) fields.emplace_back(column.formula);
    return std::make_shared<const db::Layout>("marka_plan_vuz", std::move(fields));
}

}  // namespace

PlanReport::PlanReport(db::Container& branch, text::Date date)
    : LetterMapReport(branch, date, "marka_plan_vuz", kPlanColumns),
      book_(db::Table::stored(branch, "marka_plan")) {}

std::vector<db::Record> PlanReport::evaluationSet() const {
    std::map<std::string, db::Record, std::less<>> book;
    // The key is the book's pkey, which value rows hold in marka_plan_id.
    for (auto& row : book_.fetch()) book.emplace(std::string(row["pkey"].text()), row);
    const auto layout = evaluationLayout();
    std::vector<db::Record> rows;
    for (const auto& value : report_.fetch(rowsOfDate(date_))) {
        const auto found = book.find(value["marka_plan_id"].text());
        // A value row whose book row was not fetched is left out of the set, though it stays
        // stored.
        if (found == book.end()) continue;
        const db::Record& line = found->second;
        db::Record row(layout);
        // Number, name and formulas come from the book; the key is the value row's, because
        // results are written back to the value table by it.
        row["nstr"] = rowNumber(line);
        row["pkey"] = value["pkey"];
        row["cname"] = line["cname"];
        row["is_sum"] = value["is_sum"];
        for (const auto& column : kPlanColumns) {
            row[column.value] = value[column.value].decimal();
            row[column.formula] = line[column.formula];
        }
        rows.push_back(std::move(row));
    }
    sortByRowNumber(rows);
    return rows;
}

std::vector<PlanLine> PlanReport::lines() const {
    std::vector<PlanLine> lines;
    for (const auto& row : evaluationSet()) {
        PlanLine line{.nstr = rowNumber(row),
                      .cname = std::string(row["cname"].text()),
                      .isSum = row["is_sum"].logical(),
                      .pkey = std::string(row["pkey"].text())};
        // Position i follows kPlanColumns, so values[0] is f_pvg1_1, letter a.
        for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
            line.values[i] = row[kPlanColumns[i].value].decimal();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The qualifier is needed: unqualified, the name would find this member and not the shared
// function.
int PlanReport::addFromBook() { return branch::addFromBook(report_, book_, date_, "marka_plan_id", "pkey"); }

SumSteps PlanReport::sumSteps() const {
    return {.qualities = QualityRows{planQualityPairs(), qualityRanges()}};
}

std::span<const QualityPair> planQualityPairs() {
    // Static because the returned span points into the vector, which must outlive the call.
    static const std::vector<QualityPair> pairs = weightedPairs(kPlanCombine);
    return pairs;
}

}  // namespace pelt::reports::branch

/*
 * Builds the cost report's evaluation set by joining each line of the date to its cost kind and,
 * through the kind, to its group, whose tp selects the section title. lines() reads that same set,
 * so its texts, values and formula flags come from one join. addFromBook() creates the missing
 * lines from the same book of kinds.
 */
#include "reports/branch/cost_report.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

namespace {

constexpr std::array<std::string_view, 6> kLineFields = {"nstr",  "pkey", "section",
                                                         "group", "name", "is_sum"};

std::shared_ptr<const db::Layout> evaluationLayout() {
    std::vector<std::string> fields(kLineFields.begin(), kLineFields.end());
    for (const auto& column : kCostColumns) fields.emplace_back(column.value);
    for (const auto& column : kCostColumns) fields.emplace_back(column.formula);
    return std::make_shared<const db::Layout>("zatr_vuz", std::move(fields));
}

}  // namespace

// A missing tp becomes -1, which no case names, so it gets the same title as 3 or any other
// unlisted value.
std::string_view costSection(std::optional<int> tp) {
    switch (tp.value_or(-1)) {
        case 0:
            return "Повна собівартість";
        case 1:
            return "Виробнича собівартість";
        case 2:
            return "Адміністративні витрати";
        default:
            return "Витрати на збут";
    }
}

CostReport::CostReport(db::Container& branch, text::Date date)
    : LetterMapReport(branch, date, *findPullForm("zatr_vuz"), kCostColumns),
      book_(db::Table::stored(branch, "zatr_spr")),
      groups_(db::Table::stored(branch, "zatr_gr_spr")) {}

std::vector<db::Record> CostReport::evaluationSet() const {
    const auto kinds = rowsByKey(book_);
    const auto groups = rowsByKey(groups_);
    const auto layout = evaluationLayout();
    std::vector<db::Record> rows;
    for (const auto& value : report_.fetch(rowsOfDate(date_))) {
        db::Record row(layout);
        // The number comes from the line itself, not from its cost kind.
        row["nstr"] = rowNumber(value);
        row["pkey"] = value["pkey"];
        row["is_sum"] = value["is_sum"];
        for (const auto& column : kCostColumns) {
            row[column.value] = value[column.value].decimal();
            // Set to blank first, so that the field holds text even when no kind is found to
            // replace it below.
            row[column.formula] = "";
        }
        std::optional<int> tp;
        if (const auto kind = kinds.find(value["zatr_spr"].text()); kind != kinds.end()) {
            row["name"] = kind->second["cname"];
            for (const auto& column : kCostColumns) row[column.formula] = kind->second[column.formula];
            if (const auto group = groups.find(kind->second["zatr_gr"].text()); group != groups.end()) {
                row["group"] = group->second["cname"];
                // Rescaling to no decimals makes the mantissa the whole number itself: 2.00 gives
                // 2, where its mantissa at two decimals would be 200.
                tp = static_cast<int>(group->second["tp"].decimal().rescaled(0).mantissa());
            }
        }
        row["section"] = costSection(tp);
        rows.push_back(std::move(row));
    }
    sortByRowNumber(rows);
    return rows;
}

std::vector<CostLine> CostReport::lines() const {
    std::vector<CostLine> lines;
    for (const auto& row : evaluationSet()) {
        CostLine line{.section = std::string(row["section"].text()),
                      .group = std::string(row["group"].text()),
                      .name = std::string(row["name"].text()),
                      .nstr = static_cast<int>(row["nstr"].integer()),
                      .isSum = row["is_sum"].logical(),
                      .pkey = std::string(row["pkey"].text())};
        for (std::size_t i = 0; i < kCostColumns.size(); ++i) {
            line.values[i] = row[kCostColumns[i].value].decimal();
            // One formula with more than blanks is enough to set the flag; the loop still goes on,
            // because the remaining values have to be copied.
            if (!text::trimBlanks(row[kCostColumns[i].formula].text()).empty()) line.hasFormulas = true;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int CostReport::addFromBook() {
    // A line made from a kind with a blank name stores the kind's group key; any other line stores
    // an empty one. evaluationSet() finds the group through the kind, so the key stored here does
    // not affect the titles it gives.
    return branch::addFromBook(report_, book_, date_, "zatr_spr", "", [](const db::Record& kind) {
        const bool unnamed = text::trimBlanks(kind["cname"].text()).empty();
        return db::FieldValues{{"zatr_gr", unnamed ? kind["zatr_gr"] : db::Value("")}};
    });
}

}  // namespace pelt::reports::branch

/*
 * Compares planned and actual costs of the subordinates for a set of cost kinds picked from the
 * organisation's own book. The picked keys are turned into row numbers, and these are looked up
 * again in each subordinate's book, since the keys there belong to that book. Amounts are gathered
 * per subordinate and month first; percentages and differences follow in a second pass, when the
 * totals are known. The table is then written, and after it the sheet templates. All figures are
 * checked against their field widths before a file is touched.
 */
#include "reports/branch/factor_analysis.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/prints/fact_template.h"
#include "reports/branch/prints/labour_period_print.h"
#include "reports/branch/prints/print_table.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

// Widths of the table's numeric fields, used both to declare the fields and to check the values;
// the two uses must agree.
constexpr int kAmountWidth = 10, kPercentWidth = 7;

// Gives zero when the plan is zero or negative, which also avoids dividing by zero. An actual of
// 150 against a plan of 200 gives 75.00.
db::Decimal percent(const db::Decimal& fact, const db::Decimal& plan) {
    return plan > db::Decimal() ? db::Decimal::divide(fact * db::Decimal(100), plan, 2) : db::Decimal();
}

// The value as N(width,2) holds it; a wider one stops the analysis, naming where it stands.
db::Decimal fitting(const db::Decimal& value, int width, const std::string& org, const std::string& field) {
    // The width covers the sign and the decimal point as well: ten characters hold at most
    // 9999999.99 and at least -999999.99, seven at most 9999.99.
    const auto shown = value.rescaled(2);
    if (shown.toString().size() > static_cast<std::size_t>(width))
        throw std::runtime_error(fmt::format("Значення {} поля {} організації «{}» не вміщується у звіт.",
                                             shown.toString(), field, org));
    return shown;
}

}  // namespace

std::vector<CostItem> costItems(db::Container& branch) {
    std::map<std::string, std::string, std::less<>> groups;
    // Group keys are trimmed here and again at the lookup below, so padding blanks cannot keep a
    // kind from finding its group.
    for (const auto& group : db::Table::stored(branch, "zatr_gr_spr").fetch())
        groups.emplace(text::trimBlanks(group["pkey"].text()), text::trimBlanks(group["cname"].text()));
    std::vector<CostItem> items;
    for (const auto& row : db::Table::stored(branch, "zatr_spr").fetch()) {
        std::string name(text::trimBlanks(row["cname"].text()));
        if (name.empty())
            if (const auto group = groups.find(text::trimBlanks(row["zatr_gr"].text()));
                group != groups.end())
                name = group->second;
        items.push_back({std::string(row["pkey"].text()), std::move(name)});
    }
    // Stable, so kinds with equal names, such as several named after the same group, keep the
    // order of the book.
    std::ranges::stable_sort(items, {}, &CostItem::name);
    return items;
}

// Relies on all_ being declared before available_: members are initialised in declaration order,
// so the copy is taken before the argument is moved from.
CostChoice::CostChoice(std::vector<CostItem> items) : all_(items), available_(std::move(items)) {}

// The index counts within the available list as it stands now, not within the book. An index past
// the end is ignored, so a click with nothing selected may pass one.
void CostChoice::choose(std::size_t index) {
    if (index >= available_.size()) return;
    chosen_.push_back(available_[index]);
    available_.erase(available_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Rebuilds the available list from the full one instead of appending, which puts the item back in
// its book place. With a book of A, B, C and B chosen, giving B back yields A, B, C and not A, C,
// B.
void CostChoice::unchoose(std::size_t index) {
    if (index >= chosen_.size()) return;
    chosen_.erase(chosen_.begin() + static_cast<std::ptrdiff_t>(index));
    std::vector<CostItem> back;
    for (const auto& item : all_)
        if (std::ranges::find(chosen_, item) == chosen_.end()) back.push_back(item);
    available_ = std::move(back);
}

// Earlier choices stay in front and the rest follow in book order: with B already chosen out of A,
// B, C the result is B, A, C.
void CostChoice::chooseAll() {
    while (!available_.empty()) choose(0);
}

void CostChoice::unchooseAll() {
    chosen_.clear();
    available_ = all_;
}

std::vector<FactRow> factAnalysisRows(db::Container& branch, const std::vector<std::string>& chosenKeys,
                                      const FactAnalysisRequest& request) {
    const auto own = rowsByKey(db::Table::stored(branch, "zatr_spr"));
    std::map<int, int> chosenNumbers;  // how many chosen kinds carry each row number
    // A key that the own book does not hold is skipped. Chosen kinds with row numbers 5, 5 and 7
    // give the counts 5: 2 and 7: 1.
    for (const auto& key : chosenKeys)
        if (const auto kind = own.find(key); kind != own.end()) ++chosenNumbers[rowNumber(kind->second)];
    const auto months = static_cast<std::size_t>(request.lastMonth);
    // One read covers both years in full; months after the last requested one are dropped in the
    // loop below.
    const PrintPeriod years{{request.year - 1, 1, 1}, {request.year, 12, 31}};

    std::vector<FactRow> rows;
    readSubordinateBranches(
        request.subordinates, branch.path(), {"zatr_vuz", "zatr_spr"},
        [&](const auto& org, db::Container& sub) {
            FactRow row{std::string(text::firstChars(text::trimBlanks(org.name), 50)),
                        std::vector<FactMonth>(months)};
            // This subordinate's own cost keys with the count of chosen kinds behind their row
            // number. A cost of 100 in a row with count 2 adds 200, as if each chosen kind had
            // been read separately.
            std::map<std::string, int, std::less<>> weights;
            for (const auto& kind : db::Table::stored(sub, "zatr_spr").fetch())
                if (const auto n = chosenNumbers.find(rowNumber(kind)); n != chosenNumbers.end())
                    weights.emplace(std::string(kind["pkey"].text()), n->second);
            for (const auto& cost : db::Table::stored(sub, "zatr_vuz").fetch(rowsOfPeriod(years))) {
                const auto weight = weights.find(cost["zatr_spr"].text());
                const auto date = text::parseStorageDate(cost["datvz"].date());
                // The month check also guards the indexing below, because the row has only
                // lastMonth entries.
                if (weight == weights.end() || !date || date->month > request.lastMonth) continue;
                auto& month = row.months[static_cast<std::size_t>(date->month - 1)];
                const db::Decimal w(weight->second);
                if (date->year == request.year - 1) month.factOld += cost["fsum_all"].decimal() * w;
                if (date->year == request.year) {
                    month.planNew += cost["psum_all"].decimal() * w;
                    month.factNew += cost["fsum_all"].decimal() * w;
                }
            }
            rows.push_back(std::move(row));
        });
    // Needs all subordinates read, as the total percentage spans them. With plans of 100 and 100
    // and actuals of 80 and 40, the rows show 80 and 40 per cent, and both carry the total of 60.
    for (std::size_t k = 0; k < months; ++k) {
        db::Decimal plan, fact;
        for (const auto& row : rows) {
            plan += row.months[k].planNew;
            fact += row.months[k].factNew;
        }
        for (auto& row : rows) {
            auto& m = row.months[k];
            m.proc = percent(m.factNew, m.planNew);
            m.raznNew = m.factNew - m.planNew;
            m.raznOld = m.factNew - m.factOld;
            m.procAll = percent(fact, plan);
        }
    }
    return rows;
}

std::vector<std::filesystem::path> runFactAnalysis(db::Container& branch,
                                                   const std::vector<std::string>& chosenKeys,
                                                   const FactAnalysisRequest& request) {
    if (chosenKeys.empty()) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", kNoChosenCost);
        return {};
    }
    if (request.subordinates.empty()) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", kNoSubordinates);
        return {};
    }
    const auto rows = factAnalysisRows(branch, chosenKeys, request);

    // The order of these fields, month by month, must match the order in which the values are
    // pushed below, because a record is appended by position. A new column has to be added in both
    // places.
    std::vector<dbf::Field> fields = {textField("org", 50), textField("orgKey", 10)};
    for (int k = 1; k <= request.lastMonth; ++k) {
        for (const char* name : {"FactOld", "PlanNew", "FactNew"})
            fields.push_back(numberField(fmt::format("{}{}", name, k), kAmountWidth, 2));
        fields.push_back(numberField(fmt::format("Proc{}", k), kPercentWidth, 2));
        for (const char* name : {"RaznNew", "RaznOld"})
            fields.push_back(numberField(fmt::format("{}{}", name, k), kAmountWidth, 2));
        fields.push_back(numberField(fmt::format("{}{}", kTotalPercent, k), kPercentWidth, 2));
    }
    // Records are prepared completely in memory, so a value too wide for its field throws before
    // the folder or the table is created.
    std::vector<std::vector<dbf::Value>> records;
    for (const auto& row : rows) {
        std::vector<dbf::Value> values = {row.org, std::string()};
        for (std::size_t k = 0; k < row.months.size(); ++k) {
            const auto& m = row.months[k];
            const auto month = std::to_string(k + 1);
            values.emplace_back(fitting(m.factOld, kAmountWidth, row.org, "FactOld" + month));
            values.emplace_back(fitting(m.planNew, kAmountWidth, row.org, "PlanNew" + month));
            values.emplace_back(fitting(m.factNew, kAmountWidth, row.org, "FactNew" + month));
            values.emplace_back(fitting(m.proc, kPercentWidth, row.org, "Proc" + month));
            values.emplace_back(fitting(m.raznNew, kAmountWidth, row.org, "RaznNew" + month));
            values.emplace_back(fitting(m.raznOld, kAmountWidth, row.org, "RaznOld" + month));
            values.emplace_back(fitting(m.procAll, kPercentWidth, row.org, kTotalPercent + month));
        }
        records.push_back(std::move(values));
    }
    std::filesystem::create_directories(request.sabFolder);
    auto out = printTable(request.sabFolder / "fact_analize.dbf", std::move(fields));
    for (const auto& values : records) out.append(values);
    out.finish();

    std::vector<std::filesystem::path> templates;
    int sheet = 0;
    // Templates are numbered from 1 in sheet order, and the returned paths keep that order; each
    // is generated from the first month of its sheet.
    for (const int first : factAnalysisSheets(request.lastMonth)) {
        templates.push_back(request.sabFolder / fmt::format("workzvit{}.sab", ++sheet));
        fact_analize_sab(request.year, request.lastMonth, request.orgName, templates.back(), first);
    }
    return templates;
}

}  // namespace pelt::reports::branch

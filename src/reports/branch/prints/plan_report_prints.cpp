/*
 * Joins stored plan lines to their book rows, turns them into print rows and writes those to
 * Rep.dbf for the report templates. The period print folds all lines of a book number into one
 * row, while the print by subordinate keeps every numbered line and adds the subordinate's name.
 * Both print functions read first, then ask about empty rows, and only then touch the output
 * folder, so a failed read leaves the former output as it was. The order of kPlanColumns ties the
 * value array, the table fields and the appended values together.
 */
#include "reports/branch/prints/plan_report_prints.h"

#include <algorithm>
#include <map>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/writer.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/plan_report.h"
#include "reports/branch/prints/foot_table.h"
#include "reports/branch/period_figures.h"
#include "reports/branch/report_dates.h"
#include "reports/branch/weighted_quality.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

using dbf::Field;

// The lines of `query` joined to their live book rows, each holding its book row's number.
std::vector<db::Record> bookLines(db::Container& branch, const db::Query& query,
                                  std::map<std::string, std::string, std::less<>>& names) {
    std::map<std::string, db::Record, std::less<>> book;
    for (auto& row : db::Table::stored(branch, "marka_plan").fetch())
        book.emplace(std::string(row["pkey"].text()), row);
    std::vector<db::Record> lines;
    for (auto& line : db::Table::stored(branch, "marka_plan_vuz").fetch(query)) {
        const auto found = book.find(line["marka_plan_id"].text());
        // A line without a book row has neither a number nor a name to print, so it is passed over
        // without an error.
        if (found == book.end()) continue;
        // The book's number replaces the line's own, so later sorting, grouping and printing
        // follow the book even where the two differ.
        line["nstr"] = static_cast<std::int64_t>(rowNumber(found->second));
        // Keyed by the value line's pkey, not the book row's, because the callers look names up by
        // line. It has to run before the line is moved away below.
        names.try_emplace(std::string(line["pkey"].text()), text::trimBlanks(found->second["cname"].text()));
        lines.push_back(std::move(line));
    }
    return lines;
}

PlanPrintRow printRow(const db::Record& line, std::string cname) {
    PlanPrintRow row{.nstr = rowNumber(line),
                     .cname = std::move(cname),
                     .isSum = line["is_sum"].logical(),
                     .pkey = std::string(line["pkey"].text())};
    // values[i] belongs to kPlanColumns[i]. The array holds 58 values, so the column list cannot
    // grow past that without it.
    for (std::size_t i = 0; i < kPlanColumns.size(); ++i)
        row.values[i] = line[kPlanColumns[i].value].decimal();
    return row;
}

void addValueFields(std::vector<Field>& fields, int width) {
    for (const auto& column : kPlanColumns)
        fields.push_back(numberField(std::string(column.value), width, 2));
}

// Two decimals match what addValueFields declares; both walk the columns in the same order, so a
// value lands under its own field.
void addValues(std::vector<dbf::Value>& values, const PlanPrintRow& row) {
    for (const auto& value : row.values) values.emplace_back(value.rescaled(2));
}

// The question is put even when no row is empty: the answer decides whether the rows are looked
// at.
void dropEmpty(std::vector<PlanPrintRow>& rows, const EmptyRowsQuestion& printEmpty) {
    if (!printEmpty()) std::erase_if(rows, isEmptyRow);
}

}  // namespace

bool isEmptyRow(const PlanPrintRow& row) {
    // Only the values count, so a total row full of zeros is empty too, whatever its name or isSum
    // says.
    return std::all_of(row.values.begin(), row.values.end(), [](const db::Decimal& v) { return v.isZero(); });
}

std::vector<PlanPrintRow> planPeriodRows(db::Container& branch, const PrintPeriod& period) {
    const db::Query inPeriod{.where = "datvz >= :first AND datvz <= :last",
                             .params = {{"first", db::DateText{text::toStorageText(period.first)}},
                                        {"last", db::DateText{text::toStorageText(period.last)}}}};
    std::map<std::string, std::string, std::less<>> names;
    auto lines = bookLines(branch, inPeriod, names);
    // The loop below groups only neighbouring lines, so the sort must come first: numbers 3, 1, 3
    // become 1, 3, 3 and give two rows, where unsorted they would give three.
    sortByRowNumber(lines);
    std::vector<std::string_view> fields;
    for (const auto& column : kPlanColumns) fields.push_back(column.value);
    const QualityRows qualities{planQualityPairs(), qualityRanges()};
    std::vector<PlanPrintRow> rows;
    for (auto first = lines.begin(); first != lines.end();) {
        const auto end = std::find_if(
            first, lines.end(), [&](const db::Record& line) { return rowNumber(line) != rowNumber(*first); });
        // Name, pkey and isSum come from the first line of the number; the values printRow takes
        // from that line are overwritten by the period figures just below.
        auto row = printRow(*first, names[std::string((*first)["pkey"].text())]);
        const auto figures = periodFigures({first, end}, fields, qualities, row.nstr);
        // The figures come in the order of `fields`, which is that of kPlanColumns, so they fit
        // the array position by position; there must not be more of them than it holds.
        std::copy(figures.begin(), figures.end(), row.values.begin());
        rows.push_back(std::move(row));
        first = end;
    }
    return rows;
}

// The values of a record are matched to the fields by position, so a field added here needs its
// value at the same place in the loop. The heading texts are repeated in every record, hence a
// table without rows carries no heading.
void writePlanPeriodTable(const std::filesystem::path& folder, const std::vector<PlanPrintRow>& rows,
                          const PlanPrintHead& head) {
    std::vector<Field> fields = {numberField("nstr", 4, 0), textField("cname", 254)};
    addValueFields(fields, 17);
    fields.push_back(logicalField("is_sum"));
    fields.push_back(textField("pkey", 10));
    fields.push_back(textField("org", 254));
    fields.push_back(textField("orgi", 254));
    fields.push_back(textField("capt", 254));
    auto out = printTable(folder / "Rep.dbf", std::move(fields));
    for (const auto& row : rows) {
        std::vector<dbf::Value> values = {db::Decimal(row.nstr), row.cname};
        addValues(values, row);
        values.insert(values.end(), {row.isSum, row.pkey, head.org, head.orgi, head.capt});
        out.append(values);
    }
    out.finish();
}

std::vector<PlanPrintRow> planSubordinateRows(
    const std::vector<framework::consolidation::OrgLink>& subordinates, text::Date date,
    const std::filesystem::path& ownFile) {
    std::vector<PlanPrintRow> rows;
    readSubordinateBranches(subordinates, ownFile, {"marka_plan_vuz", "marka_plan"},
                            [&](const auto& org, db::Container& branch) {
                                // A new map for each subordinate: pkeys of different databases may
                                // coincide, and a shared map would keep the first one's name for
                                // both.
                                std::map<std::string, std::string, std::less<>> names;
                                for (const auto& line : bookLines(branch, rowsOfDate(date), names)) {
                                    if (rowNumber(line) == 0) continue;
                                    auto row = printRow(line, names[std::string(line["pkey"].text())]);
                                    row.orgi = std::string(text::trimBlanks(org.name));
                                    rows.push_back(std::move(row));
                                }
                            });
    // Stability keeps the subordinates' order within a number: A with rows 2, 1 and B with rows 1,
    // 2 come out as A1, B1, A2, B2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlanPrintRow& a, const PlanPrintRow& b) { return a.nstr < b.nstr; });
    return rows;
}

void writePlanSubordinateTable(const std::filesystem::path& folder, const std::vector<PlanPrintRow>& rows) {
    std::vector<Field> fields = {numberField("nstr", 4, 0), textField("org", 254), textField("cname", 254),
                                 textField("orgi", 254)};
    addValueFields(fields, 16);
    auto out = printTable(folder / "Rep.dbf", std::move(fields));
    for (const auto& row : rows) {
        // The second value fills `org` with an empty text; the subordinate's name goes into
        // `orgi`, after the row's name.
        std::vector<dbf::Value> values = {db::Decimal(row.nstr), std::string(), row.cname, row.orgi};
        addValues(values, row);
        out.append(values);
    }
    out.finish();
}

PlanPrintHead planPrintHead(const BranchPrintContext& context, const PrintPeriod& period) {
    return {.org = context.isRoot ? std::string() : " по " + context.ustanova,
            .orgi = context.rootName,
            .capt = periodCaption(period)};
}

std::filesystem::path printPlanPeriod(db::Container& branch, const PrintPeriod& period,
                                      const PlanPrintHead& head, const std::vector<Signature>& signatures,
                                      const std::filesystem::path& sab, const EmptyRowsQuestion& printEmpty) {
    // Reading and asking come before the folder is created, so a database error ends the print
    // with nothing written.
    auto rows = planPeriodRows(branch, period);
    dropEmpty(rows, printEmpty);
    std::filesystem::create_directories(sab);
    writePlanPeriodTable(sab, rows, head);
    writeFoot(sab, signatures);
    return sab / (signedTemplate("marka_plan", signatures.size()) + ".sbx");
}

std::vector<std::filesystem::path> printPlanBySubordinate(
    const std::vector<framework::consolidation::OrgLink>& subordinates, text::Date date,
    const std::filesystem::path& ownFile, const std::filesystem::path& sab,
    const EmptyRowsQuestion& printEmpty) {
    // Checked before the question is asked or a database is opened; the empty list tells the
    // caller that there is no template to run.
    if (subordinates.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "", kNoSubordinateData);
        return {};
    }
    auto rows = planSubordinateRows(subordinates, date, ownFile);
    dropEmpty(rows, printEmpty);
    std::filesystem::create_directories(sab);
    writePlanSubordinateTable(sab, rows);
    std::vector<std::filesystem::path> templates;
    // All three templates are given for the one Rep.dbf written above; no Foot.dbf is written for
    // them.
    for (const char* name : {"marka_plan_svod1.sab", "marka_plan_svod2.sab", "marka_plan_svod3.sab"})
        templates.push_back(sab / name);
    return templates;
}

}  // namespace pelt::reports::branch

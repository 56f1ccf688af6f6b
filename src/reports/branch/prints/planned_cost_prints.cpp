/*
 * Builds the rows of the planned cost prints and writes them to Rep.dbf. For a period, the stored
 * lines are summed or weighted per row code, the result is evaluated again in a scratch database,
 * and the rows are then numbered and their values spread over three groups of columns by number
 * format. For the subordinates, the lines of one date are gathered branch by branch and sorted by
 * code without any summing. In both, reading comes first, then the question about empty rows, then
 * the writing. The period steps depend on their order: numbering needs rows in code order, and the
 * empty-row test needs the values already moved.
 */
#include "reports/branch/prints/planned_cost_prints.h"

#include <unistd.h>

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "framework/consolidation/combine_rule.h"
#include "framework/consolidation/dated_mean.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/transaction.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/planned_cost_report.h"
#include "reports/branch/planned_cost_steps.h"
#include "reports/branch/prints/labour_period_print.h"
#include "reports/branch/report_dates.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

// Printed numbers whose values print with one decimal.
constexpr std::array<int, 17> kTenthsNumbers = {32, 37, 41, 56,  65,  66,  67,  70, 73,
                                                74, 80, 83, 196, 199, 233, 249, 252};
// Rows printed as headings.
constexpr std::array<int, 18> kHeadings = {1,  2,  5,    8,    11,   23,   25,   28,   57,
                                           75, 86, 3673, 3680, 3688, 3698, 3735, 3762, 3780};
// Rows kept when empty rows are left out.
constexpr std::array<int, 4> kAlwaysPrinted = {3780, 5304, 5812, 12131};

template <typename Array>
bool among(const Array& codes, int code) {
    // A plain linear search, so the code lists need not be kept sorted.
    return std::ranges::find(codes, code) != codes.end();
}

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// The whole number a printed number text holds; nullopt for any other text.
std::optional<int> numberOf(std::string_view text) {
    const auto t = text::trimBlanks(text);
    // Only unsigned digits pass: " 32 " gives 32, while "3.1", "-3" and an empty text give
    // nullopt.
    if (t.empty() || !std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(t));
}

bool isZero(const std::array<db::Decimal, 3>& values) {
    return std::ranges::all_of(values, [](const db::Decimal& v) { return v.isZero(); });
}

// A scratch database file, removed with the object.
struct ScratchFile {
    // The process id separates programs running at once and the counter separates objects within
    // one process, so two scratch files do not share a name.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("pelt-plan-{}-{}.db", ::getpid(), counter++);
    // The error_code overloads keep the destructor from throwing; a journal that is not there is
    // no error either.
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(path.string() + "-journal", ignored);
    }
    static inline int counter = 0;
};

// Every computed row of the period computed again from the summed figures, so that a rate, an average
// or a share is not a sum of the dates' own: the first value row of each code, holding the code's sums,
// is evaluated as one report date of a scratch copy of the book and the factories (without subordinates:
// the sums already hold theirs).
void recomputeFromSums(db::Container& branch, text::Date date, std::map<int, PlannedPrintRow>& rows,
                       const std::map<int, db::Record>& firstOfCode) {
    // Declared outside the inner block so that the container is closed before the file is removed.
    const ScratchFile file;
    {
        db::Container scratch(file.path, db::OpenMode::Create);
        // The tables are created from the branch's own declarations, so records fetched there fit
        // when they are inserted here.
        for (const char* name : {"zatr_plan", "factory", "zatr_plan_vuz"})
            db::ensureTable(scratch, db::Table::stored(branch, name).decl());
        db::Transaction copy(scratch);
        for (const char* name : {"zatr_plan", "factory"}) {
            db::Table target = db::Table::stored(scratch, name);
            for (const db::Record& row : db::Table::stored(branch, name).fetch()) target.insert(row);
        }
        db::Table values = db::Table::stored(scratch, "zatr_plan_vuz");
        for (const auto& [code, first] : firstOfCode) {
            db::Record summed = first;
            summed["datvz"] = db::DateText{text::toStorageText(date)};
            // The sums replace the first line's values while its pkey stays, which is what the
            // results are matched by below. rows.at relies on `rows` and `firstOfCode` holding the
            // same codes, as periodRows fills them side by side.
            for (std::size_t i = 0; i < 3; ++i) summed["n" + std::to_string(i + 1)] = rows.at(code).n[i];
            values.insert(summed);
        }
        // One commit covers the book, the factories and the summed lines, so the evaluation starts
        // from the complete set.
        copy.commit();
        PlannedCostReport(scratch, date, 0).evaluate();
        for (const db::Record& value : values.fetch(rowsOfDate(date))) {
            // Matched by pkey, not by code. An evaluated line that matches no printed row is
            // skipped; a matched row takes all three values and keeps its names, unit and
            // formulas.
            const auto found = std::ranges::find_if(
                rows, [&](const auto& row) { return row.second.pkey == value["pkey"].text(); });
            if (found == rows.end()) continue;
            for (std::size_t i = 0; i < 3; ++i)
                found->second.n[i] = value["n" + std::to_string(i + 1)].decimal();
        }
    }
}

// The period's lines, as the report's grid keeps them, summed per row code, a distance weighted over the
// dates by its volume; the computed rows computed again from the sums. A crossed value adds nothing; a
// value crossed on every date stays crossed.
std::vector<PlannedPrintRow> periodRows(db::Container& branch, const PrintPeriod& period) {
    const auto book = rowsByKey(db::Table::stored(branch, "zatr_plan"), "pkey");
    const auto factories = rowsByKey(db::Table::stored(branch, "factory"), "id");
    std::map<int, PlannedPrintRow> rows;
    std::map<int, db::Record> firstOfCode;
    const auto stored = db::Table::stored(branch, "zatr_plan_vuz").fetch(rowsOfPeriod(period));
    // Per date and code the summed values, for the volumes that weigh a distance.
    std::map<std::pair<std::string, int>, std::array<db::Decimal, 3>> onDate;
    // A separate pass before the main one, because a distance line may be stored ahead of the
    // volume line that weighs it. Crossed values are left out of the volumes.
    for (const auto& value : stored)
        for (std::size_t i = 0; i < 3; ++i)
            if (const auto n = value["n" + std::to_string(i + 1)].decimal(); !n.isCross())
                onDate[{std::string(value["datvz"].date()), rowNumber(value)}][i] += n;
    std::map<int, std::array<framework::consolidation::TotalOverDates, 3>> totals;
    std::map<int, std::array<framework::consolidation::WeightedOverDates, 3>> weighted;
    for (const auto& value : stored) {
        PlannedPrintRow row;
        // The book row is tried first; a factory line counts only when its `isp` is set, and a
        // line with neither is left out. A factory row takes its code from the value line and
        // keeps an empty `num`, which renumberPlannedRows later fills.
        if (const auto line = book.find(value["zatr_plan_id"].text()); line != book.end()) {
            row.nstr = rowNumber(line->second);
            row.num = trimmed(line->second["num"].text());
            row.cname = trimmed(line->second["cname"].text());
            row.edizm = trimmed(line->second["edizm"].text());
            row.bold = line->second["bold"].logical();
            for (std::size_t i = 0; i < 3; ++i)
                row.formulas[i] = line->second["f" + std::to_string(i + 1)].text();
        } else if (const auto factory = factories.find(value["factory_id"].text());
                   factory != factories.end() && factory->second["isp"].logical()) {
            row.nstr = rowNumber(value);
            row.cname = trimmed(factory->second["cname"].text());
            row.edizm = trimmed(value["edizm"].text());
            row.factoryId = trimmed(value["factory_id"].text());
        } else {
            continue;
        }
        row.isSum = value["is_sum"].logical();
        row.pkey = value["pkey"].text();
        // Both maps keep the first line met for a code, so the row's pkey and the record in
        // `firstOfCode` come from the same line; recomputeFromSums depends on that to find its way
        // back.
        rows.try_emplace(row.nstr, row);
        firstOfCode.try_emplace(row.nstr, value);
        const std::string date(value["datvz"].date());
        for (std::size_t i = 0; i < 3; ++i)
            totals[row.nstr][i].add(date, value["n" + std::to_string(i + 1)].decimal());
        const auto rule = framework::consolidation::ruleOf(plannedCostRules(), row.nstr);
        if (rule.how != framework::consolidation::Combine::WeightedBy) continue;
        // A date without a volume line gives zeros here, since operator[] creates the missing
        // entry instead of failing.
        const auto volume = onDate[{date, rule.weight}];
        for (std::size_t i = 0; i < 3; ++i)
            weighted[row.nstr][i].add(date, value["n" + std::to_string(i + 1)].decimal(), volume[i]);
    }
    // A code with a weighted rule takes the mean, any other the plain sum. Distances 10 and 20 on
    // two dates with volumes 100 and 300 give (1000 + 6000) / 400 = 17.5, not 30.
    for (auto& [code, row] : rows)
        for (std::size_t i = 0; i < 3; ++i)
            row.n[i] = weighted.contains(code) ? weighted.at(code)[i].mean(3) : totals.at(code)[i].sum();
    // Without rows there is nothing to evaluate, so no scratch database is made. The last day of
    // the period serves as the single report date of the sums.
    if (!rows.empty()) recomputeFromSums(branch, period.last, rows, firstOfCode);
    std::vector<PlannedPrintRow> ordered;
    // The map is walked in ascending code, which gives the order the numbering relies on.
    for (auto& [code, row] : rows) ordered.push_back(std::move(row));
    return ordered;
}

// A subordinate's line in the consolidated sheet. `nstr` is the sort key and `rec` tells which
// subordinate the line came from once the rows are mixed.
struct SheetRow {
    int nstr = 0;
    std::string cname = {}, edizm = {}, org = {}, factoryId = {};
    std::array<db::Decimal, 3> n{};
    std::array<std::string, 3> formulas{};
    int rec = 0;
};

// Each subordinate's rows, numbered by the subordinate from 1 in `rec`.
std::vector<SheetRow> subordinateRows(const std::vector<framework::consolidation::OrgLink>& subordinates,
                                      text::Date date,
                                      const std::map<std::string, db::Record, std::less<>>& factories,
                                      const std::filesystem::path& ownFile) {
    std::vector<SheetRow> rows;
    int rec = 0;
    const std::initializer_list<std::string_view> tables = {"zatr_plan_vuz", "zatr_plan"};
    readSubordinateBranches(subordinates, ownFile, tables, [&](const auto& org, db::Container& sub) {
        // Counted before the lines are read, so a subordinate without lines still uses up a
        // number: of three with the second one empty, the rows carry 1 and 3.
        ++rec;
        const auto book = rowsByKey(db::Table::stored(sub, "zatr_plan"), "pkey");
        for (const auto& value : db::Table::stored(sub, "zatr_plan_vuz").fetch(rowsOfDate(date))) {
            SheetRow row{.org = org.name, .rec = rec};
            const auto line = book.find(value["zatr_plan_id"].text());
            const auto factory = factories.find(value["factory_id"].text());
            // The factory is tried before the book, the reverse of periodRows, and `isp` is not
            // looked at. `factories` is the printing organisation's own list, not the
            // subordinate's. A line with no factory and no numbered book row is left out.
            if (factory != factories.end()) {
                row.nstr = rowNumber(value);
                row.cname = trimmed(factory->second["cname"].text());
                row.factoryId = trimmed(value["factory_id"].text());
            } else if (line != book.end() && rowNumber(line->second) != 0) {
                row.nstr = rowNumber(line->second);
                row.cname = trimmed(line->second["cname"].text());
                for (std::size_t i = 0; i < 3; ++i)
                    row.formulas[i] = line->second["f" + std::to_string(i + 1)].text();
            } else {
                continue;
            }
            row.edizm = trimmed(value["edizm"].text());
            // The line's own unit wins; the book's fills in only when that one is blank, for a
            // factory line too if it has a book row.
            if (row.edizm.empty() && line != book.end()) row.edizm = trimmed(line->second["edizm"].text());
            for (std::size_t i = 0; i < 3; ++i) row.n[i] = value["n" + std::to_string(i + 1)].decimal();
            rows.push_back(std::move(row));
        }
    });
    return rows;
}

// Shortens a text to its field in Rep.dbf. The width at each call repeats the one given to
// textField, so the two must be changed together.
std::string cut(std::string_view text, std::size_t width) {
    return std::string(text::firstChars(text, width));
}

}  // namespace

// Rows must come in code order, because the counter runs through them once. The steps for each row
// also build on each other: the number decides about tenths, the unit test reads the tenths and
// the name, and the heading step empties the name last.
void renumberPlannedRows(std::vector<PlannedPrintRow>& rows) {
    int counter = 1;
    for (auto& row : rows) {
        // A row up to code 93 that has a number keeps it and only moves the counter on; later
        // numbered rows and factory rows take the counter. After rows printed "1" and "2" the
        // counter is 3, so the next factory row becomes "3". Rows with neither number nor factory
        // stay blank and use up nothing.
        if (row.nstr <= 93 && !row.num.empty()) {
            ++counter;
        } else if (!row.factoryId.empty() || !row.num.empty()) {
            row.num = std::to_string(counter++);
        }
        if (const auto number = numberOf(row.num); number && among(kTenthsNumbers, *number)) {
            // The value moves rather than being copied, so it shows in one column group only:
            // 12.345 in a row numbered 32 becomes _n1 = 12.3 and n1 = 0.
            for (std::size_t i = 0; i < 3; ++i) row.tenths[i] = row.n[i].rescaled(1);
            row.n = {};
        }
        // Both texts are looked for anywhere in the unit, so "тис.грн" passes as well as "грн/т".
        // A name containing "на 1 тонну" keeps its decimals.
        if (row.edizm.find("т") != std::string::npos && row.edizm.find("грн") != std::string::npos &&
            row.cname.find("на 1 тонну") == std::string::npos) {
            // At most one of the two groups still holds the value, so the sum picks it up wherever
            // the step above left it: 0 + 12.3 gives 12, and 12.345 + 0 gives 12 as well.
            for (std::size_t i = 0; i < 3; ++i) row.whole[i] = (row.n[i] + row.tenths[i]).rescaled(0);
            row.n = {};
            row.tenths = {};
        }
        if (among(kHeadings, row.nstr)) {
            row.heading = std::move(row.cname);
            // A moved-from string has no specified content, so it is cleared to make `cname`
            // surely empty beside the heading.
            row.cname.clear();
        }
    }
}

std::filesystem::path printPlannedCostPeriod(db::Container& branch, const PrintPeriod& period,
                                             const BranchPrintContext& context) {
    auto rows = periodRows(branch, period);
    // Numbering comes before empty rows are dropped, so a row prints with the same number
    // whichever answer is given.
    renumberPlannedRows(rows);
    if (!shell::messages().ask("Увага", "Друкувати порожні рядки?"))
        std::erase_if(rows, [](const PlannedPrintRow& row) {
            // All three groups are tested because renumbering may have moved the values out of
            // `n`; looking at `n` alone would drop rows that hold figures.
            return isZero(row.n) && isZero(row.tenths) && isZero(row.whole) &&
                   !among(kAlwaysPrinted, row.nstr);
        });
    // The root prints its own name in `orgg` and leaves `org` empty; any other organisation prints
    // itself in `org` and the root in `orgg`.
    const std::string org = context.isRoot ? std::string() : context.ownName;
    const std::string orgg = context.isRoot ? context.ownName : context.rootName;
    const std::string capt = periodCaption(period, "с ");

    // The 24 fields declared from here on are filled by position in the loop below, so both lists
    // must keep the same order.
    std::vector<dbf::Field> fields = {numberField("nstr", 5, 0), textField("num", 5), textField("cname", 254),
                                      textField("_cname", 254), textField("edizm", 10)};
    for (const char* name : {"n1", "n2", "n3"}) fields.push_back(numberField(name, 17, 3));
    for (const char* name : {"_n1", "_n2", "_n3"}) fields.push_back(numberField(name, 17, 1));
    for (const char* name : {"_nn1", "_nn2", "_nn3"}) fields.push_back(numberField(name, 17, 0));
    fields.push_back(logicalField("is_sum"));
    fields.push_back(logicalField("bold"));
    fields.push_back(textField("pkey", 10));
    for (const char* name : {"f1", "f2", "f3", "org", "orgg", "capt"}) fields.push_back(textField(name, 254));
    fields.push_back(textField("factory_id", 10));
    std::filesystem::create_directories(context.sabFolder);
    auto out = printTable(context.sabFolder / "Rep.dbf", std::move(fields));
    for (const auto& row : rows) {
        std::vector<dbf::Value> values = {db::Decimal(row.nstr), cut(row.num, 5), cut(row.cname, 254),
                                          cut(row.heading, 254), cut(row.edizm, 10)};
        for (const auto* part : {&row.n, &row.tenths, &row.whole})
            for (const auto& v : *part) values.emplace_back(v);
        values.emplace_back(row.isSum);
        values.emplace_back(row.bold);
        values.emplace_back(row.pkey);
        for (const auto& f : row.formulas) values.emplace_back(cut(f, 254));
        for (const auto* text : {&org, &orgg, &capt}) values.emplace_back(cut(*text, 254));
        values.emplace_back(row.factoryId);
        out.append(values);
    }
    out.finish();
    writeFoot(context.sabFolder, context.signatures);
    return context.sabFolder / (signedTemplate("zatr_plan", context.signatures.size()) + ".sab");
}

std::optional<std::filesystem::path> printPlannedCostSubordinates(db::Container& branch, text::Date date,
                                                                  const BranchPrintContext& context) {
    // Ends the print before any database is read or any question is asked.
    if (withoutSubordinates(context)) return std::nullopt;
    const auto factories = rowsByKey(db::Table::stored(branch, "factory"), "id");
    std::vector<SheetRow> rows = subordinateRows(context.subordinates, date, factories, branch.path());
    // The values stay in `n` in this print, so that one group decides. `rec` is already set, so
    // dropping rows does not renumber the subordinates.
    if (!shell::messages().ask("Question...", kPrintEmptyRows))
        std::erase_if(rows, [](const SheetRow& row) { return isZero(row.n); });
    // Stable, so within a code the rows stay in the subordinates' order and `rec` does not
    // decrease.
    std::ranges::stable_sort(rows, {}, &SheetRow::nstr);

    std::vector<dbf::Field> fields = {integerField("nstr"), textField("cnamestr", 254),
                                      textField("cname", 254)};
    for (const char* name : {"n1", "n2", "n3"}) fields.push_back(numberField(name, 17, 2));
    for (const char* name : {"f1", "f2", "f3", "org"}) fields.push_back(textField(name, 254));
    fields.push_back(numberField("myyear", 4, 0));
    fields.push_back(textField("quartet", 100));
    fields.push_back(numberField("rec", 4, 0));
    fields.push_back(textField("edizm", 10));
    fields.push_back(textField("factory_id", 10));
    std::filesystem::create_directories(context.sabFolder);
    auto out = printTable(context.sabFolder / "Rep.dbf", std::move(fields));
    const std::string quartet(cumulativeLabel(date.month));
    for (const auto& row : rows) {
        std::vector<dbf::Value> values = {std::int32_t{row.nstr}, std::string(), cut(row.cname, 254)};
        // Rounded to the two decimals of this table's n1 to n3; the period print keeps three.
        for (const auto& v : row.n) values.emplace_back(v.rescaled(2));
        for (const auto& f : row.formulas) values.emplace_back(cut(f, 254));
        values.emplace_back(cut(row.org, 254));
        values.emplace_back(db::Decimal(date.year));
        values.emplace_back(quartet);
        values.emplace_back(db::Decimal(row.rec));
        values.emplace_back(cut(row.edizm, 10));
        values.emplace_back(row.factoryId);
        out.append(values);
    }
    out.finish();
    // The template is the same with or without signatures, and no Foot.dbf is written for it.
    return context.sabFolder / "zatr_plan_svod.sab";
}

}  // namespace pelt::reports::branch

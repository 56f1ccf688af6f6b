/*
 * Produces the two prints of the brand report: the organisation's own figures over a period, and
 * the subordinates' figures on one date. Both collect rows, ask whether to keep the empty ones,
 * write marka1.dbf into the template folder and then run the template on it. The period print adds
 * up dated rows by plan number and evaluates the formulas on the sums, while the subordinate print
 * takes the stored values as they are. The table's records are positional, so the order in which a
 * writer declares its fields must match the order in which it fills them.
 */
#include "reports/branch/prints/brand_prints.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/brand_map.h"
#include "reports/branch/brand_report.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/period_figures.h"
#include "reports/branch/report_dates.h"
#include "reports/branch/weighted_quality.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

// The order is part of the output: lastYearOf() returns its figures in it and both writers declare
// their fields in it. The subordinate table uses only the first entries, so a new pair belongs at
// the end.
constexpr std::array<PreviousYearColumn, 33> kLastYear = {{
    {"fv_f_obsya", "v_f_obsyag"},   {"fv_f_vaga", "v_f_vaga"},    {"fv_f_zol", "v_f_zol"},
    {"fp_f_obsya", "p_f_obsyag"},   {"fp_f_vaga", "p_f_vaga"},    {"fp_f_zol", "p_f_zol"},
    {"ft_f_obsya", "t_f_obsyag"},   {"ft_f_vaga", "t_f_vaga"},    {"ft_f_zol", "t_f_zol"},
    {"ft_f_sirka", "t_f_sirka"},    {"ft_f_vol", "t_f_vol"},      {"ft_f_kal", "t_f_kal"},
    {"ft_f_cin", "t_f_cin"},        {"ft_f_vart", "t_f_vart"},    {"ft_f_vvaga", "t_f_vvaga"},
    {"fvtv_f_obs", "vtv_f_obsyag"}, {"fvtv_f_var", "vtv_f_vart"}, {"fd_f_bal", "d_f_bal"},
    {"fd_f_vuh", "d_f_vuh"},        {"fv_f_sirka", "v_f_sirka"},  {"fv_f_vol", "v_f_vol"},
    {"fp_f_sirka", "p_f_sirka"},    {"fp_f_vol", "p_f_vol"},      {"fg_f_obsya", "g_f_obsyag"},
    {"fg_f_zol", "g_f_zol"},        {"fg_f_sirka", "g_f_sirka"},  {"fg_f_vart", "g_f_vart"},
    {"fg_f_vol", "g_f_vol"},        {"fg_f_cin", "g_f_cin"},      {"fvtv_f_sir", "vtv_f_sirka"},
    {"fvtv_f_vol", "vtv_f_vol"},    {"fvtv_f_cin", "vtv_f_cin"},  {"fvtv_f_zol", "vtv_f_zol"},
}};
// Counted from the head of kLastYear, which makes d_f_vuh the last figure included.
constexpr std::size_t kSubordinateLastYear = 19;

using dbf::Field;
using dbf::FieldType;

Field text(std::string name, int width) { return {std::move(name), FieldType::Character, width}; }
Field number(std::string name, int width, int decimals) {
    return {std::move(name), FieldType::Numeric, width, decimals};
}
Field integer(std::string name) { return {std::move(name), FieldType::Integer}; }
// A field name as a free table keeps it: its first ten characters.
std::string stored(std::string_view name) { return std::string(name.substr(0, 10)); }

// The value columns by letter-map number ranges, as positions into brandValues().
std::vector<std::size_t> valuesWithin(int first, int last) {
    // Positions follow the order of brandValues(), not the numbers. The writers use one result for
    // both the field list and the records, which keeps the two aligned.
    std::vector<std::size_t> positions;
    const auto values = brandValues();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].k >= first && values[i].k <= last) positions.push_back(i);
    return positions;
}

// The first `count` previous-year figures of row `nstr` over last year's `rows`, as periodFigures().
std::vector<db::Decimal> lastYearOf(std::span<const db::Record> rows, std::size_t count, int nstr) {
    // The result has one figure for each of the first `count` entries, in their order, so that
    // index c here is column c of kLastYear.
    std::vector<std::string_view> facts;
    for (std::size_t i = 0; i < count; ++i) facts.push_back(kLastYear[i].fact);
    return periodFigures(rows, facts, {brandQualityPairs(), qualityRanges()}, nstr);
}

std::vector<db::Decimal> valuesOf(const db::Record& row) {
    std::vector<db::Decimal> values;
    for (const auto& value : brandValues()) values.push_back(row[value.field].decimal());
    return values;
}

// At scale 0 the mantissa is the number itself: 12.00 gives 12. Without the rescaling it would
// give 1200.
int numberOf(const db::Value& value) { return static_cast<int>(value.decimal().rescaled(0).mantissa()); }

// Both end dates are included. The dates are bound in the storage form that the report tables use
// for datvz.
db::Query within(text::Date first, text::Date last) {
    return {.where = "datvz >= :first AND datvz <= :last",
            .params = {{"first", db::DateText{text::toStorageText(first)}, "datvz"},
                       {"last", db::DateText{text::toStorageText(last)}, "datvz"}}};
}

dbf::Writer start(const std::filesystem::path& file, std::vector<Field> fields) {
    // The old table has to go first; if it cannot be removed, the exception stops the print before
    // the template could run on outdated data.
    if (!removeOld(file)) throw dbf::DbfError(file, "старий файл не вдалося видалити");
    return dbf::Writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
}

void runTemplate(const BrandPrintRequest& request, std::string_view base) {
    // The foot is written before the template runs, and also when no run function is set; in that
    // case the files are prepared and nothing is started. The number of signatures selects the
    // template variant.
    writeFoot(request.sabFolder, request.signatures);
    if (request.run)
        request.run(request.sabFolder / (signedTemplate(base, request.signatures.size()) + ".sbx"));
}

}  // namespace

std::string quarterCaption(text::Date date) {
    // The captions are cumulative, from the start of the year to the quarter's end: May is (5 - 1)
    // / 3 = 1 and gives the first half-year, not the second quarter. October to December give the
    // whole year.
    switch ((date.month - 1) / 3) {
        case 0:
            return fmt::format("1 квартал {} року", date.year);
        case 1:
            return fmt::format("1 півріччя {} року", date.year);
        case 2:
            return fmt::format("9 місяців {} року", date.year);
        default:
            return fmt::format("{} рік", date.year);
    }
}

std::string monthAfterText(text::Date date) {
    // The month moves on only when the date closes its month: 30 March gives "03", 31 March "04"
    // and 31 December "01", as 12 % 12 + 1 is 1. In a leap year 28 February still gives "02".
    const bool last = date.day >= text::lastDayOfMonth(date).day;
    return fmt::format("{:02}", !last ? date.month : date.month % 12 + 1);
}

std::string periodCaptionYearBefore(const PrintPeriod& period) {
    // Both ends move back, so the caption describes the same stretch of the previous year.
    return periodCaption({yearBefore(period.first), yearBefore(period.last)});
}

std::span<const PreviousYearColumn> previousYearColumns() { return kLastYear; }

bool BrandPrintRow::empty() const {
    // Last year's figures are not looked at: a row with figures only there counts as empty.
    return std::all_of(values.begin(), values.end(), [](const db::Decimal& v) { return v.isZero(); });
}

std::vector<BrandPrintRow> periodRows(db::Container& branch, text::Date reportDate, const PrintPeriod& period,
                                      framework::formula::RunResult* failures) {
    auto report = db::Table::stored(branch, "marka_vuz");
    // The two maps below point into this vector, so it must outlive them and must not be changed
    // once they are filled. Ordering by nstr fixes which line comes first when numbers repeat.
    const auto book = db::Table::stored(branch, "marka_spr").fetch({.order = "nstr"});
    std::map<std::string, const db::Record*, std::less<>> byKey;
    std::map<int, const db::Record*> byNumber;
    for (const auto& line : book) {
        byKey.emplace(std::string(line["pkey"].text()), &line);
        byNumber.try_emplace(numberOf(line["nstr"]), &line);
    }
    struct Group {
        const db::Record* line = nullptr;  // of the lowest row number
        std::vector<db::Record> dated;     // the period's rows
        std::vector<db::Record> lastYear;  // last year's quarter's rows
        std::set<std::string, std::less<>> keys;
    };
    // Book lines with the same nstr_plan are printed as one row. The map's order by plan number is
    // also the order of the printed rows.
    std::map<int, Group> groups;
    for (const auto& row : report.fetch(within(period.first, period.last))) {
        const auto found = byKey.find(row["marka_spr"].text());
        // A row whose brand is not in the book takes no part in the sums.
        if (found == byKey.end()) continue;
        const db::Record& line = *found->second;
        Group& group = groups[numberOf(line["nstr_plan"])];
        if (group.line == nullptr || numberOf(line["nstr"]) < numberOf((*group.line)["nstr"]))
            group.line = &line;
        group.dated.push_back(row);
        group.keys.emplace(found->first);
    }
    // The quarter depends on the report date, not on the period chosen for the print.
    const auto quarter = quarterYearBefore(reportDate);
    // Only brands that also have rows in the period count, because the keys were collected there.
    // A brand key leads to one book line and so to one plan number, which puts each row in one
    // group at most.
    for (const auto& row : report.fetch(within(quarter.first, quarter.last)))
        for (auto& [plan, group] : groups)
            if (group.keys.contains(row["marka_spr"].text())) group.lastYear.push_back(row);

    std::vector<BrandPrintRow> rows;
    std::vector<db::Record> set;
    const auto values = brandValues();
    std::vector<std::string_view> fields;
    for (const auto& value : values) fields.push_back(value.field);
    for (const auto& [plan, group] : groups) {
        // Passed to periodFigures() with the quality pairs and ranges, for the current figures and
        // for last year's alike.
        const int nstr = numberOf((*group.line)["nstr"]);
        BrandPrintRow printed{
            .nstr = nstr,
            .nstrPlan = plan,
            .cname = std::string((*group.line)["cname"].text()),
            .org = {},
            .values = periodFigures(group.dated, fields, {brandQualityPairs(), qualityRanges()}, nstr),
            .lastYear = lastYearOf(group.lastYear, kLastYear.size(), nstr)};
        // The evaluation works on records and not on printed rows, so the sums are copied over as
        // its starting values.
        db::Record record = brandSetRecord();
        record["nstr"] = printed.nstr;
        for (std::size_t i = 0; i < values.size(); ++i) record[values[i].field] = printed.values[i];
        // Last year's figures are put under their input names, so that the formulas can refer to
        // them. An input whose column is not in kLastYear is left as brandSetRecord() made it.
        for (const auto& input : brandInputSums())
            for (std::size_t c = 0; c < kLastYear.size(); ++c)
                if (kLastYear[c].fact == input.summed) record[input.name] = printed.lastYear[c];
        // The formula texts go in beside the values, under the field name with "@" in front. They
        // come from the book line with the printed number, so a group of several lines is
        // evaluated by the formulas of its lowest one.
        if (const auto line = byNumber.find(printed.nstr); line != byNumber.end())
            for (const auto& value : values)
                record["@" + std::string(value.field)] = (*line->second)[value.memo];
        rows.push_back(std::move(printed));
        set.push_back(std::move(record));
    }
    // Evaluated in one go after every group is in the set. `rows` and `set` were filled side by
    // side, so the same index brings each result back to its printed row.
    const auto result = evaluateOnce(report, set);
    // The pointer may be null when the caller does not want the failures.
    if (failures != nullptr) *failures = result;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < values.size(); ++i) rows[r].values[i] = set[r][values[i].field].decimal();
    return rows;
}

std::vector<BrandPrintRow> subordinateRows(const std::vector<framework::consolidation::OrgLink>& subordinates,
                                           const std::filesystem::path& ownFile, text::Date reportDate) {
    std::vector<BrandPrintRow> rows;
    const auto quarter = quarterYearBefore(reportDate);
    readSubordinateBranches(
        subordinates, ownFile, {"marka_vuz", "marka_spr"}, [&](const auto& org, db::Container& branch) {
            const auto report = db::Table::stored(branch, "marka_vuz");
            // The lines are moved into this map and live as long as the branch is being read; the
            // printed rows copy what they need.
            std::map<std::string, db::Record, std::less<>> book;
            for (auto& line : db::Table::stored(branch, "marka_spr").fetch())
                book.emplace(std::string(line["pkey"].text()), std::move(line));
            // Marks where this branch's rows begin, so that last year's figures are filled in for
            // them alone and not for the branches read before.
            const std::size_t first = rows.size();
            for (const auto& row : report.fetch(rowsOfDate(reportDate))) {
                const auto found = book.find(row["marka_spr"].text());
                // Rows of a brand missing from this branch's book, or with the number 0 there, are
                // not printed.
                if (found == book.end() || numberOf(found->second["nstr"]) == 0) continue;
                rows.push_back({.nstr = numberOf(found->second["nstr"]),
                                .nstrPlan = numberOf(found->second["nstr_plan"]),
                                .cname = std::string(found->second["cname"].text()),
                                .org = std::string(text::trimBlanks(org.name)),
                                .values = valuesOf(row),
                                .lastYear = {}});
            }
            // last year's rows by the number of their live book row; a hidden book row's take no part
            std::map<int, std::vector<db::Record>> lastYear;
            // Grouped by this branch's own book numbers, since each branch has its own book and
            // keys.
            for (const auto& row : report.fetch(within(quarter.first, quarter.last))) {
                const auto found = book.find(row["marka_spr"].text());
                if (found != book.end()) lastYear[numberOf(found->second["nstr"])].push_back(row);
            }
            // The index operator creates an empty list for a row without figures last year, so
            // lastYearOf() still runs for it. Rows sharing a number get the same figures.
            for (std::size_t r = first; r < rows.size(); ++r)
                rows[r].lastYear = lastYearOf(lastYear[rows[r].nstr], kSubordinateLastYear, rows[r].nstr);
        });
    // Brings the same plan number of different organisations together. The stable sort keeps the
    // branches in the order they were read within it.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BrandPrintRow& a, const BrandPrintRow& b) { return a.nstrPlan < b.nstrPlan; });
    return rows;
}

void writePeriodTable(const std::filesystem::path& folder, const BrandPrintHead& head,
                      const std::vector<BrandPrintRow>& rows, bool keepEmpty) {
    const auto values = brandValues();
    std::vector<Field> fields = {number("nstr", 4, 0), number("nstr_plan", 4, 0), text("cname", 254)};
    for (const auto& column : kLastYear) fields.push_back(number(std::string(column.stored), 20, 2));
    // The values are split in two because the caption and organisation fields stand between them
    // in the table; the record below is built with the same split.
    const auto firstRun = valuesWithin(1, 108);
    const auto secondRun = valuesWithin(109, 168);
    for (const std::size_t i : firstRun) fields.push_back(number(stored(values[i].field), 20, 2));
    for (const char* name : {"quartet", "quarter"}) fields.push_back(text(name, 254));
    fields.push_back(number("myyear", 4, 0));
    for (const char* name : {"org", "orgi", "capt", "capt1"}) fields.push_back(text(name, 254));
    for (const std::size_t i : secondRun) fields.push_back(number(stored(values[i].field), 20, 2));
    fields.push_back(text("mmon", 2));
    auto out = start(folder / "marka1.dbf", std::move(fields));
    for (const auto& row : rows) {
        // The order has to repeat the field list above: numbers and name, last year, first run,
        // head texts, second run, month. The figures are rescaled to the two decimals their fields
        // declare.
        std::vector<dbf::Value> record = {db::Decimal(row.nstr), db::Decimal(row.nstrPlan), row.cname};
        for (const auto& sum : row.lastYear) record.emplace_back(sum.rescaled(2));
        for (const std::size_t i : firstRun) record.emplace_back(row.values[i].rescaled(2));
        record.insert(record.end(), {head.quartet, head.quarter, db::Decimal(head.myyear), head.org,
                                     head.orgi, head.capt, head.capt1});
        for (const std::size_t i : secondRun) record.emplace_back(row.values[i].rescaled(2));
        record.emplace_back(head.mmon);
        // An empty row is still appended, with the second argument set, whereas
        // writeSubordinateTable() leaves such a row out altogether.
        out.append(record, !keepEmpty && row.empty());
    }
    out.finish();
}

void writeSubordinateTable(const std::filesystem::path& folder, const BrandPrintHead& head,
                           const std::vector<BrandPrintRow>& rows, bool keepEmpty) {
    const auto values = brandValues();
    std::vector<Field> fields = {integer("nstr"), integer("nstr_plan"), text("org", 254), text("cname", 254),
                                 text("orgi", 254)};
    // The values numbered 65 to 70 have no field in this table. The second run starts at 71 and
    // not at 109 as in the period table.
    const auto runs = std::array{valuesWithin(1, 64), valuesWithin(71, 168)};
    for (const std::size_t i : runs[0]) fields.push_back(number(stored(values[i].field), 16, 2));
    fields.push_back(integer("myyear"));
    fields.push_back(text("quartet", 100));
    fields.push_back(text("quarter", 100));
    // One field for each figure that subordinateRows() puts into lastYear. The two share the
    // constant, so a record has as many values here as there are fields.
    for (std::size_t c = 0; c < kSubordinateLastYear; ++c)
        fields.push_back(number(std::string(kLastYear[c].stored), 16, 2));
    for (const std::size_t i : runs[1]) fields.push_back(number(stored(values[i].field), 16, 2));
    for (const char* name : {"capt", "capt1"}) fields.push_back(text(name, 254));
    fields.push_back(text("mmon", 2));
    // The period print uses the same file name with other fields, so each print replaces the table
    // of the one before and must be followed by its own template.
    auto out = start(folder / "marka1.dbf", std::move(fields));
    for (const auto& row : rows) {
        if (!keepEmpty && row.empty()) continue;
        // The number fields are of the integer type here and take 32-bit values, while the period
        // table has numeric fields and takes decimals.
        std::vector<dbf::Value> record = {std::int32_t{row.nstr}, std::int32_t{row.nstrPlan}, row.org,
                                          row.cname, head.orgi};
        for (const std::size_t i : runs[0]) record.emplace_back(row.values[i].rescaled(2));
        record.insert(record.end(), {std::int32_t{head.myyear}, head.quartet, head.quarter});
        for (const auto& sum : row.lastYear) record.emplace_back(sum.rescaled(2));
        for (const std::size_t i : runs[1]) record.emplace_back(row.values[i].rescaled(2));
        record.insert(record.end(), {head.capt, head.capt1, head.mmon});
        out.append(record);
    }
    out.finish();
}

bool printBrandPeriod(db::Container& branch, text::Date reportDate, const PrintPeriod& period,
                      const BrandPrintRequest& request) {
    // Checked before anything is read or written, so a refused period leaves the files of the last
    // print as they were.
    if (const auto problem = periodProblem(period)) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", *problem);
        return false;
    }
    // Two dates feed the head: the quarter captions and the year come from the report date, the
    // period captions and the month from the chosen period. With a report date in May 2024,
    // quartet names the first half of 2024 and quarter that of 2023.
    const BrandPrintHead head{.quartet = quarterCaption(reportDate),
                              .quarter = quarterCaption(yearBefore(reportDate)),
                              .myyear = reportDate.year,
                              .org = request.isRoot ? std::string() : " по " + request.ustanova,
                              .orgi = request.rootName,
                              .capt = periodCaption(period),
                              .capt1 = periodCaptionYearBefore(period),
                              .mmon = monthAfterText(period.last)};
    framework::formula::RunResult failures;
    const auto rows = periodRows(branch, reportDate, period, &failures);
    // Failed formulas are reported but do not stop the print; the rows go on with the values the
    // evaluation left.
    if (!failures.failures.empty())
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", failures.message());
    const bool keepEmpty = shell::messages().ask("Увага", "Друкувати порожні рядки?");
    writePeriodTable(request.sabFolder, head, rows, keepEmpty);
    runTemplate(request, "marka");
    return true;
}

bool printBrandSubordinates(db::Container& branch, text::Date reportDate, const BrandPrintRequest& request) {
    // Returns before any file is touched, so the table of an earlier print remains.
    if (request.subordinates.empty()) {
        shell::messages().show(shell::MessageIcon::None, "", "Нет данных");
        return false;
    }
    // No org is set in the head, since each row brings the name of its own organisation. The
    // caption is a single date, so capt1 stays empty.
    const BrandPrintHead head{.quartet = quarterCaption(reportDate),
                              .quarter = quarterCaption(yearBefore(reportDate)),
                              .myyear = reportDate.year,
                              .orgi = request.ustanova,
                              .capt = text::toDayMonthYear(reportDate),
                              .capt1 = {},
                              .mmon = monthAfterText(reportDate)};
    const auto rows = subordinateRows(request.subordinates, branch.path(), reportDate);
    // Asked once the branches have been read; the answer only decides which rows are written.
    const bool keepEmpty = shell::messages().ask("Question...", "Печатать пустыe строки?");
    writeSubordinateTable(request.sabFolder, head, rows, keepEmpty);
    runTemplate(request, "marka_svod");
    return true;
}

}  // namespace pelt::reports::branch

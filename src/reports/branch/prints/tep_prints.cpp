/*
 * Turns stored indicator rows into print lines and writes them to one table for each of three
 * sections. Both prints take the same path: read rows, join them to the row book and the brand
 * book by key, shape them into Line records, drop empty lines if the user declines them, then pass
 * each line through a function that lists its values in field order. The period print combines
 * many dates into one row per number and recomputes the formulas; the consolidated print keeps the
 * rows of one date apart by organisation. The order of kPrinted ties fields, texts and numbers
 * together.
 */
#include "reports/branch/prints/tep_prints.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>

#include "framework/consolidation/combine_rule.h"
#include "framework/consolidation/dated_mean.h"
#include "framework/formula/row_plan.h"
#include "platform/db/container.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/prints/labour_period_print.h"
#include "reports/branch/report_dates.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

// The thirteen values in the order the print tables hold them.
constexpr std::array<std::string_view, 13> kPrinted = {
    "sum_fakt", "fpyt_vaga", "sum_plan", "ppyt_vaga", "sum_zvit", "zpyt_vaga", "vp_p",
    "vp_a",     "vp_v",      "vr_p",     "vr_a",      "vr_v",     "zal"};
// Positions in kPrinted, and so in Line::texts and Line::numbers too; a change to the order of
// kPrinted has to be repeated here.
constexpr std::size_t kSumFakt = 0, kFpytVaga = 1, kSumPlan = 2, kSumZvit = 4, kZal = 12;
constexpr int kWidth = 20;

// One printed row. texts and numbers run parallel in the order of kPrinted, and setValue and
// setBrand change both at once so that the emptiness test agrees with what is shown.
struct Line {
    int nstr = 0;
    int tp = 0;
    std::string kod = {}, cname = {}, edizm = {}, pkey = {};
    std::vector<std::string> formulas = {};  // f_sum_plan to f_vr_v
    std::array<std::string, 13> texts{};
    std::array<db::Decimal, 13> numbers{};  // a brand code or a blank text is 0
    std::string subordinate = {};           // name of the organisation of a consolidated line
};

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// Pads by characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are left out of the count, so
// a five-letter Cyrillic code of ten bytes still gets 15 blanks. The cut to kWidth comes first
// because the unsigned subtraction below must not go under zero.
std::string padded(std::string_view text) {
    std::string out(text::firstChars(text, kWidth));
    const auto length = static_cast<std::size_t>(std::count_if(
        out.begin(), out.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    out.append(kWidth - length, ' ');
    return out;
}

// Zero is shown as a full width of blanks. The test is made before rounding, so 0.004 at two
// decimals is printed as digits and not as blanks.
void setValue(Line& line, std::size_t at, const db::Decimal& value, int decimals) {
    line.texts[at] = value.isZero() ? std::string(kWidth, ' ') : value.toString(decimals);
    line.numbers[at] = value.isZero() ? db::Decimal() : value.rescaled(decimals);
}

// The number is cleared along with the text, so a brand code by itself does not make a line count
// as filled in allZero.
void setBrand(Line& line, std::size_t at, std::string_view code) {
    line.texts[at] = padded(code);
    line.numbers[at] = db::Decimal();
}

// Both ends are included, hence the + 1 on the end iterator: from 2 to 12 tests eleven values.
bool allZero(const Line& line, std::size_t from, std::size_t to) {
    return std::all_of(line.numbers.begin() + static_cast<std::ptrdiff_t>(from),
                       line.numbers.begin() + static_cast<std::ptrdiff_t>(to) + 1,
                       [](const db::Decimal& v) { return v.isZero(); });
}

// An empty result means that the row has no known brand; callers then leave the numbers in place.
std::string brandCode(const std::map<std::string, db::Record, std::less<>>& brands, std::string_view key) {
    const auto found = brands.find(key);
    return found == brands.end() ? std::string() : trimmed(found->second["kod"].text());
}

// With no decimals left the mantissa is the whole number itself; without the rescaling 2.0 could
// be read as 20.
int tpOf(const db::Record& book) { return static_cast<int>(book["tp"].decimal().rescaled(0).mantissa()); }

// The formula columns without f_zal, in print order. The table's fields and each line's formulas
// both come from this list, so they match position by position.
std::vector<std::string_view> formulaFields() {
    std::vector<std::string_view> fields;
    for (const auto& column : kIndicatorColumns)
        if (!column.formula.empty() && column.formula != "f_zal") fields.push_back(column.formula);
    // Dropping the two characters "f_" gives the value column's name, whose place in kPrinted is
    // the sort key: f_sum_plan sorts as sum_plan, position 2.
    std::ranges::sort(fields, [](std::string_view a, std::string_view b) {
        const auto at = [](std::string_view f) {
            return std::ranges::find(kPrinted, f.substr(2)) - kPrinted.begin();
        };
        return at(a) < at(b);
    });
    return fields;
}

// Writes the lines of sections 1 to 3 into tep1.dbf to tep3.dbf, each line through `values`.
void writeSections(const std::filesystem::path& folder, const std::vector<dbf::Field>& fields,
                   const std::vector<Line>& lines,
                   const std::function<std::vector<dbf::Value>(const Line&)>& values) {
    std::filesystem::create_directories(folder);
    for (int tp = 1; tp <= 3; ++tp) {
        // The table is created before any line is looked at, so a section without lines still
        // leaves an empty table. `values` must return one value per field, in the order of
        // `fields`.
        auto out = printTable(folder / ("tep" + std::to_string(tp) + ".dbf"), fields);
        for (const auto& line : lines)
            if (line.tp == tp) out.append(values(line));
        out.finish();
    }
}

std::string periodText(const PrintPeriod& period) {
    return " c " + text::toDayMonthYear(period.first) + " по " + text::toDayMonthYear(period.last);
}

using framework::consolidation::Combine;

// The period's value rows of a book row of section 1 to 3 or 0, by row number.
struct DatedRow {
    std::string date;
    int nstr;
    // Both pointers borrow from the fetched rows and the book held in periodRows, so a DatedRow is
    // valid only while those stay alive and unchanged.
    const db::Record* row;
    const db::Record* line;
};

// The period's rows, one per book row number, each value combined over the dates as its row's rule says
// and the book's formulas run again over the results; rows of one number on one date (two book rows of
// the number) add, but a weighted price, whose rows share the date's tonnes. A crossed value adds nothing
// and counts no date; a value crossed on every date stays crossed. Rows carry the book's formulas and
// last year's facts from `lastYear` (row number → the report figure and share of the year before).
std::vector<db::Record> periodRows(db::Container& branch, const PrintPeriod& period,
                                   const std::map<int, std::pair<db::Decimal, db::Decimal>>& lastYear) {
    auto values = db::Table::stored(branch, "tep_zvit");
    const auto book = rowsByKey(db::Table::stored(branch, "tep_spr"));
    const auto brands = rowsByKey(db::Table::stored(branch, "vid_marka_spr"));
    const auto fetched = values.fetch(rowsOfPeriod(period));
    std::vector<DatedRow> dated;
    // Finds the rows of one number on one date; onDate uses it to look up the weight for another
    // row's value.
    std::map<std::pair<std::string, int>, std::vector<const db::Record*>> byDate;
    for (const auto& row : fetched)
        if (const auto line = book.find(row["tep_spr"].text()); line != book.end()) {
            // A value row whose book key is unknown never gets here and takes no part in the
            // print.
            const int nstr = rowNumber(line->second);
            dated.push_back({std::string(row["datvz"].date()), nstr, &row, &line->second});
            byDate[{dated.back().date, nstr}].push_back(&row);
        }
    // Adds the uncrossed values of one field over the rows of that number and date; with no such
    // row the result is 0.
    const auto onDate = [&](const std::string& date, int nstr, std::string_view field) {
        db::Decimal sum;
        if (const auto found = byDate.find({date, nstr}); found != byDate.end())
            for (const db::Record* row : found->second)
                if (const auto value = (*row)[field].decimal(); !value.isCross()) sum += value;
        return sum;
    };

    std::vector<std::string> fields = {"nstr", "pkey", "tp", "kod", "cname", "edizm", "brand"};
    for (const auto& column : kIndicatorColumns) fields.emplace_back(column.value);
    for (const auto& column : kIndicatorColumns)
        if (!column.formula.empty()) fields.emplace_back(column.formula);
    const auto layout = std::make_shared<const db::Layout>("tep_zvit", std::move(fields));
    // Keyed by row number, so the finished rows come out in ascending order whatever the order of
    // the fetch.
    std::map<int, db::Record> sums;
    std::map<std::pair<int, std::string_view>, framework::consolidation::TotalOverDates> totals;
    std::map<std::pair<int, std::string_view>, framework::consolidation::WeightedOverDates> means;
    for (const auto& [date, nstr, row, line] : dated) {
        // The first row met for a number creates the record and supplies its key, texts, brand and
        // formulas; later rows of the number add only their values.
        auto [at, fresh] = sums.try_emplace(nstr, layout);
        db::Record& sum = at->second;
        if (fresh) {
            sum["nstr"] = nstr;
            sum["pkey"] = (*row)["pkey"];
            sum["tp"] = tpOf(*line);
            sum["brand"] = brandCode(brands, (*row)["vid_marka_spr"].text());
            for (const char* field : {"kod", "cname", "edizm"}) sum[field] = trimmed((*line)[field].text());
            // Columns without a formula are skipped in both loops that combine values, so they
            // keep what is set here: zero, or last year's fact for sum_fakt and fpyt_vaga.
            for (const auto& column : kIndicatorColumns) {
                sum[column.value] = db::Decimal();
                if (!column.formula.empty()) sum[column.formula] = (*line)[column.formula];
            }
            if (const auto facts = lastYear.find(nstr); facts != lastYear.end()) {
                sum["sum_fakt"] = facts->second.first;
                sum["fpyt_vaga"] = facts->second.second;
            }
        }
        // The rule belongs to the row, not the column: all formula columns of one row number are
        // combined in the same way.
        const auto rule = framework::consolidation::ruleOf(kIndicatorRows, nstr);
        for (const auto& column : kIndicatorColumns) {
            if (column.formula.empty()) continue;
            const auto value = (*row)[column.value].decimal();
            totals[{nstr, column.value}].add(date, value);
            // The weight is the same column of row rule.weight on the same date. A price of 100 at
            // weight 10 and 200 at weight 30 has the weighted mean (1000 + 6000) / 40 = 175.
            if (rule.how == Combine::WeightedBy)
                means[{nstr, column.value}].add(date, value, onDate(date, rule.weight, column.value));
        }
    }
    std::vector<db::Record> rows;
    for (auto& [nstr, row] : sums) {
        const auto rule = framework::consolidation::ruleOf(kIndicatorRows, nstr);
        for (const auto& column : kIndicatorColumns) {
            if (column.formula.empty()) continue;
            const auto& total = totals[{nstr, column.value}];
            // Weighted rows read `means`, rows averaged over dates read `total`, and the others
            // take the plain sum. The choice must follow the same rule as the collecting loop
            // above, or `means` would have no entry to read.
            if (rule.how == Combine::WeightedBy)
                row[column.value] = means[{nstr, column.value}].mean(2);
            else if (rule.how == Combine::MeanOverDates)
                row[column.value] = total.mean(2);
            else
                row[column.value] = total.sum();
        }
        rows.push_back(std::move(row));
    }
    // Runs last, when each row holds its combined values, so that a formula works on the period's
    // figures instead of adding up the results of single dates.
    framework::formula::computePlan(planOf("tep_zvit", kIndicatorColumns), values, rows);
    return rows;
}

// The period's lines: last year's facts are the report figures and shares of the same period a year
// before, combined and computed by the same rules.
std::vector<Line> periodLines(db::Container& branch, const PrintPeriod& period) {
    // Still empty while the loop below runs periodRows for the year before, so that pass has zero
    // facts of its own; its report figures then become the facts of the second pass.
    std::map<int, std::pair<db::Decimal, db::Decimal>> lastYear;
    for (const auto& row :
         periodRows(branch, {yearBefore(period.first), yearBefore(period.last)}, lastYear))
        lastYear[rowNumber(row)] = {row["sum_zvit"].decimal(), row["zpyt_vaga"].decimal()};
    std::vector<Line> lines;
    for (const auto& row : periodRows(branch, period, lastYear)) {
        Line line{.nstr = rowNumber(row),
                  .tp = static_cast<int>(row["tp"].integer()),
                  .kod = std::string(row["kod"].text()),
                  .cname = std::string(row["cname"].text()),
                  .edizm = std::string(row["edizm"].text()),
                  .pkey = std::string(row["pkey"].text())};
        for (const auto field : formulaFields()) line.formulas.emplace_back(row[field].text());
        // Row 12 is printed as a whole number, the other rows with two decimals.
        const int decimals = line.nstr == 12 ? 0 : 2;
        for (std::size_t i = 0; i < kPrinted.size(); ++i)
            setValue(line, i, row[kPrinted[i]].decimal(), decimals);
        // Has to follow the loop above, which would otherwise overwrite the code with a number.
        // The columns not listed keep their figures.
        if (const auto brand = row["brand"].text(); !brand.empty())
            for (const std::size_t i : {kSumFakt, kFpytVaga, kSumPlan, kSumZvit}) setBrand(line, i, brand);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The quarter's cumulative label: "1 квартал 2026 року" ... "2026 рік".
std::string quarterLabel(int month, int year) {
    // The whole year puts the number first: month 11 of 2026 gives "2026 рік", while month 5 gives
    // "1 півріччя 2026 року".
    if (month > 9) return std::to_string(year) + " " + std::string(cumulativeLabel(month));
    return std::string(cumulativeLabel(month)) + " " + std::to_string(year) + " року";
}

// Each subordinate's lines of the date, last year's facts of the same quarter added.
std::vector<Line> subordinateLines(const std::vector<framework::consolidation::OrgLink>& subordinates,
                                   text::Date date, const std::filesystem::path& ownFile) {
    std::vector<Line> all;
    const std::initializer_list<std::string_view> tables = {"tep_zvit", "tep_spr", "vid_marka_spr"};
    readSubordinateBranches(subordinates, ownFile, tables, [&](const auto& org, db::Container& sub) {
        // Kept apart for each organisation, so that last year's rows below are matched by number
        // only against lines of the same subordinate.
        std::vector<Line> lines;
        const auto values = db::Table::stored(sub, "tep_zvit");
        const auto book = rowsByKey(db::Table::stored(sub, "tep_spr"));
        const auto brands = rowsByKey(db::Table::stored(sub, "vid_marka_spr"));
        for (const auto& row : values.fetch(rowsOfDate(date))) {
            const auto found = book.find(row["tep_spr"].text());
            if (found == book.end() || rowNumber(found->second) == 0) continue;
            Line line{.nstr = rowNumber(found->second),
                      .tp = tpOf(found->second),
                      .cname = trimmed(found->second["cname"].text()),
                      .subordinate = org.name};
            // Starts at kSumPlan because the two fact columns are not taken from this date's row;
            // they begin blank and are filled from last year's rows further down.
            for (std::size_t i = kSumPlan; i < kPrinted.size(); ++i)
                setValue(line, i, row[kPrinted[i]].decimal(), 2);
            setValue(line, kSumFakt, db::Decimal(), 2);
            setValue(line, kFpytVaga, db::Decimal(), 2);
            // Here the code goes into three columns, without fpyt_vaga, unlike in the period
            // print.
            if (const auto brand = brandCode(brands, row["vid_marka_spr"].text()); !brand.empty())
                for (const std::size_t i : {kSumFakt, kSumPlan, kSumZvit}) setBrand(line, i, brand);
            lines.push_back(std::move(line));
        }
        // August gives (8 - 1) / 3 * 3 + 1 = 7, so the quarter runs from 1 July to 30 September of
        // the year before. The integer division makes the order of the operations matter.
        const int firstMonth = (date.month - 1) / 3 * 3 + 1;
        const PrintPeriod quarter{{date.year - 1, firstMonth, 1},
                                  text::lastDayOfMonth({date.year - 1, firstMonth + 2, 1})};
        for (const auto& row : values.fetch(rowsOfPeriod(quarter))) {
            const auto found = book.find(row["tep_spr"].text());
            if (found == book.end()) continue;
            for (auto& line : lines)
                if (line.nstr == rowNumber(found->second)) {
                    // Adds to what the line already holds, so several dates of the quarter sum up.
                    // A fact written here also replaces a brand code put into sum_fakt above.
                    setValue(line, kSumFakt, line.numbers[kSumFakt] + row["sum_zvit"].decimal(), 2);
                    setValue(line, kFpytVaga, line.numbers[kFpytVaga] + row["zpyt_vaga"].decimal(), 2);
                    // A leading blank is how setValue shows zero. Turning it into "0.00" tells a
                    // row that existed last year with a zero from a row that has no facts at all,
                    // which stays blank.
                    for (const std::size_t i : {kSumFakt, kFpytVaga})
                        if (line.texts[i].front() == ' ') line.texts[i] = "0.00";
                }
        }
        all.insert(all.end(), lines.begin(), lines.end());
    });
    return all;
}

}  // namespace

std::vector<std::filesystem::path> printIndicatorsPeriod(db::Container& branch, text::Date date,
                                                         const PrintPeriod& period,
                                                         const BranchPrintContext& context) {
    auto lines = periodLines(branch, period);
    // The test stops before zal, so a line with nothing but a value in that column counts as empty
    // here.
    if (!shell::messages().ask("Увага", "Друкувати порожні рядки?"))
        std::erase_if(lines, [](const Line& line) { return allZero(line, kSumFakt, kZal - 1); });
    const PrintPeriod before{yearBefore(period.first), yearBefore(period.last)};
    // quartet and capt describe the period itself, quarter and capt1 the same period a year
    // earlier.
    const std::string quartet = periodText(period), quarter = periodText(before);
    const std::string capt = periodCaption(period), capt1 = periodCaption(before);
    const std::string org = context.isRoot ? std::string() : " по " + context.ustanova;

    // The order of these fields is repeated by the function passed to writeSections below; a field
    // added here needs its value at the same place there.
    std::vector<dbf::Field> fields = {numberField("nstr", 4, 0), textField("kod", 10),
                                      textField("cname", 254), textField("edizm", 10)};
    for (const auto name : kPrinted) fields.push_back(textField(std::string(name), kWidth));
    fields.push_back(textField("pkey", 10));
    // dBase field names hold ten characters: "f_" with a nine-letter column makes eleven, so the
    // last letter is cut.
    for (const auto name : formulaFields()) fields.push_back(textField(std::string(name.substr(0, 10)), 200));
    fields.push_back(numberField("tp", 1, 0));
    for (const char* name : {"n1", "n2", "n3"}) fields.push_back(numberField(name, 17, 2));
    for (const char* name : {"quartet", "quarter"}) fields.push_back(textField(name, 100));
    for (const char* name : {"org", "orgi"}) fields.push_back(textField(name, 254));
    fields.push_back(numberField("myyear", 4, 0));
    for (const char* name : {"capt", "capt1"}) fields.push_back(textField(name, 254));
    writeSections(context.sabFolder, fields, lines, [&](const Line& line) {
        std::vector<dbf::Value> values = {db::Decimal(line.nstr), line.kod, line.cname, line.edizm};
        for (const auto& text : line.texts) values.emplace_back(text);
        values.emplace_back(line.pkey);
        for (const auto& formula : line.formulas)
            values.emplace_back(std::string(text::firstChars(formula, 200)));
        values.emplace_back(db::Decimal(line.tp));
        // Fills n1, n2 and n3 with zeros.
        for (int i = 0; i < 3; ++i) values.emplace_back(db::Decimal());
        // In field order: quartet, quarter, org and orgi, the last being the root organisation's
        // name.
        for (const auto& text : {quartet, quarter, std::string(text::firstChars(org, 254)), context.rootName})
            values.emplace_back(text);
        values.emplace_back(db::Decimal(date.year));
        values.emplace_back(capt);
        values.emplace_back(capt1);
        return values;
    });
    writeFoot(context.sabFolder, context.signatures);
    // The third template's name depends on the number of signatures switched on.
    return {context.sabFolder / "plat1_no.sab", context.sabFolder / "plat2_no.sab",
            context.sabFolder / (signedTemplate("plat3", context.signatures.size()) + ".sab")};
}

std::optional<std::filesystem::path> printIndicatorsSubordinates(db::Container& branch, text::Date date,
                                                                 const BranchPrintContext& context) {
    // Leaves before any subordinate is read or any table is touched.
    if (withoutSubordinates(context)) return std::nullopt;
    std::vector<Line> lines = subordinateLines(context.subordinates, date, branch.path());
    // The sort must be stable: lines of one row number then keep the order of the subordinates in
    // the context.
    std::ranges::stable_sort(lines, {}, &Line::nstr);
    // Unlike the period print, the test skips the two fact columns and includes zal, so a line
    // with only last year's figures counts as empty.
    if (!shell::messages().ask("Question...", kPrintEmptyRows))
        std::erase_if(lines, [](const Line& line) { return allZero(line, kSumPlan, kZal); });
    const std::string quartet = quarterLabel(date.month, date.year);
    const std::string quarter = quarterLabel(date.month, date.year - 1);

    std::vector<dbf::Field> fields = {integerField("nstr"), textField("cnamestr", 254),
                                      textField("cname", 254)};
    for (const auto name : kPrinted) fields.push_back(textField(std::string(name), kWidth));
    fields.push_back(integerField("tp"));
    fields.push_back(textField("org", 254));
    fields.push_back(numberField("myyear", 4, 0));
    for (const char* name : {"quartet", "quarter"}) fields.push_back(textField(name, 100));
    // Numeric copies of the text columns, with 0 where the text is a brand code or blank. The
    // longest name has nine letters, so the underscore just fits the limit of ten.
    for (const auto name : kPrinted) fields.push_back(numberField("_" + std::string(name), 17, 2));
    writeSections(context.sabFolder, fields, lines, [&](const Line& line) {
        std::vector<dbf::Value> values = {std::int32_t{line.nstr},
                                          std::string(text::firstChars(line.cname, 254)),
                                          std::string(text::firstChars(line.subordinate, 254))};
        for (const auto& text : line.texts) values.emplace_back(text);
        values.emplace_back(std::int32_t{line.tp});
        values.emplace_back(std::string(text::firstChars(context.ustanova, 254)));
        values.emplace_back(db::Decimal(date.year));
        values.emplace_back(quartet);
        values.emplace_back(quarter);
        for (const auto& number : line.numbers) values.emplace_back(number.rescaled(2));
        return values;
    });
    return context.sabFolder / "tep_svod.sab";
}

}  // namespace pelt::reports::branch

/*
 * Builds and prints the registers of Form 7 and Form 7.1 reports. buildReportRegister filters a
 * date's source rows through a ReportLines mapping, then either adds the total rows of a report
 * into one line or copies a row as it is, and stores the numbered lines in one transaction.
 * Printing goes the other way: typedLines reads the stored lines with their type names, the caller
 * sorts them, and registerLinesPrint lays them out as print tables. Building and printing share
 * the condition from registerLines, so the same run selects the same lines in both.
 */
#include "reports/annexes/registers_form7.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/register/register_build.h"
#include "framework/report/cells.h"
#include "framework/report/form_print.h"
#include "framework/report/report_condition.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/annexes/registers.h"
#include "schema/report_fields.h"

namespace pelt::reports::annexes {
namespace {

using framework::reg::FieldMap;
using framework::report::amountOf;
using framework::report::wholeOf;
using lotrix::MemoryType;
using lotrix::MemoryValue;

// Gives 18 names, f1 to f15 and then ff1 to ff3. r_form7, form7Lines and the rounding list of
// form7Register take them from here, so a new amount reaches all three together.
std::vector<std::string> form7Amounts() {
    std::vector<std::string> fields;
    for (int i = 1; i <= 15; ++i) fields.push_back("f" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) fields.push_back("ff" + std::to_string(i));
    return fields;
}

// form71Lines names a source for each of these fields, and the two lists must stay in step.
const std::vector<std::string> kForm71Amounts = {"begin_d",  "now_d",     "discard_d",
                                                 "total1_k", "budget1_k", "ne_budget1_k"};

// The column is looked up before it is read, so a source table without d_m or m_k gives 0 for it,
// and its reports are told apart by the remaining parts of the key.
std::int64_t wholeOrZero(const db::Record& row, std::string_view field) {
    return row.layout().find(field) ? wholeOf(row[field]) : 0;
}

// One report: its type, KPK, recipients flag, budget kind and period kind.
auto reportKey(const db::Record& row) {
    // Tuples compare from the left, so one key both recognises the rows of a report and orders the
    // reports: by type, then KPK, then unflagged before flagged.
    return std::tuple(wholeOf(row["p_adi_tp"]), wholeOf(row["kpk"]), row["oderg"].logical(),
                      wholeOrZero(row, "d_m"), wholeOrZero(row, "m_k"));
}

// Gathers the rows into reports first, then sorts the reports and writes one line for each. A
// report with 100.00 in row 10 and 50.00 in row 20 gives a line with 150.00.
std::vector<db::FieldValues> summedLines(const std::vector<db::Record>& rows, const ReportLines& lines) {
    struct Report {
        // Points into the caller's rows, which must stay in place during the call; growth of the
        // reports vector does not disturb it.
        const db::Record* head;
        std::map<std::string, db::Decimal> sums;
    };
    std::vector<Report> reports;
    for (const db::Record& row : rows) {
        // The search runs over all reports found so far, so the rows of one report need not be
        // adjacent in the source.
        auto report = std::ranges::find_if(
            reports, [&](const Report& r) { return reportKey(*r.head) == reportKey(row); });
        // insert returns the place of the new report, which keeps the iterator valid when the
        // vector has grown. The first row met becomes the head that supplies KPK, type and flag.
        if (report == reports.end()) report = reports.insert(reports.end(), Report{&row, {}});
        // A cross cell is not read as an amount; a default Decimal is added in its place, so the
        // target field still gets an entry.
        for (const FieldMap& f : lines.fields)
            report->sums[f.target] +=
                framework::report::isCrossCell(row[f.source]) ? db::Decimal() : amountOf(row[f.source]);
    }
    std::ranges::stable_sort(
        reports, [](const Report& a, const Report& b) { return reportKey(*a.head) < reportKey(*b.head); });
    std::vector<db::FieldValues> out;
    for (const Report& report : reports) {
        const db::Record& head = *report.head;
        // d_m and m_k separate reports but are not written out, so two reports that differ only in
        // them give two lines with the same KPK, type and flag.
        db::FieldValues values = {
            {"kpk", head["kpk"]}, {"p_adi_tp", head["p_adi_tp"]}, {"oderg", head["oderg"].logical()}};
        for (const auto& [field, sum] : report.sums) values.emplace_back(field, sum);
        out.push_back(std::move(values));
    }
    return out;
}

// The rows come by value so that they can be sorted here. The stable sort looks at the KPK alone,
// so reports of one KPK but different types keep the order of the source. Cells are passed on as
// read, with no adding up and no test for crosses.
std::vector<db::FieldValues> copiedLines(std::vector<db::Record> rows, const ReportLines& lines) {
    std::ranges::stable_sort(
        rows, [](const db::Record& a, const db::Record& b) { return wholeOf(a["kpk"]) < wholeOf(b["kpk"]); });
    std::vector<db::FieldValues> out;
    for (const db::Record& row : rows) {
        db::FieldValues values = {
            {"kpk", row["kpk"]}, {"p_adi_tp", row["p_adi_tp"]}, {"oderg", row["oderg"].logical()}};
        for (const FieldMap& f : lines.fields) values.emplace_back(f.target, row[f.source]);
        out.push_back(std::move(values));
    }
    return out;
}

// Must stay in step with printedType: both test for logical, date, text and decimals in this
// order, otherwise a cell would not match the type declared for its column.
MemoryValue printedValue(const db::FieldDecl& field, const db::Value& value) {
    if (field.type == db::FieldType::Logical) return value.logical();
    if (field.isDateLike()) {
        const auto date = text::parseStorageDate(value.date());
        // A stored date that cannot be parsed prints as empty text.
        return date ? text::toDayMonthYear(*date, '.') : std::string();
    }
    if (field.isText()) return std::string(text::trimBlanks(value.text()));
    if (field.decimals > 0) return amountOf(value);
    return static_cast<std::int32_t>(wholeOf(value));
}

// Dates are declared as Text because printedValue has already formatted them.
MemoryType printedType(const db::FieldDecl& field) {
    if (field.type == db::FieldType::Logical) return MemoryType::Logical;
    if (field.isDateLike() || field.isText()) return MemoryType::Text;
    return field.decimals > 0 ? MemoryType::Number : MemoryType::Integer;
}

// Turns the window's columns into printed ones, numbered from 1 by position and read from the
// table "tmp", the name registerLinesPrint gives its lines.
print::TableBand linesBand(const framework::reg::RegisterDecl& decl, const db::TableDecl& table) {
    print::TableBand band{"tmp", {}, ""};
    int number = 0;
    for (const auto& c : decl.columns) {
        const std::string caption = framework::report::printCaption(c.header);
        const std::string n = std::to_string(++number);
        // The type column names no field of the table, so the lookup is skipped and tp_name is
        // printed. A name not found in the table is no error here: it falls to the last branch and
        // is centred like a plain number.
        const db::FieldDecl* field = c.typeName ? nullptr : table.find(c.field);
        if (c.typeName)
            band.columns.push_back({"tp_name", caption, n, 15, "", print::Align::Left});
        else if (field && framework::report::isAmountField(*field))
            band.columns.push_back({c.field, caption, n, 10, "%14.2f", print::Align::Right});
        else
            band.columns.push_back({c.field, caption, n, 6, "", print::Align::Center});
    }
    return band;
}

}  // namespace

// built_by lets lines of several builders for one date lie in the same table, since registerLines
// can filter on it.
db::TableDecl r_form7() {
    using namespace db::fields;
    using namespace schema::report_fields;
    Fields fields = {key(),        reportDate(), rowNumber(),      kpkCode(),
                     reportType(), recipients(), C("built_by", 12)};
    for (const std::string& f : form7Amounts()) fields.push_back(amount(f));
    fields.push_back(consolidated());
    return keyed("r_form7", fields, {"nstr"});
}

db::TableDecl r_form7_1() {
    using namespace schema::report_fields;
    Fields fields = {key(), reportDate(), rowNumber(), kpkCode(), reportType(), recipients()};
    for (const std::string& f : kForm71Amounts) fields.push_back(amount(f));
    fields.push_back(consolidated());
    return keyed("r_form7_1", fields, {"nstr", "p_adi_tp"});
}

db::Query registerLines(const db::Table& reg, const RegisterRun& run) {
    framework::report::ReportCondition lines;
    lines.add("datvz", db::DateText{text::toStorageText(run.date)});
    // With an empty builtBy this condition is left out, and the query takes the lines of the date
    // from all builders.
    if (!run.builtBy.empty()) lines.add("built_by", run.builtBy);
    return lines.toQuery(reg.decl());
}

int buildReportRegister(db::Table& reg, const db::Table& source, const ReportLines& lines,
                        const RegisterRun& run) {
    // Comes before any reading or writing, and uses the condition of the prints, so it concerns
    // the lines of this date and, if one is given, this builder.
    framework::reg::refuseSecondBuild(reg, registerLines(reg, run), run.date);
    framework::report::ReportCondition date;
    // The source is queried by date alone; type, KPK and row number are tested in the loop below.
    date.add("datvz", db::DateText{text::toStorageText(run.date)});
    std::vector<db::Record> rows;
    for (db::Record& row : source.fetch(date.toQuery(source.decl()))) {
        const std::int64_t nstr = wholeOf(row["nstr"]);
        // KPK -1 is passed over whatever its type; after that the mapping's own filter decides, as
        // form71Lines turns away type 3.
        if (wholeOf(row["kpk"]) == -1 || !lines.listsType(wholeOf(row["p_adi_tp"]))) continue;
        // Row 10 is taken in both modes, row 20 only when totals are summed, and a row 30 in
        // neither.
        if (nstr == 10 || (lines.summedTotals && nstr == 20)) rows.push_back(std::move(row));
    }
    // The rows are moved only into copiedLines, which sorts them. summedLines keeps pointers into
    // the vector while it works, so it borrows it instead.
    std::vector<db::FieldValues> made =
        lines.summedTotals ? summedLines(rows, lines) : copiedLines(std::move(rows), lines);
    // The commit comes after the last insert, so an insert that throws leaves the function before
    // anything is committed.
    db::Transaction tx(reg.container());
    std::int64_t number = 0;
    for (db::FieldValues& values : made) {
        values.emplace_back("datvz", db::DateText{text::toStorageText(run.date)});
        // Raised before use, so the lines are numbered from 1 without gaps in the order made
        // above. The last number is also the count returned, 0 when no row passed the filters.
        values.emplace_back("nstr", ++number);
        if (!run.builtBy.empty()) values.emplace_back("built_by", run.builtBy);
        reg.insert(values);
    }
    tx.commit();
    return static_cast<int>(number);
}

ReportLines form7Lines() {
    std::vector<FieldMap> fields;
    // Each amount takes the source field of its own name except f2 and f9, which come from f2r and
    // f9r.
    for (const std::string& f : form7Amounts())
        fields.push_back({f, f == "f2" ? "f2r" : f == "f9" ? "f9r" : f});
    // All report types are listed, and the final true asks for rows 10 and 20 to be added up.
    return {std::move(fields), [](std::int64_t) { return true; }, true};
}

// Unlike Form 7, row 10 of a report is copied and nothing is summed; reports of type 3 stay out.
ReportLines form71Lines() {
    return {{{"begin_d", "f1"},
             {"now_d", "f2r"},
             {"discard_d", "f3"},
             {"total1_k", "f4r"},
             {"budget1_k", "f5"},
             {"ne_budget1_k", "f6"}},
            [](std::int64_t type) { return type != 3; },
            false};
}

framework::reg::RegisterDecl form7Register() {
    // Joins the four parts of a heading with dashed lines, from the widest group down to the
    // column's number. linesBand passes the result through printCaption before printing.
    const auto column = [](std::string field, std::string side, std::string when, std::string what,
                           std::string number) {
        return framework::reg::RegisterDecl::Column{
            std::move(field), side + "\n-----\n" + when + "\n-----\n" + what + "\n-----\n" + number, false};
    };
    const std::string d = "Дебіторська заборгованність", d2 = "Дебіторська заборгованість",
                      k = "Кредиторська заборгованість",
                      z = "Зарестровані фінансові зобов'язення на кінець звітного періоду";
    // No field mapping stands here: the sources of the amounts are in form7Lines, so a new column
    // needs an entry there as well as a field in the table.
    return {.formName = "r_f_7",
            .caption =
                "Реєстр форм звітів про надходження і використання коштів спеціального фонду "
                "(Додаток 46)",
            .table = "r_form7",
            .source = "form7kd",
            .roundFields = form7Amounts(),
            .builtByField = "built_by",
            .columns = {{"nstr", "№ з/п", false},
                        {"kpk", "КПК", false},
                        column("f1", d, "на початок року", "усього", "3"),
                        column("ff1", d, "на початок року", "прострочена", "4"),
                        column("f2", d, "на звітну дату", "усього", "5"),
                        column("f3", d2, "на звітну дату", "прострочена", "6"),
                        column("f4", d2, "на звітру дату", "списана", "7"),
                        column("f5", k, "на початок року", "усього", "8"),
                        column("f6", k, "на початок року", "з ней: бюджетна", "9"),
                        column("f7", k, "на початок року", "з ней: небюджетна", "10"),
                        column("f8", k, "на початок року", "інша", "11"),
                        column("ff2", k, "на початок року", "прострочена", "12"),
                        column("f9", k, "на звітну дату", "усього", "13"),
                        column("ff3", k, "на звітну дату", "у тому числі: бюджетна", "14"),
                        column("f10", k, "на звітну дату", "у тому числі: небюджетна", "15"),
                        column("f11", k, "на звітну дату", "прострочена", "16"),
                        column("f12", k, "на звітну дату", "термін оплати якої не настав", "17"),
                        column("f13", k, "на звітну дату", "списана", "18"),
                        {"f14", z + "\n-----\nусього\n-----\n20", false},
                        {"f15", z + "\n-----\nз них: кред. заборгованість\n-----\n21", false},
                        {"", "Тип", false, true}}};
}

// The amounts have names of their own in this register; form71Lines ties them to the source,
// begin_d to f1 and now_d to f2r, for example.
framework::reg::RegisterDecl form71Register() {
    return {
        .formName = "r_f_7_1",
        .caption =
            "Реєстр фінансових звітів ф.7.1 \"Звіт про заборгованість та зобов'язання бюджетних "
            "установ\"",
        .table = "r_form7_1",
        .source = "form7km_1",
        .roundFields = kForm71Amounts,
        .columns = {
            {"nstr", "№ з/п"},
            {"kpk", "КПК", false},
            {"begin_d", "Дебіторська заборгованність\n-----\nна початок року"},
            {"now_d", "Дебіторська заборгованність(коп)\n-----\nна звітну дату"},
            {"discard_d", "Кредиторська заборгованість\n-----\nна початок року"},
            {"total1_k", "Кредиторська заборгованість\n-----\nна звітну дату"},
            {"budget1_k", "Зареєстровані фінансові зобов'язання на кінець звітного періоду\n-----\nусього"},
            {"ne_budget1_k", "Кредиторська заборгованість\n-----\nз них; кредиторська заборгованість"},
            {"", "Тип", false, true}}};
}

std::vector<PrintedLine> typedLines(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run) {
    std::map<std::int64_t, std::string> types;
    // try_emplace keeps the first name when a uid occurs twice.
    for (const db::Record& type : adiTp.fetch())
        types.try_emplace(wholeOf(type["uid"]), std::string(text::trimBlanks(type["cname"].text())));
    std::vector<PrintedLine> lines;
    for (db::Record& row : reg.fetch(registerLines(reg, run))) {
        // Read out before the row is moved into the line, where it is needed again as tpId.
        const std::int64_t uid = wholeOf(row["p_adi_tp"]);
        const auto type = types.find(uid);
        // An unknown type does not drop the line: its name stays absent, which prints as empty
        // text, and the uid still goes out as tp_id.
        lines.push_back({std::move(row),
                         type == types.end() ? std::nullopt : std::optional<std::string>(type->second), uid});
    }
    return lines;
}

print::PrintJob registerLinesPrint(const framework::reg::RegisterDecl& decl, const db::TableDecl& table,
                                   const std::vector<PrintedLine>& lines,
                                   const std::vector<std::string>& words, std::string layout,
                                   print::PrintRequisites requisites) {
    // The fields are declared first and the rows filled in the same order: the table's fields,
    // type name, tp_id, four date words, gr. A change on one side needs the same change on the
    // other.
    print::PrintTable tmp{"tmp", {}, {}};
    for (const db::FieldDecl& f : table.fields) tmp.fields.push_back({f.name, printedType(f)});
    tmp.fields.push_back({"tp_name", MemoryType::Text});
    tmp.fields.push_back({"tp_id", MemoryType::Integer});
    for (const char* f : {"MyDay", "MyYear", "MyQuarter", "MyMonth"})
        tmp.fields.push_back({f, MemoryType::Text});
    tmp.fields.push_back({"gr", MemoryType::Integer});
    for (const PrintedLine& line : lines) {
        std::vector<MemoryValue> values;
        for (const db::FieldDecl& f : table.fields) values.push_back(printedValue(f, line.row[f.name]));
        values.emplace_back(line.typeName.value_or(""));
        values.emplace_back(static_cast<std::int32_t>(line.tpId));
        // The words fill the four My fields declared above by position, so the vector must hold
        // exactly four, in the order registerDateWords gives.
        values.insert(values.end(), words.begin(), words.end());
        values.emplace_back(static_cast<std::int32_t>(line.gr));
        tmp.rows.push_back(std::move(values));
    }
    // The second table repeats the date words once, together with the period they make.
    return {std::move(layout),
            {std::move(tmp), registerDateTable(words)},
            {linesBand(decl, table)},
            std::move(requisites)};
}

print::PrintJob form7RegisterPrint(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run,
                                   print::PrintRequisites requisites) {
    std::vector<PrintedLine> lines = typedLines(reg, adiTp, run);
    std::ranges::stable_sort(lines, [](const PrintedLine& a, const PrintedLine& b) {
        // Orders by type, then lines without oderg before those with it, then KPK.
        const auto key = [](const db::Record& r) {
            return std::tuple(wholeOf(r["p_adi_tp"]), r["oderg"].logical(), wholeOf(r["kpk"]));
        };
        return key(a.row) < key(b.row);
    });
    return registerLinesPrint(form7Register(), reg.decl(), lines, registerDateWords(run.date), "r_f_7_new1",
                              std::move(requisites));
}

print::PrintJob form71RegisterPrint(const db::Table& reg, const db::Table& adiTp, const RegisterRun& run,
                                    print::PrintRequisites requisites) {
    std::vector<PrintedLine> lines = typedLines(reg, adiTp, run);
    std::ranges::stable_sort(lines, [](const PrintedLine& a, const PrintedLine& b) {
        // The flag leads here: the negation puts all flagged lines before the unflagged ones, and
        // type and KPK order each half. Lines alike in all three follow their register number.
        const auto key = [](const db::Record& r) {
            return std::tuple(!r["oderg"].logical(), wholeOf(r["p_adi_tp"]), wholeOf(r["kpk"]),
                              wholeOf(r["nstr"]));
        };
        return key(a.row) < key(b.row);
    });
    return registerLinesPrint(form71Register(), reg.decl(), lines, registerDateWords(run.date), "r_f_7_new",
                              std::move(requisites));
}

}  // namespace pelt::reports::annexes

/*
 * Gathers the Form 4-1 to 4-4 reports of one date into numbered lines, stores them in r_form41 and
 * reads them back for print. What differs between the forms is kept as data in sourceForms, so one
 * loop serves them all: listed picks and orders the rows, row 10 starts a line, and the closing
 * row completes it. Nothing is written until all lines are ready. Build and print select by the
 * same date and window name, which keeps the lines of several windows apart in one table.
 */
#include "reports/annexes/form4_register.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/register/register_build.h"
#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/annexes/registers.h"
#include "schema/report_fields.h"

namespace pelt::reports::annexes {
namespace {

using framework::report::amountOf;
using framework::report::wholeOf;
using lotrix::MemoryType;
using lotrix::MemoryValue;

// The order here is the column order of r_form41. zatvp is not in the list because r_form41 adds
// it last, after the consolidated fields.
const std::vector<std::string> kAmounts = {"zat",  "ostn", "pzal", "zal",   "ndoch", "finans",
                                           "rasx", "kvpz", "fakt", "faktz", "ostk"};

// The amounts of the print cursor, in its order.
const std::vector<std::string> kPrintedAmounts = {"zat",  "pzal", "ndoch", "ostn",  "finans", "rasx",
                                                  "fakt", "ostk", "kvpz",  "faktz", "zal",    "zatvp"};

// How one form's report becomes a line: its head fields from row 10, the rest by the maps.
struct SourceForm {
    // Refers to a table of the caller's Form4Sources, which has to outlive this description.
    const db::Table& table;
    std::string frm;
    std::vector<framework::reg::FieldMap> main;   // from row 10
    std::int64_t completingRow = 0;               // 0: none
    std::vector<framework::reg::FieldMap> after;  // from the completing row
    bool byMaterialKind = false;
    bool zatFromCompleting = false;             // the completing row's zat replaces a row-10 zat other than 0
    std::vector<std::string> crossAsZero = {};  // source cells whose -1 is written as 0
};

// A register line in the making, kept as the field list that insert takes.
struct Line {
    db::FieldValues values;
    std::int64_t type = 0, kpk = 0;
    // Replaces a field already present and appends a new one, so a field occurs once however often
    // it is mapped. Form 4-4 relies on this: rasx is set from row 10 and again from row 40.
    void set(const std::string& field, db::Value value) {
        for (auto& [name, v] : values)
            if (name == field) {
                v = std::move(value);
                return;
            }
        values.emplace_back(field, std::move(value));
    }
    // The pointer goes into `values`, so it holds only until a set that appends a field.
    const db::Value* get(const std::string& field) const {
        for (const auto& [name, v] : values)
            if (name == field) return &v;
        return nullptr;
    }
};

void mapInto(Line& line, const db::Record& row, const std::vector<framework::reg::FieldMap>& map,
             const SourceForm& form) {
    for (const framework::reg::FieldMap& f : map) {
        // An empty source means the form has no such amount and 0 is written; it is tested first,
        // so no cell is looked up by an empty name. A crossed cell becomes 0 only if listed in
        // crossAsZero: in Form 4-4 a -1 in f5 gives rasx 0, while a -1 in f1 is copied as it is.
        const bool zero =
            f.source.empty() || (std::ranges::find(form.crossAsZero, f.source) != form.crossAsZero.end() &&
                                 framework::report::isCrossCell(row[f.source]));
        line.set(f.target, zero ? db::Value(db::Decimal(0)) : row[f.source]);
    }
}

// The order of the forms is the order in which the register numbers its lines.
std::vector<SourceForm> sourceForms(const Form4Sources& s) {
    using M = std::vector<framework::reg::FieldMap>;
    // Each map pairs a register field with its source cell. Forms 4-1 and 4-2 take their
    // expenditure only from the closing row, so a report without that row is stored without rasx,
    // kvpz and fakt. Form 4-4 maps rasx and fakt from both rows, so the values of row 10 stay when
    // there is no row 40. Form 4-3 has no closing row and takes everything from row 10.
    return {
        {s.form41, "Форма 4-1",
         M{{"zat", "zat"},
           {"ostn", "ostn"},
           {"pzal", "pzal"},
           {"zal", "zal"},
           {"ndoch", "ndoch"},
           {"finans", "finans"},
           {"ostk", "ostkr"}},
         70, M{{"rasx", "rasx"}, {"kvpz", "kvpz"}, {"fakt", "fakt"}, {"faktz", "faktz"}}, true, true},
        {s.form42, "Форма 4-2",
         M{{"zat", "zat"},
           {"ostn", "ostn"},
           {"pzal", "pzal"},
           {"zal", ""},
           {"ndoch", "ndoch"},
           {"finans", "finans"},
           {"ostk", "ostkr"}},
         60, M{{"rasx", "rasx"}, {"kvpz", "kvpz"}, {"fakt", "fakt"}}, true, true},
        {s.form43,
         "Форма 4-3",
         M{{"zat", "zat"},
           {"ostn", "ostn"},
           {"pzal", "pzal"},
           {"zal", ""},
           {"ndoch", "ndoch"},
           {"finans", "finans"},
           {"rasx", "rasx"},
           {"kvpz", "kvpz"},
           {"fakt", "fakt"},
           {"ostk", "ostkr"}},
         0,
         {}},
        {s.form44,
         "Форма 4-4",
         M{{"zat", "f1"},
           {"ostn", "f2"},
           {"pzal", "f3"},
           {"zal", ""},
           {"ndoch", ""},
           {"finans", "f4"},
           {"rasx", "f5"},
           {"fakt", "f6"},
           {"ostk", "f7r"}},
         40,
         M{{"rasx", "f5"}, {"fakt", "f6"}},
         false,
         false,
         {"f5", "f6"}},
    };
}

// The type book read once into memory, since the sort and the filter ask for it row by row. The
// first row of a repeated uid counts.
struct TypeBook {
    std::map<std::int64_t, std::pair<std::string, std::int64_t>> types;  // uid: name and class
    explicit TypeBook(const db::Table& adiTp) {
        for (const db::Record& t : adiTp.fetch())
            types.try_emplace(wholeOf(t["uid"]), std::string(text::trimBlanks(t["cname"].text())),
                              wholeOf(t["tp"]));
    }
    std::string name(std::int64_t uid) const {
        const auto t = types.find(uid);
        return t == types.end() ? std::string() : t->second.first;
    }
    // An unknown type has class 0. The default leftOutClasses holds only 3, so reports of unknown
    // type are still listed.
    std::int64_t typeClass(std::int64_t uid) const {
        const auto t = types.find(uid);
        return t == types.end() ? 0 : t->second.second;
    }
};

// Shared by the check before the build and by the print. Both must select the same lines, or the
// check would pass over lines that the print shows.
framework::report::ReportCondition ofWindowDate(const Form4Build& build) {
    framework::report::ReportCondition rows;
    rows.add("datvz", db::DateText{text::toStorageText(build.date)});
    rows.add("built_by", build.builtBy);
    return rows;
}

// Gives the rows of one form that can start or complete a line, in the order the build needs.
std::vector<db::Record> listed(const SourceForm& form, const TypeBook& book, const Form4Build& build) {
    framework::report::ReportCondition date;
    date.add("datvz", db::DateText{text::toStorageText(build.date)});
    std::vector<db::Record> rows;
    for (db::Record& row : form.table.fetch(date.toQuery(form.table.decl()))) {
        const std::int64_t nstr = wholeOf(row["nstr"]);
        if (wholeOf(row["kpk"]) == -1 ||
            std::ranges::find(build.leftOutClasses, book.typeClass(wholeOf(row["p_adi_tp"]))) !=
                build.leftOutClasses.end())
            continue;
        // Keeps row 10 and the closing row: 10 and 70 for Form 4-1, but only 10 for Form 4-3,
        // whose completingRow is 0.
        if (nstr != 10 && (form.completingRow == 0 || nstr != form.completingRow)) continue;
        if (form.byMaterialKind && wholeOf(row["tp"]) != build.materialKind) continue;
        rows.push_back(std::move(row));
    }
    // nstr comes last in the key, so a report's row 10 precedes its closing row, and its line
    // exists when the closing row arrives. Reports that differ only in oderg, d_m, m_k or tp share
    // a key and interleave, for example 10, 10, 70, 70; the build tells them apart by reportOf.
    std::stable_sort(rows.begin(), rows.end(), [&book](const db::Record& a, const db::Record& b) {
        const auto key = [&book](const db::Record& r) {
            const std::int64_t type = wholeOf(r["p_adi_tp"]);
            return std::tuple(type, book.typeClass(type), wholeOf(r["kpk"]), wholeOf(r["nstr"]));
        };
        return key(a) < key(b);
    });
    return rows;
}

// Lets one report key serve all four forms, whose tables need not have the same columns: an absent
// column counts as 0 throughout a form.
std::int64_t wholeOrZero(const db::Record& row, std::string_view field) {
    return row.layout().find(field) ? wholeOf(row[field]) : 0;
}

// The report a row belongs to, its form and date aside.
auto reportOf(const db::Record& row) {
    // A closing row finds its line by this key. Drop a part of it, and reports that differ only in
    // that part would be completed by each other's rows.
    return std::tuple(wholeOf(row["p_adi_tp"]), wholeOf(row["kpk"]), row["oderg"].logical(),
                      wholeOrZero(row, "d_m"), wholeOrZero(row, "m_k"), wholeOrZero(row, "tp"));
}

void complete(Line& line, const db::Record& row, const SourceForm& form, Form4Build::ClosingZat rule) {
    // The zat of row 10 is looked at before anything is replaced. Take 500 in row 10 and 450 in
    // the closing row: both rules give 450 for Form 4-1. With 0 in row 10, WhenMainNotZero keeps 0
    // and WhenClosingNotZero gives 450; with 0 in the closing row, the first gives 0 and the
    // second keeps 500. Under WhenClosingNotZero, Form 4-2 keeps its own zat.
    const db::Value* mainZat = line.get("zat");
    const bool replaced = rule == Form4Build::ClosingZat::WhenMainNotZero
                              ? mainZat && !amountOf(*mainZat).isZero()
                              : form.frm == "Форма 4-1" && !amountOf(row["zat"]).isZero();
    if (form.zatFromCompleting && replaced) line.set("zat", row["zat"]);
    mapInto(line, row, form.after, form);
}

// Narrows for the Integer cells of the print cursor; a seven-digit code such as 3121999 is far
// below the limit of 2147483647.
std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

// The table holds the lines of several windows, told apart by built_by, so a window's name has to
// fit its 12 characters.
db::TableDecl r_form41() {
    using namespace db::fields;
    using namespace schema::report_fields;
    Fields fields = {
        key(),        reportDate(),      rowNumber(),         kpkCode(),     reportType(),     recipients(),
        C("frm", 10), C("tp_cname", 50), N("p_r_spr", 10, 0), periodClass(), C("built_by", 12)};
    for (const std::string& f : kAmounts) fields.push_back(amount(f));
    fields.push_back(consolidated());
    fields.push_back(amount("zatvp"));
    return keyed("r_form41", fields, {"nstr", "p_adi_tp"});
}

// The grid has no zatvp column, though a build with periodApproval fills it for Form 4-3; only the
// print shows it.
framework::reg::RegisterDecl form4Register() {
    return {
        .formName = "r_f_4",
        .caption = "Реєстр форм звітів про заборгованість бюджетних установ (Додаток 45)",
        .table = "r_form41",
        .source = "form41",
        .roundFields = form4RoundFields(),
        .builtByField = "built_by",
        .columns = {
            {"nstr", "№ з/п"},
            {"kpk", "КПК", false},
            {"zat", "Затвержено кошторисом на рік"},
            {"ostn", "Залишок на початок року"},
            {"pzal", "Перераховано залишок"},
            {"ndoch", "Нараховано доходів"},
            {"zal", "Отримано залишок"},
            {"finans", "Надійшло доходів"},
            {"rasx", "Касові видатки\n-----\nусього"},
            {"kvpz", "Касові видатки\n-----\nу т.ч. спрямовано на погашення заборгован. загального фонду"},
            {"fakt", "Фактичні видатки\n-----\nусього"},
            {"faktz", "Фактичні видатки\n-----\nу т.ч. спрямовано на погашення заборгован. загального фонду"},
            {"ostk", "Залишок на кінець року"},
            {"frm", "Форма", false},
            {"tp_cname", "Тип"}}};
}

// Also leaves out zatvp. The list is made on the first call and stays, so the reference can be
// kept.
const std::vector<std::string>& form4RoundFields() {
    static const std::vector<std::string> fields = {"zat",  "ostn", "pzal", "ndoch", "finans",
                                                    "rasx", "fakt", "ostk", "zal"};
    return fields;
}

// The comparison is exact: "1" and "2" give 3, and other text, "3" or "1 " with a blank included,
// gives 1.
int form4MaterialKind(const std::string& f4Mat) { return f4Mat == "1" || f4Mat == "2" ? 3 : 1; }

int buildForm4Register(db::Table& reg, const Form4Sources& sources, const Form4Build& build) {
    // Comes first, so a refused build has read no report and written no line.
    framework::reg::refuseSecondBuild(reg, ofWindowDate(build).toQuery(reg.decl()), build.date);
    const TypeBook book(sources.adiTp);
    std::vector<Line> lines;
    for (const SourceForm& form : sourceForms(sources)) {
        // Made anew for each form, so a closing row can't complete the line of another form whose
        // report has the same key.
        std::map<decltype(reportOf(std::declval<db::Record>())), std::size_t> lineOf;  // report: its line
        for (const db::Record& row : listed(form, book, build)) {
            const std::int64_t type = wholeOf(row["p_adi_tp"]), kpk = wholeOf(row["kpk"]);
            if (wholeOf(row["nstr"]) != 10) {
                // A closing row whose report has no row 10 finds no line and is dropped.
                if (const auto made = lineOf.find(reportOf(row)); made != lineOf.end())
                    complete(lines[made->second], row, form, build.closingZat);
                continue;
            }
            // nstr runs on across the forms: after three lines of Form 4-1, the first line of Form
            // 4-2 gets 4.
            Line line{.values = {{"datvz", row["datvz"]},
                                 {"kpk", row["kpk"]},
                                 {"p_adi_tp", row["p_adi_tp"]},
                                 {"oderg", row["oderg"].logical()},
                                 {"nstr", static_cast<std::int64_t>(lines.size() + 1)},
                                 {"frm", form.frm},
                                 {"tp_cname", book.name(type)},
                                 {"built_by", build.builtBy}},
                      .type = type,
                      .kpk = kpk};
            mapInto(line, row, form.main, form);
            if (build.periodApproval && form.frm == "Форма 4-3") line.set("zatvp", row["lim"]);
            // Stores an index and not a pointer, because `lines` moves its elements as it grows.
            // If two rows 10 have the same key, both become lines and the closing row completes
            // the later one.
            lineOf[reportOf(row)] = lines.size();
            lines.push_back(std::move(line));
        }
    }
    // If an insert throws, commit is not reached, so a register is never left half written.
    db::Transaction tx(reg.container());
    for (const Line& line : lines) reg.insert(line.values);
    tx.commit();
    return static_cast<int>(lines.size());
}

std::string form4RegisterLayout(const Form4PrintChoice& choice) {
    // Only the presence of qvartal counts, not its value, and without it r_f_4new is ignored. A
    // quarterly entry with neither flag set gives "_r_f_4k".
    const std::string name = !choice.qvartal ? "r_f_4" : choice.r_f_4new ? "r_f_4new" : "r_f_4k";
    return choice.separated ? name : "_" + name;
}

namespace {

print::PrintTable form4RegisterCursor(const db::Table& reg, const Form4Build& build,
                                      const std::vector<std::string>& words) {
    std::vector<db::Record> rows = reg.fetch(ofWindowDate(build).toQuery(reg.decl()));
    // Serves both the sort and the tp_cname column, so lines printed as "Субвенції" stand together
    // within a form whatever their stored type name.
    const auto printedType = [](const db::Record& r) {
        return isSubvention(wholeOf(r["kpk"])) ? std::string("Субвенції")
                                               : std::string(text::trimBlanks(r["tp_cname"].text()));
    };
    std::stable_sort(rows.begin(), rows.end(), [&printedType](const db::Record& a, const db::Record& b) {
        const auto key = [&printedType](const db::Record& r) {
            return std::tuple(std::string(text::trimBlanks(r["frm"].text())), printedType(r),
                              r["oderg"].logical(), wholeOf(r["kpk"]));
        };
        return key(a) < key(b);
    });
    // The cells of a row are matched to these fields by position. A field added here, or to
    // kPrintedAmounts, needs its value at the same place in the row loop below.
    print::PrintTable tmp{"tmp",
                          {{"pkey", MemoryType::Text},
                           {"kpk", MemoryType::Integer},
                           {"nstr", MemoryType::Integer},
                           {"p_adi_tp", MemoryType::Integer},
                           {"p_r_spr", MemoryType::Integer},
                           {"datvz", MemoryType::Text}},
                          {}};
    for (const std::string& f : kPrintedAmounts) tmp.fields.push_back({f, MemoryType::Number});
    tmp.fields.insert(tmp.fields.end(), {{"is_sum", MemoryType::Logical},
                                         {"what_d", MemoryType::Integer},
                                         {"frm", MemoryType::Text},
                                         {"tp_cname", MemoryType::Text},
                                         {"oderg", MemoryType::Logical}});
    for (const char* f : {"MyDay", "MyYear", "MyQuarter", "MyMonth"})
        tmp.fields.push_back({f, MemoryType::Text});
    tmp.fields.push_back({"gr", MemoryType::Integer});
    for (const db::Record& r : rows) {
        // datvz is printed from the build's date; the query has already limited the rows to that
        // date.
        std::vector<MemoryValue> values = {
            std::string(r["pkey"].text()), int32(wholeOf(r["kpk"])),
            int32(wholeOf(r["nstr"])),     int32(wholeOf(r["p_adi_tp"])),
            int32(wholeOf(r["p_r_spr"])),  text::toDayMonthYear(build.date, '.')};
        for (const std::string& f : kPrintedAmounts) values.emplace_back(amountOf(r[f]));
        values.insert(values.end(),
                      {r["is_sum"].logical(), int32(wholeOf(r["what_d"])),
                       std::string(text::trimBlanks(r["frm"].text())), printedType(r), r["oderg"].logical()});
        // `words` must hold exactly four texts in the order MyDay, MyYear, MyQuarter, MyMonth, or
        // gr, which is 0 in every row, would shift out of its column.
        values.insert(values.end(), words.begin(), words.end());
        values.emplace_back(std::int32_t{0});
        tmp.rows.push_back(std::move(values));
    }
    return tmp;
}

}  // namespace

print::PrintJob form4RegisterJob(const db::Table& reg, const Form4Build& build,
                                 const std::vector<std::string>& words, std::string layout,
                                 print::PrintRequisites requisites) {
    // The cursor carries zatvp whether or not the band shows it, so a layout can count on the same
    // fields in both cases.
    print::PrintTable tmp = form4RegisterCursor(reg, build, words);
    const auto money = [](const char* field, const char* header, const char* number) {
        return print::PrintColumn{field, header, number, 10, "%14.2f", print::Align::Right};
    };
    print::TableBand band{
        "tmp",
        {{"nstr", "№ з/п", "1", 5, "", print::Align::Center},
         {"kpk", "КПК", "2", 8, "", print::Align::Center},
         {"frm", "Форма", "3", 10, "", print::Align::Left},
         {"tp_cname", "Тип", "4", 15, "", print::Align::Left},
         money("zat", "Затверджено кошторисом на рік", "5"),
         money("ostn", "Залишок на початок року", "6"),
         money("pzal", "Перераховано залишок", "7"),
         money("ndoch", "Нараховано доходів", "8"),
         money("zal", "Отримано залишок", "9"),
         money("finans", "Надійшло доходів", "10"),
         money("rasx", "Касові видатки усього", "11"),
         money("kvpz", "Касові видатки на погашення заборгованості загального фонду", "12"),
         money("fakt", "Фактичні видатки усього", "13"),
         money("faktz", "Фактичні видатки на погашення заборгованості загального фонду", "14"),
         money("ostk", "Залишок на кінець року", "15")},
        ""};
    // Index 5 is the place right after zat, the fifth column, so "5а" stands between "5" and "6".
    // A column added before zat would have to move this index too.
    if (build.periodApproval)
        band.columns.insert(band.columns.begin() + 5,
                            money("zatvp", "Затверджено на відповідний період", "5а"));
    return {std::move(layout),
            {std::move(tmp), registerDateTable(words)},
            {std::move(band)},
            std::move(requisites)};
}

// The usual print: it takes the words from the build's date and the layout from the choice, where
// form4RegisterJob lets the caller give both.
print::PrintJob form4RegisterPrint(const db::Table& reg, const Form4Build& build,
                                   const Form4PrintChoice& choice, print::PrintRequisites requisites) {
    return form4RegisterJob(reg, build, registerDateWords(build.date), form4RegisterLayout(choice),
                            std::move(requisites));
}

}  // namespace pelt::reports::annexes

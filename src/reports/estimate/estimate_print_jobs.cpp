/*
 * Turns estimate rows into print jobs. The builders that read koshto filter its rows in memory,
 * add the amounts up under a key and pack the result as tables, named values and column bands,
 * while the plan builder receives finished lines. A band finds its data by name, so its source
 * must equal the name of a table in the same job and its columns must be fields of that table.
 * Cells are matched to fields by position, so a row must be filled in the order in which the
 * fields were declared. The last function gathers rows from the subordinates' own databases and
 * keeps going when one of them fails.
 */
#include "reports/estimate/estimate_print_jobs.h"

#include <filesystem>
#include <tuple>

#include "framework/consolidation/subordinate_reader.h"
#include "framework/params/table_values.h"
#include "platform/db/container.h"
#include "platform/text/trim.h"
#include "reports/estimate/print_values.h"

namespace pelt::reports::estimate {

namespace {

using framework::params::wholeNumber;
using lotrix::MemoryType;
using lotrix::MemoryValue;

// Month m sits at index m - 1. monthTable copies the names in this order and planPrintJob takes
// the captions of s1 to s12 from it, so a reordering would mislabel amounts.
constexpr const char* kMonthNames[] = {"Січень", "Лютий",   "Березень", "Квітень", "Травень",  "Червень",
                                       "Липень", "Серпень", "Вересень", "Жовтень", "Листопад", "Грудень"};

// Codes stay 64-bit while rows are matched and grouped and are narrowed just when a cell or named
// value is written, so they have to fit into 32 bits to be printed unchanged.
std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

print::PrintTable monthTable() {
    print::PrintTable t{"aMonth", {{"name", MemoryType::Text}}, {}};
    for (const char* m : kMonthNames) t.rows.push_back({std::string(m)});
    return t;
}

// The order is a contract with ordinaryPrintJob, which uses a name's position as the index of its
// sum. The three annual fields come first, then twelve months of summe, of summel and of summep,
// 39 names in all; summep3, for example, is at 3 + 24 + 2 = 29.
std::vector<std::string> amountFields() {
    std::vector<std::string> f = {"summe", "summel", "summep"};
    for (const char* p : {"summe", "summel", "summep"})
        for (int m = 1; m <= 12; ++m) f.push_back(p + std::to_string(m));
    return f;
}

// Sharing a name with the namespace pelt::text does no harm: in front of :: the language looks up
// namespaces and types and ignores functions, so text::toStorageText further down still reaches
// the namespace.
print::PrintColumn text(std::string name, std::string caption, int width) {
    return {.name = std::move(name), .caption = std::move(caption), .width = width};
}

print::PrintColumn code(std::string name, std::string caption) {
    return {.name = std::move(name), .caption = std::move(caption), .align = print::Align::Center};
}

// The format affects the printed column alone; the table behind it keeps the full decimal. The
// plan print passes formats without decimals to fit twelve months side by side.
print::PrintColumn money(std::string name, std::string caption, const char* format = "%14.2f") {
    return {.name = std::move(name),
            .caption = std::move(caption),
            .format = format,
            .align = print::Align::Right};
}

// Returns an owned string, so it can serve as a map key after the record is gone. Both sides of
// the report join go through here, which lets a key padded with blanks match an unpadded one.
std::string trimmed(const db::Value& v) { return std::string(pelt::text::trimBlanks(v.text())); }

}  // namespace

// try_emplace ignores a KEKV that is already present, so the first fetched row wins. Plain
// assignment would let the last one win.
std::map<std::int64_t, std::string> kekvNames(const db::Table& zachto) {
    std::map<std::int64_t, std::string> names;
    for (const auto& row : zachto.fetch()) names.try_emplace(wholeNumber(row["kekv"]), trimmed(row["cname"]));
    return names;
}

// An empty result can mean either that the code is absent or that its name is blank; callers print
// it as it is.
std::string kpkName(const db::Table& kpk, std::int64_t code) {
    for (const auto& row : kpk.fetch())
        if (wholeNumber(row["kpk"]) == code) return trimmed(row["ckpk"]);
    return {};
}

// Works as an inner join followed by a GROUP BY, done in memory. The result has one row per
// combination of type, report, KPK and KEKV, and the annual and monthly amounts are summed
// independently of each other.
print::PrintJob ordinaryPrintJob(const db::Table& koshto, const db::Table& adiTp, const db::Table& vuzInfo,
                                 std::int64_t type, int year, bool allTypes, bool printLimits) {
    // Repeated uids overwrite one another here, so the last fetched name stays.
    std::map<std::int64_t, std::string> typeNames;
    for (const auto& row : adiTp.fetch()) typeNames[wholeNumber(row["uid"])] = trimmed(row["cname"]);
    std::map<std::string, std::string> reportNames;
    for (const auto& row : vuzInfo.fetch()) reportNames[trimmed(row["pkey"])] = trimmed(row["c_name"]);
    const auto fields = amountFields();
    // The key order is also the print order: type, then report, KPK and KEKV. The report is
    // compared as text, so "10" comes before "9".
    std::map<std::tuple<std::int64_t, std::string, std::int64_t, std::int64_t>, std::vector<db::Decimal>>
        groups;
    for (const auto& row : koshto.fetch()) {
        const std::int64_t t = wholeNumber(row["uid_adi_tp"]);
        const std::string report = trimmed(row["vuz_"]);
        // A row whose type or report has no directory entry is dropped, even with allTypes set;
        // that flag lifts the type filter below but not the join.
        if (!typeNames.contains(t) || !reportNames.contains(report)) continue;
        if (wholeNumber(row["myear"]) != year || (!allTypes && t != type)) continue;
        auto& sums = groups[{t, report, wholeNumber(row["kpk"]), wholeNumber(row["kekv"])}];
        // On the first row of a group this turns the empty vector into one value-initialised sum
        // per field; on later rows the size already fits and the sums so far are kept.
        sums.resize(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) sums[i] += row[fields[i]].decimal();
    }
    print::PrintTable tmp{"tmp",
                          {{"adi_tp", MemoryType::Integer},
                           {"adi_tp_name", MemoryType::Text},
                           {"vuz_tp", MemoryType::Text},
                           {"vuz_name", MemoryType::Text},
                           {"kpk", MemoryType::Integer},
                           {"kekv", MemoryType::Integer}},
                          {}};
    // Continues the six key fields in the order of the sums, so a sum at index i lands in column 6
    // + i.
    for (const auto& f : fields) tmp.fields.push_back({f, MemoryType::Number});
    for (const auto& [key, sums] : groups) {
        const auto& [t, report, kpk, kekv] = key;
        // Indexing the name maps cannot add entries here, because the join above let through just
        // the keys they hold.
        std::vector<MemoryValue> row = {int32(t),   typeNames[t], report, reportNames[report],
                                        int32(kpk), int32(kekv)};
        for (const auto& s : sums) row.emplace_back(s);
        tmp.rows.push_back(std::move(row));
    }
    std::vector<print::PrintColumn> columns = {text("adi_tp_name", "Тип звіту", 20),
                                               text("vuz_name", "Звіт", 30), code("kpk", "КПК"),
                                               code("kekv", "КЕКВ"), money("summe", "За кошторисом")};
    // The flag decides about the visible column only. The summel amounts stay in tmp either way,
    // and the layout learns the choice from lPrintLimit.
    if (printLimits) columns.push_back(money("summel", "Ліміти"));
    columns.push_back(money("summep", "План асигнувань"));
    return {
        .layout = "k",
        .tables = {std::move(tmp), monthTable(),
                   valueTable(
                       {{"my_year", int32(year)}, {"l_is_filter", allTypes}, {"lPrintLimit", printLimits}})},
        .bands = {{.source = "tmp", .columns = std::move(columns)}}};
}

// Folds two estimate types into one line per KEKV: with 100 under type 1 and 40 under type 2 the
// line shows sum_zag 100 and sum_sp 40. A KEKV found under one type keeps a zero on the other
// side.
print::PrintJob vorlenPrintJob(const db::Table& koshto, const db::Table& zachto, const db::Table& kpk,
                               std::int64_t selKpk, int selYear) {
    const auto names = kekvNames(zachto);
    std::map<std::int64_t, std::pair<db::Decimal, db::Decimal>> byKekv;
    for (const auto& row : koshto.fetch()) {
        const std::int64_t t = wholeNumber(row["uid_adi_tp"]);
        // The uid itself is tested here, whereas zminPrintJob translates the uid into the class
        // held in tp.
        if (wholeNumber(row["kpk"]) != selKpk || wholeNumber(row["myear"]) != selYear || (t != 1 && t != 2))
            continue;
        auto& sums = byKekv[wholeNumber(row["kekv"])];
        (t == 1 ? sums.first : sums.second) += row["summe"].decimal();
    }
    const std::string name = kpkName(kpk, selKpk);
    print::PrintTable tmp{"tmp",
                          {{"kekv", MemoryType::Integer},
                           {"sum_zag", MemoryType::Number},
                           {"sum_sp", MemoryType::Number},
                           {"kekv_naz", MemoryType::Text},
                           {"kpk_naz", MemoryType::Text},
                           {"kpk", MemoryType::Integer},
                           {"sel_year", MemoryType::Integer}},
                          {}};
    for (const auto& [kekv, sums] : byKekv) {
        const auto found = names.find(kekv);
        // A KEKV without a name in zachto gets no line, so its amounts do not appear in this
        // print.
        if (found == names.end()) continue;
        tmp.rows.push_back(
            {int32(kekv), sums.first, sums.second, found->second, name, int32(selKpk), int32(selYear)});
    }
    return {
        .layout = "koshto",
        .tables = {std::move(tmp), monthTable(),
                   valueTable(
                       {{"kpk_name", name}, {"sel_kpk", int32(selKpk)}, {"sel_year", int32(selYear)}})},
        .bands = {{.source = "tmp",
                   .columns = {code("kekv", "КЕКВ"), text("kekv_naz", "Найменування", 100),
                               money("sum_zag", "Загальний фонд"), money("sum_sp", "Спеціальний фонд")}}}};
}

// Builds one line per KEKV in a single pass: the first matching row creates the line with its
// texts, and that row and the later ones add their summe to one of two amount columns.
print::PrintJob zminPrintJob(const db::Table& koshto, const db::Table& adiTp, const db::Table& zachto,
                             const db::Table& kpk, std::int64_t selKpk, int selYear,
                             const KpkSelValues& sel) {
    std::map<std::int64_t, std::int64_t> classes;
    for (const auto& row : adiTp.fetch()) classes[wholeNumber(row["uid"])] = wholeNumber(row["tp"]);
    const auto names = kekvNames(zachto);
    // An empty date means no date filter. Otherwise the date is brought into storage form once, so
    // that rows can be compared with it as text.
    const std::string wantedDate = sel.datz.isEmpty() ? std::string() : text::toStorageText(sel.datz);
    print::PrintTable tmp{"tmp2",
                          {{"kpk", MemoryType::Integer},
                           {"kekv", MemoryType::Integer},
                           {"num", MemoryType::Integer},
                           {"dataiz", MemoryType::Text},
                           {"cname", MemoryType::Text},
                           {"cnum", MemoryType::Text},
                           {"zf", MemoryType::Number},
                           {"sf", MemoryType::Number}},
                          {}};
    // Holds the position of a line in tmp.rows, not a pointer to it, because the vector may move
    // its elements when it grows.
    std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> at;
    for (const auto& row : koshto.fetch({.order = "kpk_kekv"})) {
        if (wholeNumber(row["zminflag"]) != 1 || wholeNumber(row["kpk"]) != selKpk ||
            wholeNumber(row["myear"]) != selYear)
            continue;
        if (!wantedDate.empty() && row["dataiz"].date() != wantedDate) continue;
        const auto cls = classes.find(wholeNumber(row["uid_adi_tp"]));
        const auto name = names.find(wholeNumber(row["kekv"]));
        // Both lookups must succeed before a line is created, so a row with an unknown type or an
        // unnamed KEKV leaves no trace.
        if (cls == classes.end() || name == names.end()) continue;
        const std::pair key{selKpk, name->first};
        auto [it, fresh] = at.try_emplace(key, tmp.rows.size());
        // Number, date and change number come from the first row in the kpk_kekv order; rows added
        // later do not alter them. A date that cannot be parsed is left blank.
        if (fresh) {
            const auto date = text::parseStorageDate(row["dataiz"].date());
            tmp.rows.push_back({int32(selKpk), int32(name->first), int32(wholeNumber(row["num"])),
                                date ? text::toDayMonthYear(*date) : std::string(), name->second,
                                trimmed(row["cnum"]), db::Decimal(0), db::Decimal(0)});
        }
        auto& line = tmp.rows[it->second];
        // 6 and 7 are the positions of zf and sf in the field list above and must move with it.
        // With class 1 a summe of 500 goes to zf, with class 2 to sf. For another class 0 means
        // that nothing is added, though the line itself already exists and may print zeros.
        const std::size_t column = cls->second == 1 ? 6 : cls->second == 2 ? 7 : 0;
        if (column != 0) line[column] = std::get<db::Decimal>(line[column]) + row["summe"].decimal();
    }
    const std::string name = kpkName(kpk, selKpk);
    return {.layout = "zminsmeta",
            .tables = {std::move(tmp), monthTable(),
                       valueTable({{"kpk_name", name},
                                   {"sel_kpk", int32(selKpk)},
                                   {"sel_year", int32(selYear)},
                                   {"repDLG", sel.dlg},
                                   {"repZATVER", sel.zatver},
                                   {"repDatZ",
                                    sel.datz.isEmpty() ? std::string() : text::toDayMonthYear(sel.datz)}})},
            .bands = {{.source = "tmp2",
                       .columns = {code("kekv", "КЕКВ"), text("cname", "Найменування", 70),
                                   text("cnum", "Номер зміни", 15), code("dataiz", "Дата зміни"),
                                   money("zf", "Загальний фонд"), money("sf", "Спеціальний фонд")}}}};
}

// Lays out finished plan lines without filtering or regrouping them, so their order is the
// caller's. The parameter kpkName hides the function of that name inside this body.
print::PrintJob planPrintJob(const std::vector<PlanLine>& lines, bool general, const std::string& kpkName,
                             std::int64_t selKpk, int selYear, const text::Date& changeDate,
                             std::int64_t type) {
    print::PrintTable rep{"_qRepEnd",
                          {{"suml", MemoryType::Number},
                           {"kekv", MemoryType::Integer},
                           {"kpk", MemoryType::Integer},
                           {"kname", MemoryType::Text},
                           {"dataiz", MemoryType::Text},
                           {"kvk", MemoryType::Integer},
                           {"org_kod", MemoryType::Text},
                           {"org_name", MemoryType::Text},
                           {"myear", MemoryType::Integer},
                           {"zminflag", MemoryType::Integer},
                           {"uid_adi_tp", MemoryType::Integer},
                           {"sumall", MemoryType::Number}},
                          {}};
    // Twelve fixed fields, then s1 to s12, then adi_tp: the loop over the lines has to append its
    // cells in this same sequence.
    for (int m = 1; m <= 12; ++m) rep.fields.push_back({"s" + std::to_string(m), MemoryType::Number});
    rep.fields.push_back({"adi_tp", MemoryType::Text});
    for (const PlanLine& l : lines) {
        std::vector<MemoryValue> row = {l.suml,         int32(l.kekv),     int32(l.kpk),      l.kname,
                                        l.dataiz,       std::int32_t{0},   l.orgCode,         l.orgName,
                                        int32(l.myear), int32(l.zminflag), int32(l.uidAdiTp), l.suml};
        for (const auto& s : l.s) row.emplace_back(s);
        // The same report type goes into each row as text, while uid_adi_tp carries the type of
        // the line itself.
        row.emplace_back(std::to_string(type));
        rep.rows.push_back(std::move(row));
    }
    std::vector<std::pair<std::string, MemoryValue>> values = {{"kpk_name", kpkName},
                                                               {"sel_kpk", int32(selKpk)},
                                                               {"sel_year", int32(selYear)},
                                                               {"d_zm", datzText(changeDate)}};
    // The words are made from the same total that is printed as a number, so the two agree.
    // Without general these two names are absent from the values.
    if (general) {
        const db::Decimal total = planTotal(lines);
        values.emplace_back("sAll", total);
        values.emplace_back("sAllS", planTotalWords(total));
    }
    std::vector<print::PrintColumn> columns = {code("kekv", "КЕКВ"), text("kname", "Найменування", 40),
                                               code("org_kod", "Код"), text("org_name", "Установа", 60),
                                               money("suml", "Усього", "%12.0f")};
    for (int m = 1; m <= 12; ++m)
        columns.push_back(money("s" + std::to_string(m), kMonthNames[m - 1], "%10.0f"));
    return {.layout = general ? "aobsh" : "azmin",
            .tables = {std::move(rep), valueTable(std::move(values))},
            .bands = {{.source = "_qRepEnd", .columns = std::move(columns)}}};
}

// Sources follow the order of the directory's children. Names are appended to skipped without
// clearing it, so the caller decides what it holds beforehand. Errors other than
// ConsolidationError are passed on to the caller.
std::vector<PlanSource> subordinatePlanSources(db::Container& system, bool withDeleted,
                                               std::vector<std::string>& skipped) {
    std::vector<PlanSource> sources;
    const framework::consolidation::OrgTree tree = framework::consolidation::currentOrgTree(system);
    const framework::consolidation::OrgDirectory directory(tree);
    const std::filesystem::path ownReportDb = directory.linkOf(tree.currentOrg).reportDb;
    for (const auto& link : directory.childrenOf(tree.currentOrg)) {
        // One unreadable subordinate is named and left out; the others are still read.
        try {
            framework::consolidation::readSubordinateReports(
                {link}, ownReportDb, {"koshto"},
                [&](const framework::consolidation::OrgLink& org, db::Container& reports) {
                    const db::Table koshto = db::Table::stored(reports, "koshto");
                    // The code is the tail of the folder path: "/data/00123/" loses its closing
                    // slash and yields "00123". Without that trimming the slash would take one of
                    // the five places.
                    std::string folder = org.folder.lexically_normal().string();
                    while (!folder.empty() && folder.back() == '/') folder.pop_back();
                    sources.push_back({.orgKey = org.key,
                                       .orgCode = folder.size() > 5 ? folder.substr(folder.size() - 5) : folder,
                                       .orgName = org.name,
                                       .rows = koshto.fetch({.withDeleted = withDeleted})});
                });
        } catch (const framework::consolidation::ConsolidationError&) {
            skipped.push_back(link.name);
        }
    }
    return sources;
}

}  // namespace pelt::reports::estimate

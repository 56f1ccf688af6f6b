/*
 * Turns energy reports into DBF tables and starts the print forms on them. A table is first built
 * in memory as a field list plus rows whose values match the fields by position, then written to
 * the SAB folder, and only after that is runRep called. Single reports come straight from the work
 * cursor, while a group print gathers the rows of several programmes into one line per row number.
 * The prints share file names, so each one replaces the tables of the one before.
 */
#include "reports/energy/energy_prints.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/dbf/writer.h"
#include "platform/text/trim.h"
#include "reports/energy/kpk_tariff.h"
#include "reports/energy/print_texts.h"

namespace pelt::reports::energy {
namespace {

using dbf::FieldType;

dbf::Field text(std::string name, int width) { return {std::move(name), FieldType::Character, width}; }
dbf::Field number(std::string name, int width, int decimals = 0) {
    return {std::move(name), FieldType::Numeric, width, decimals};
}

std::chrono::year_month_day ymd(const text::Date& d) {
    return std::chrono::year_month_day(std::chrono::year(d.year),
                                       std::chrono::month(static_cast<unsigned>(d.month)),
                                       std::chrono::day(static_cast<unsigned>(d.day)));
}

std::string trimmed(const db::Value& v) { return std::string(text::trimBlanks(v.text())); }

// The heading fields org, myyear, datar, period (with the year or without) and data (or none).
struct Heading {
    // Both vectors must keep the same order and length, since the print tables append them
    // separately to the field list and to each row.
    std::vector<dbf::Field> fields;
    std::vector<dbf::Value> values;
};

Heading heading(const text::Date& date, const PrintPlace& place, bool withData) {
    // datar carries only the year: it is 1 January whatever the report's date.
    Heading h{
        {text("org", 254), number("myyear", 4), {"datar", FieldType::Date}, text("period", 60)},
        {place.ustanova, db::Decimal(date.year), ymd({date.year, 1, 1}), periodHeading(date, withData)}};
    return h;
}

std::vector<std::string> currentAmounts() {
    std::vector<std::string> out;
    // Plain number order with n35 included, unlike the layout's columns, which follow the form,
    // and its amount lists, which leave n35 out.
    for (int n = 1; n <= 39; ++n) out.push_back(fmt::format("n{}", n));
    return out;
}

void appendAmounts(std::vector<dbf::Value>& row, const std::vector<std::string>& fields,
                   const std::function<db::Decimal(const std::string&)>& value, const db::Record& book,
                   const std::function<std::string(const std::string&)>& reasons, bool comma) {
    for (const std::string& f : fields) {
        // n35 is text, so it goes through `reasons`, and `value`, which reads decimals, is not
        // called for it.
        if (f == "n35")
            row.emplace_back(reasons(f));
        else
            row.emplace_back(amountText(f, value(f), book["f_" + f].text(), comma));
    }
}

// The scale is removed before the mantissa is taken, so a value held as 12.00 gives 12 and not
// 1200.
std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

bool inGroup(std::int64_t kpk, const std::string& group, std::int64_t own) {
    const std::string g(text::trimBlanks(group));
    // A blank group means just the report's own programme.
    if (g.empty()) return kpk == own;
    const auto code = db::Decimal::parse(g);
    if (!code) return false;
    const std::int64_t value = code->rescaled(0).mantissa();
    // -1 takes in every programme; any other code has to equal the programme reduced by
    // zeroedDigits with 2 or with 4. A group text that is no number matches nothing.
    if (value == -1) return true;
    return zeroedDigits(kpk, 2) == value || zeroedDigits(kpk, 4) == value;
}

}  // namespace

void writePrintTable(const std::filesystem::path& file, const PrintTable& table) {
    std::filesystem::create_directories(file.parent_path());
    // Both spellings of each extension are removed, because on a case-sensitive file system an old
    // ENERGO.DBF style twin or memo file would otherwise stay beside the new table. A missing file
    // is no error here, but one that cannot be deleted throws before anything is written.
    for (const char* ext : {".dbf", ".fpt", ".FPT", ".DBF"}) {
        std::filesystem::path p = file;
        p.replace_extension(ext);
        std::filesystem::remove(p);
    }
    dbf::Writer writer(file, table.fields, dbf::WriteOptions(text::CodePage::Cp1251));
    for (const auto& row : table.rows) writer.append(row);
    writer.finish();
}

PrintTable reportPrintTable(const ReportTables& t, const ReportId& id, const PrintPlace& place) {
    PrintTable out{{number("nstr", 4), number("kod", 4), text("cname", 254)}, {}};
    const std::vector<std::string> amounts = currentAmounts();
    // Amounts are character fields because amountText delivers them as text, which may also be a
    // cross; n35 needs the full width for its wording.
    for (const std::string& f : amounts) out.fields.push_back(text(f, f == "n35" ? 254 : 20));
    for (const std::string& f : amounts) out.fields.push_back(text("f_" + f, 254));
    out.fields.insert(out.fields.end(), {text("pkey", 10), {"is_sum", FieldType::Logical}});
    const Heading h = heading(id.date, place, true);
    out.fields.insert(out.fields.end(), h.fields.begin(), h.fields.end());
    out.fields.insert(out.fields.end(), {number("kpk_kod", 8), text("data", 60)});
    for (const db::Record& r : workCursor(t, id)) {
        // From here the values must be added in exactly the order in which the fields were
        // declared above: amounts, formulas, key and flag, heading, programme, date text.
        std::vector<dbf::Value> row = {r["nstr"].decimal(), r["kod"].decimal(), trimmed(r["cname"])};
        appendAmounts(
            row, amounts, [&](const std::string& f) { return r[f].decimal(); }, r,
            [&](const std::string& f) { return trimmed(r[f]); }, false);
        for (const std::string& f : amounts) row.emplace_back(trimmed(r["f_" + f]));
        row.emplace_back(trimmed(r["pkey"]));
        row.emplace_back(r["is_sum"].logical());
        row.insert(row.end(), h.values.begin(), h.values.end());
        row.emplace_back(db::Decimal(id.kpk));
        row.emplace_back(dateHeading(id.date));
        out.rows.push_back(std::move(row));
    }
    return out;
}

PrintTable reportPrintTable2010(const ReportTables& t, const ReportId& id, const PrintPlace& place) {
    PrintTable out{{number("nstr", 4), number("kod", 4), text("cname", 254), text("kol", 16)}, {}};
    const std::vector<std::string>& fields = t.layout.formulaOrder;  // kol .. zf_k, fakt
    // Starts at 1 because kol is already declared with its own width, and stops before fakt, which
    // is declared after datvz. This relies on formulaOrder beginning with kol and ending with
    // fakt.
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) out.fields.push_back(text(fields[i], 18));
    out.fields.insert(out.fields.end(), {{"datvz", FieldType::Date}, text("fakt", 18)});
    const Heading h = heading(id.date, place, false);
    out.fields.insert(out.fields.end(), h.fields.begin(), h.fields.end());
    out.fields.push_back(number("kpk_kod", 8));
    for (const db::Record& r : workCursor(t, id)) {
        std::vector<dbf::Value> row = {r["nstr"].decimal(), r["kod"].decimal(), trimmed(r["cname"])};
        // Starts at 0, unlike the field loop, because kol has not been put into the row yet.
        for (std::size_t i = 0; i + 1 < fields.size(); ++i)
            row.emplace_back(amountText2010(fields[i], r[fields[i]].decimal()));
        row.emplace_back(ymd(id.date));
        row.emplace_back(amountText2010("fakt", r["fakt"].decimal()));
        row.insert(row.end(), h.values.begin(), h.values.end());
        row.emplace_back(db::Decimal(id.kpk));
        out.rows.push_back(std::move(row));
    }
    return out;
}

PrintTable groupPrintTable(const ReportTables& t, const ReportId& id, const std::string& group,
                           const PrintPlace& place) {
    PrintTable out{{number("nstr", 4), number("kod", 4), text("cname", 254)}, {}};
    const std::vector<std::string> amounts = currentAmounts();
    for (const std::string& f : amounts) out.fields.push_back(text(f, f == "n35" ? 254 : 20));
    // The tariff prints the programmes' hierarchical mean of the values above 0, not their sum.
    const std::string& tariffField = t.layout.tariff();
    // The position is used below to overwrite the tariff cell: n6 has index 5 and, behind nstr,
    // kod and cname, lands in row[8].
    const auto tariffAt =
        static_cast<std::size_t>(std::find(amounts.begin(), amounts.end(), tariffField) - amounts.begin());
    std::vector<std::string> formulas;
    for (int n = 1; n <= 35; ++n) formulas.push_back(fmt::format("f_n{}", n));
    // The last four formulas are declared as 39, 36, 37, 38. The rows are filled from this same
    // vector, so fields and values stay in step.
    for (int n : {39, 36, 37, 38}) formulas.push_back(fmt::format("f_n{}", n));
    for (const std::string& f : formulas) out.fields.push_back(text(f, 254));
    out.fields.insert(out.fields.end(),
                      {number("_n6", 19, 2), text("pkey", 10), {"is_sum", FieldType::Logical}});
    const Heading h = heading(id.date, place, true);
    out.fields.insert(out.fields.end(), h.fields.begin(), h.fields.end());
    out.fields.insert(out.fields.end(), {number("kpk_kod", 8), text("data", 60)});

    // byRow keeps pointers to these records. Map nodes do not move and the map is not changed
    // after it is filled, so the pointers stay valid while the rows are built.
    std::map<std::string, db::Record> book;
    for (db::Record& b : t.book.fetch()) book.emplace(trimmed(b["pkey"]), std::move(b));
    std::map<std::int64_t, std::vector<std::pair<const db::Record*, db::Record>>> byRow;
    // The all-programme report is left out, as its amounts would be counted on top of the
    // programmes they come from. The order by pkey also decides which row comes first in each list
    // below.
    for (db::Record& r : t.report.fetch({.where = "datvz = :datvz AND kpk_kod <> -1",
                         .params = {{.name = "datvz", .value = dateValue(id.date)}},
                         .order = "pkey"})) {
        const auto b = book.find(trimmed(r["energo_spr"]));
        // Rows whose book row no longer exists are dropped along with those outside the group.
        if (b == book.end() || !inGroup(whole(r["kpk_kod"]), group, id.kpk)) continue;
        byRow[whole(r["nstr"])].emplace_back(&b->second, std::move(r));
    }
    // The map gives the print lines in ascending nstr. Number, name and formulas come from the
    // book row of the first report row; pkey, is_sum and kpk_kod come from that report row itself.
    for (const auto& [nstr, rows] : byRow) {
        const db::Record& b = *rows.front().first;
        const db::Record& any = rows.front().second;
        const auto sum = [&rows = rows](const std::string& f) {
            // Crossed cells are passed over, so 1.5, a cross and 2 give 3.500, and a row of
            // nothing but crosses gives 0.000.
            db::Decimal total = db::Decimal(0).rescaled(3);
            for (const auto& [bk, r] : rows)
                if (!r[f].decimal().isCross()) total = (total + r[f].decimal()).rescaled(3);
            return total;
        };
        std::vector<ProgrammeTariff> tariffs;
        for (const auto& [bk, r] : rows) tariffs.push_back({whole(r["kpk_kod"]), r[tariffField].decimal()});
        // amountText decides whether the tariff cell is crossed, so the mean follows the same rule
        // as the printed cell. With a cross the mean is 0 and the "X" is kept.
        const bool crossedTariff =
            amountText(tariffField, sum(tariffField), b["f_" + tariffField].text(), true) == "X";
        const db::Decimal mean = crossedTariff ? db::Decimal(0).rescaled(2) : tariffMean(tariffs, 2);
        std::vector<dbf::Value> row = {db::Decimal(nstr), b["kod"].decimal(), trimmed(b["cname"])};
        const auto reasons = [&rows = rows](const std::string& f) {
            // Non-blank reasons of all programmes are joined with "; " in pkey order; blank ones
            // leave no stray separator.
            std::string joined;
            for (const auto& [bk, r] : rows)
                if (!trimmed(r[f]).empty()) joined += (joined.empty() ? "" : "; ") + trimmed(r[f]);
            return joined;
        };
        appendAmounts(row, amounts, sum, b, reasons, true);
        // appendAmounts has just put the sum of the tariffs into this cell, which means nothing as
        // a tariff. A mean above 0 replaces it, with a comma as in the other amounts (12.50
        // becomes 12,50); for a zero mean the text already there stays.
        if (!mean.isZero()) {
            std::string tariff = mean.toString(2);
            std::replace(tariff.begin(), tariff.end(), '.', ',');
            row[3 + tariffAt] = tariff;
        }
        for (const std::string& f : formulas) row.emplace_back(trimmed(b[f]));
        // The same mean goes out once more as a number, in the field _n6.
        row.emplace_back(mean);
        row.emplace_back(trimmed(any["pkey"]));
        row.emplace_back(any["is_sum"].logical());
        row.insert(row.end(), h.values.begin(), h.values.end());
        row.emplace_back(any["kpk_kod"].decimal());
        row.emplace_back(dateHeading(id.date));
        out.rows.push_back(std::move(row));
    }
    return out;
}

PrintTable reasonsTable(const PrintTable& from) {
    // Positions are looked up by name, so the source table must have both fields; otherwise index
    // 0 would be read in their place.
    std::size_t kod = 0, n35 = 0;
    for (std::size_t i = 0; i < from.fields.size(); ++i) {
        if (from.fields[i].name == "kod") kod = i;
        if (from.fields[i].name == "n35") n35 = i;
    }
    PrintTable out{{number("kod", 4), text("n35", 254)}, {}};
    for (const auto& row : from.rows) {
        const auto* reason = std::get_if<std::string>(&row[n35]);
        // Rows with a blank reason are left out, so an empty result means that no row gives one.
        if (reason && !text::trimBlanks(*reason).empty()) out.rows.push_back({row[kod], *reason});
    }
    // Stable, so rows with an equal kod keep the order of the main table. The first value is a
    // Decimal in every row, as both print tables put one under kod.
    std::stable_sort(out.rows.begin(), out.rows.end(), [](const auto& a, const auto& b) {
        return std::get<db::Decimal>(a[0]) < std::get<db::Decimal>(b[0]);
    });
    return out;
}

void printReport(const ReportTables& t, const ReportId& id, const PrintPlace& place, bool hasSubordinates) {
    // Compared by address, so `t` must refer to the shared layout and not to a copy.
    // hasSubordinates matters only in this branch, where it selects the second form.
    if (&t.layout == &layout2010()) {
        writePrintTable(place.sab / "energo.dbf", reportPrintTable2010(t, id, place));
        place.runRep(place.sab / "energo1.sab");
        place.runRep(place.sab / (hasSubordinates ? "energo2.sab" : "energo2_tarif.sab"));
        return;
    }
    const PrintTable table = reportPrintTable(t, id, place);
    writePrintTable(place.sab / "energo.dbf", table);
    // The reasons are taken from the table just printed, so both files describe the same rows.
    writePrintTable(place.sab / "energo37.dbf", reasonsTable(table));
    place.runRep(place.sab / "energo1_new.sab");
    place.runRep(place.sab / "energo2_new.sab");
}

void printGroup(const ReportTables& t, const ReportId& id, const std::string& group,
                const PrintPlace& place) {
    const PrintTable table = groupPrintTable(t, id, group, place);
    const PrintTable reasons = reasonsTable(table);
    writePrintTable(place.sab / "energo.dbf", table);
    // Written even when there are no reasons, so that those of an earlier print do not remain in
    // the folder.
    writePrintTable(place.sab / "energo37.dbf", reasons);
    place.runRep(place.sab / (reasons.rows.empty() ? "energo_ne.sbx" : "energo_new.sbx"));
}

std::vector<std::string> carrierSuffixes(const std::vector<std::int64_t>& sortedCodes) {
    std::vector<std::string> out;
    std::int64_t previous = 0;
    int counter = 0;
    for (const std::int64_t code : sortedCodes) {
        // Only the code just before is compared, so equal codes must stand together: 5, 5, 5, 7
        // give 5, 5_1, 5_2, 7, while 5, 7, 5 would give the name 5 twice.
        if (code != previous) {
            out.push_back(std::to_string(code));
            // The counter restarts with each new code, so its first repeat gets _1.
            counter = 1;
        } else {
            out.push_back(fmt::format("{}_{}", code, counter++));
        }
        previous = code;
    }
    return out;
}

}  // namespace pelt::reports::energy

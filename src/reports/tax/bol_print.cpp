/*
 * Turns an application's records into print data along two routes: bol1Print() and bol2Print()
 * build tables in memory, writeBoln1() and writeBoln() write DBF files through writeTable().
 * Part-1 numbers on both routes and the text amounts of boln.dbf take their form from
 * numberText(), so a change there shows in several prints. The rows are built by position, which
 * means that each list of values has to follow the order of its list of fields. The settings are
 * passed in by the caller, who can complete them beforehand with benefitPrintSettingsIn().
 */
#include "reports/tax/bol_print.h"

#include "framework/record_set/record_set.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/dbf/writer.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"
#include "schema/system_tables.h"

namespace pelt::reports::tax {
namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

// A table "val" with exactly one row; names and values are pushed in the same loop, which keeps
// them aligned.
print::PrintTable settingsTable(const BenefitPrintSettings& s) {
    std::vector<lotrix::MemoryField> fields;
    std::vector<lotrix::MemoryValue> values;
    for (const auto& [name, value] : {std::pair{"_BOSS_IDKOD", s.bossIdkod},
                                      {"_BUH_IDKOD", s.buhIdkod},
                                      {"_FOND_NAME", s.fondName},
                                      {"_FOND_DIR", s.fondDir},
                                      {"_DATE_REG", s.dateReg},
                                      {"_BOSS_NAME", s.bossName},
                                      {"_BOSS", s.boss},
                                      {"_BUH_NAME", s.buhName},
                                      {"_BUH", s.buh}}) {
        fields.push_back({name, lotrix::MemoryType::Text});
        values.emplace_back(value);
    }
    return {"val", std::move(fields), {std::move(values)}};
}

// The rows' copies of every field under one table.
print::PrintTable rowsCopy(const db::Table& table, const std::vector<db::Record>& rows) {
    // fieldsCopy() gives a table for one record; its first row is moved out and the field list is
    // taken over each time, the records all being of the same table.
    print::PrintTable out{"lcRep", {}, {}};
    for (const db::Record& r : rows) {
        print::PrintTable one = framework::record_set::fieldsCopy(table, r, "lcRep");
        out.fields = one.fields;
        out.rows.push_back(std::move(one.rows[0]));
    }
    // Without rows the field list comes from a blank record, so the layout still finds its fields
    // in an empty table.
    if (rows.empty()) out.fields = framework::record_set::fieldsCopy(table, table.blank(), "lcRep").fields;
    return out;
}

dbf::Field C(const char* name, int width) { return {name, dbf::FieldType::Character, width, 0}; }
dbf::Field N(const char* name, int width, int decimals) {
    return {name, dbf::FieldType::Numeric, width, decimals};
}

// Replaces the file with one in code page 1251. The error code keeps a failed removal, such as of
// a file that does not exist, from throwing. Each row must hold its values in the order of
// `fields`.
void writeTable(const std::filesystem::path& file, const std::vector<dbf::Field>& fields,
                const std::vector<std::vector<dbf::Value>>& rows) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    dbf::Writer writer(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    for (const auto& row : rows) writer.append(row);
    writer.finish();
}

}  // namespace

// `globals` is a copy that is changed and returned: five members are overwritten from the
// database, while the names, posts, nl and valuta pass through untouched.
BenefitPrintSettings benefitPrintSettingsIn(const std::filesystem::path& systemDatabase, std::string_view org,
                                            BenefitPrintSettings globals) {
    try {
        db::Container system(systemDatabase, db::OpenMode::ReadOnly);
        const db::Table settings(system, schema::settings());
        const auto setting = [&](const char* name) {
            return framework::report::orgSetting(settings, org, name);
        };
        globals.bossIdkod = setting("BOSS_IDKOD");
        globals.buhIdkod = setting("BUH_IDKOD");
        globals.fondName = setting("FOND_NAME");
        globals.fondDir = setting("FOND_DIR");
        const auto reg = text::parseDayMonthYear(setting("DATE_REG"));
        // A DATE_REG that does not parse empties the member instead of leaving the one from the
        // globals.
        globals.dateReg = reg ? text::toDayMonthYear(*reg, '.') : std::string();
    } catch (const db::DbError&) {
    }
    // After a database error the print goes on with what is there: members already read keep the
    // new value, the rest keep that of the globals.
    return globals;
}

// Both tests are case-sensitive, and they can differ: "1 руб" is a rouble label but not the rouble
// edition.
bool roubleEdition(const std::string& valuta) { return trimmed(valuta).starts_with("руб"); }
bool roubleLabel(const std::string& valuta) { return valuta.find("руб") != std::string::npos; }

// The head's fields are repeated on each line of lcRep, so a layout can use them beside the part-1
// columns. Without part-1 rows lcRep has its fields and no lines, and the head is still available
// in hdr.
std::vector<print::PrintTable> bol1Print(const db::Table& heads, const db::Record& head,
                                         const std::vector<db::Record>& part1,
                                         const BenefitPrintSettings& s) {
    const print::PrintTable hdr = framework::record_set::fieldsCopy(heads, head, "hdr");
    print::PrintTable rep{"lcRep", hdr.fields, {}};
    for (const char* f : {"nstr", "cname"}) rep.fields.push_back({f, lotrix::MemoryType::Text});
    for (const char* f : {"n1", "n2"}) rep.fields.push_back({f, lotrix::MemoryType::Text});
    for (const db::Record& r : part1) {
        // Starts from the head's values because rep.fields starts with the head's fields; the four
        // appended values must follow the order nstr, cname, n1, n2.
        std::vector<lotrix::MemoryValue> values = hdr.rows[0];
        values.emplace_back(trimmed(r["nstr"].text()));
        values.emplace_back(trimmed(r["cname"].text()));
        // The texts of the generator's table: the cross as "X", not -1.
        values.emplace_back(trimmed(numberText(r["n1"].decimal(), NumberColumn::Days, s.nl)));
        values.emplace_back(trimmed(numberText(r["n2"].decimal(), NumberColumn::Sum, s.nl)));
        rep.rows.push_back(std::move(values));
    }
    return {std::move(rep), settingsTable(s), hdr};
}

std::vector<print::PrintTable> bol2Print(const db::Table& part2, const std::vector<db::Record>& rows,
                                         int signatureRows, const BenefitPrintSettings& s) {
    print::PrintTable all = rowsCopy(part2, rows);
    // Added before the two tables are made, so that lcRep and lcSign have the same fields.
    all.fields.push_back({"gr", lotrix::MemoryType::Number});
    print::PrintTable body{"lcRep", all.fields, {}}, signed_{"lcSign", all.fields, {}};
    // Zero or a negative number moves nothing, and a number above the row count moves all rows,
    // leaving lcRep empty.
    const std::size_t moved = signatureRows <= 0 ? 0 : std::min(all.rows.size(), std::size_t(signatureRows));
    for (std::size_t i = 0; i < all.rows.size(); ++i) {
        // With 10 rows and 3 to move, i = 7 is the first for which i + 3 >= 10, so rows 7 to 9 go
        // to the signature table. With 0 to move the test never holds.
        const bool last = i + moved >= all.rows.size();
        all.rows[i].emplace_back(db::Decimal(last ? 1 : 0));
        (last ? signed_ : body).rows.push_back(std::move(all.rows[i]));
    }
    return {std::move(body), std::move(signed_), settingsTable(s)};
}

// The cross is tested before zero and only for the part-1 columns; in part 2 the same value is
// written as an ordinary number. A zero with nl 1 gives "0" for Days but "0.00" for Sum and Part2.
std::string numberText(const db::Decimal& value, NumberColumn column, int nl) {
    std::string text;
    if (column != NumberColumn::Part2 && value.isCross())
        text = "X";
    else if (value.isZero())
        text = nl == 1 ? (column == NumberColumn::Days ? "0" : "0.00") : nl == 0 ? "" : "---";
    else
        text = value.toString(column == NumberColumn::Days ? 0 : 2);
    // Pads short texts only; one longer than 20 characters is left whole.
    text.resize(std::max<std::size_t>(text.size(), 20), ' ');
    return text;
}

// "01.03.2024 - 10.03.2024" gives "01.03.2024" and "10.03.2024". Only the first dash splits, so a
// second one would stay in the end part.
std::pair<std::string, std::string> splitPeriod(const std::string& period) {
    const std::size_t dash = period.find('-');
    if (dash == std::string::npos) return {std::string(), trimmed(period)};
    return {trimmed(period.substr(0, dash)), trimmed(period.substr(dash + 1))};
}

// One row per part-1 record, with c1 to c8 of the head and the fund's name and director repeated
// on each. The values follow the field list: 4 from the record, 8 from the head, 2 from the
// settings.
void writeBoln1(const std::filesystem::path& file, const db::Record& head,
                const std::vector<db::Record>& part1, const BenefitPrintSettings& s) {
    std::vector<dbf::Field> fields = {C("nstr", 10), C("cname", 254), C("n1", 20), C("n2", 20)};
    for (int n = 1; n <= 8; ++n) fields.push_back(C(("c" + std::to_string(n)).c_str(), 254));
    fields.push_back(C("fond_name", 254));
    fields.push_back(C("fond_dir", 254));
    std::vector<std::vector<dbf::Value>> rows;
    for (const db::Record& r : part1) {
        std::vector<dbf::Value> row = {std::string(r["nstr"].text()), std::string(r["cname"].text()),
                                       numberText(r["n1"].decimal(), NumberColumn::Days, s.nl),
                                       numberText(r["n2"].decimal(), NumberColumn::Sum, s.nl)};
        for (int n = 1; n <= 8; ++n) row.emplace_back(std::string(head["c" + std::to_string(n)].text()));
        row.emplace_back(s.fondName);
        row.emplace_back(s.fondDir);
        rows.push_back(std::move(row));
    }
    writeTable(file, fields, rows);
}

// The amounts n5 to n8 are written twice: as text in the form set by NL, and as numbers rounded to
// two places in nn5 to nn8, where a zero stays a number.
void writeBoln(const std::filesystem::path& file, const std::vector<db::Record>& part2,
               const BenefitPrintSettings& s) {
    // The two digits of n3 are enough for the causes the import writes: 0, 1, 8 and 10.
    std::vector<dbf::Field> fields = {C("nstr", 10), C("cname", 100), C("n1", 20), C("n2", 30),
                                      N("n3", 2, 0), C("n41", 30),    C("n42", 30)};
    for (const char* f : {"n5", "n6", "n7", "n8"}) fields.push_back(C(f, 20));
    for (const char* f : {"nn5", "nn6", "nn7", "nn8"}) fields.push_back(N(f, 15, 2));
    for (const char* f : {"boss_name", "boss", "buh_name", "buh"}) fields.push_back(C(f, 100));
    std::vector<std::vector<dbf::Value>> rows;
    for (const db::Record& r : part2) {
        // An empty n4, as on a burial line, gives two empty texts, so n41 and n42 are still filled
        // and the later columns keep their places.
        const auto [from, to] = splitPeriod(std::string(r["n4"].text()));
        std::vector<dbf::Value> row = {std::string(r["nstr"].text()),
                                       std::string(r["cname"].text()),
                                       std::string(r["n1"].text()),
                                       std::string(r["n2"].text()),
                                       r["n3"].decimal(),
                                       from,
                                       to};
        for (const char* f : {"n5", "n6", "n7", "n8"})
            row.emplace_back(numberText(r[f].decimal(), NumberColumn::Part2, s.nl));
        for (const char* f : {"n5", "n6", "n7", "n8"}) row.emplace_back(r[f].decimal().rounded(2));
        for (const std::string& v : {s.bossName, s.boss, s.buhName, s.buh}) row.emplace_back(v);
        rows.push_back(std::move(row));
    }
    writeTable(file, fields, rows);
}

// For Word the edition changes the part-1 template and the main one is the same; for Excel it
// changes the main one and part1 stays empty.
BenefitTemplates wordTemplates(const std::string& valuta) {
    return {"boln.sab", roubleEdition(valuta) ? "boln2.sab" : "boln1.sab"};
}

BenefitTemplates excelTemplates(const std::string& valuta) {
    return {roubleEdition(valuta) ? "boln_rus.sbx" : "boln.sbx", ""};
}

}  // namespace pelt::reports::tax

/*
 * Writes the DBF files from which the demo's balance can be imported. One constant table of
 * accounts feeds both the balances file and the account map, so the amounts and the balance rows
 * they belong to stay consistent. The balances and the list of sources are written anew, while the
 * map is read first and merged, because it may already carry fields and rows of other imports. The
 * three target paths come from the settings file, and missing folders are created on the way.
 */
#include "reports/balance/demo_balance.h"

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"
#include "platform/dbf/writer.h"

namespace pelt::reports::balance {

namespace {

namespace imports = framework::imports;
using Row = std::vector<dbf::Value>;

// `asset` and `liability` are balance row numbers, 0 meaning that the account has no row on that
// side. `debit` picks the column the amount goes to, which is why account 131, a credit balance on
// asset row 10, reduces that row: 1250000 - 250000 = 1000000.
struct Account {
    const char *bs, *ss, *name;
    int asset, liability;
    bool debit;                 // the balance is a debit one, else a credit one
    const char *start, *close;  // at the start of the year and on 1 January of the next
};

// Assets 10 (fixed assets less wear), 90, 150, 210; liabilities 330, 350, 390, 410: both sides agree,
// 1 071 000 at the start of the year and 1 084 400 at its end.
constexpr Account kAccounts[] = {
    {"101", " 1", "Основні засоби", 10, 0, true, "1250000", "1310000"},
    {"131", " 1", "Знос основних засобів", 10, 0, false, "250000", "290000"},
    {"201", " 1", "Матеріали і продукти харчування", 90, 0, true, "42000", "38500"},
    {"364", " 2", "Розрахунки за доходами спеціального фонду", 150, 0, true, "6000", "4200"},
    {"321", " 1", "Реєстраційний рахунок загального фонду", 210, 0, true, "15000", "9300"},
    {"321", " 2", "Реєстраційний рахунок спеціального фонду", 210, 0, true, "8000", "12400"},
    {"401", " 1", "Фонд у необоротних активах", 0, 330, false, "1000000", "1020000"},
    {"431", " 1", "Результат виконання кошторису за загальним фондом", 0, 350, false, "48000", "41900"},
    {"675", "  ", "Розрахунки з постачальниками", 0, 390, false, "13000", "12500"},
    {"661", "  ", "Розрахунки із заробітної плати", 0, 410, false, "10000", "10000"},
};

// Written both as STAT of the balances and as KIST of the sources, so the two files refer to each
// other by the same code.
constexpr const char* kSource = "1";
constexpr const char* kProgramme = "2201160";

// Dereferences the parse result unchecked, so it is meant for the literals of this file; a text
// that is no number must not be passed.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

std::chrono::year_month_day january(int year) {
    return {std::chrono::year(year), std::chrono::month(1), std::chrono::day(1)};
}

// Each row must hold one value per field, in the order of `fields`.
void write(const std::filesystem::path& file, std::vector<dbf::Field> fields, const std::vector<Row>& rows) {
    std::filesystem::create_directories(file.parent_path());
    dbf::Writer writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
    for (const Row& row : rows) writer.append(row);
    writer.finish();
}

// Trimming makes " 1" and "1" the same subaccount, and the slash keeps the two parts apart:
// "321/1", or "675/" when the subaccount is blank.
std::string key(std::string_view bs, std::string_view ss) {
    return imports::trim(bs) + '/' + imports::trim(ss);
}

// The map as it stands (the other imports' fields and rows kept) with the balance row numbers added.
void extendMap(const std::filesystem::path& file) {
    std::vector<dbf::Field> fields;
    std::vector<Row> rows;
    // Accounts still waiting for a place in the map; what is left after the old rows are read is
    // added as new rows.
    std::map<std::string, std::pair<int, int>> numbers;
    for (const Account& a : kAccounts) numbers[key(a.bs, a.ss)] = {a.asset, a.liability};
    if (std::filesystem::exists(file)) {
        const imports::DbfColumns old = imports::readColumns(file);
        // The old number fields are dropped here and from each row below, then appended again at
        // the end, so a repeated run replaces them and does not add a second pair.
        for (const dbf::Field& f : old.table().fields)
            if (f.name != "NUSTRA" && f.name != "NUSTRP") fields.push_back(f);
        const std::size_t bs = old.at("bs"), ss = old.at("ss");
        for (const dbf::Row& r : old.table().rows) {
            Row row;
            for (std::size_t i = 0; i < old.table().fields.size(); ++i) {
                const std::string& name = old.table().fields[i].name;
                if (name != "NUSTRA" && name != "NUSTRP") row.push_back(r.values[i]);
            }
            const auto found = numbers.find(key(old.text(r, bs), old.text(r, ss)));
            // The pair is copied, so it outlives the erase that follows. Account 321/1 gets 210
            // and 0; a row whose key is not in the table gets 0 and 0.
            const auto [asset, liability] = found == numbers.end() ? std::pair{0, 0} : found->second;
            // A matched key is removed, so the account is not added again below; a second old row
            // with the same key gets zeros, which keeps its number from appearing twice.
            if (found != numbers.end()) numbers.erase(found);
            row.push_back(db::Decimal(asset));
            row.push_back(db::Decimal(liability));
            rows.push_back(std::move(row));
        }
    } else {
        fields = {{"BS", dbf::FieldType::Character, 3}, {"SS", dbf::FieldType::Character, 2}};
    }
    for (const Account& a : kAccounts) {
        if (!numbers.contains(key(a.bs, a.ss))) continue;
        // Sized by the kept fields alone, since the two numbers are pushed after them. The named
        // fields are tested before the types, otherwise BS, SS and NAME would be blanked as
        // ordinary character fields; a field of another type keeps its default value.
        Row row(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name == "BS")
                row[i] = std::string(a.bs);
            else if (fields[i].name == "SS")
                row[i] = std::string(a.ss);
            else if (fields[i].name == "NAME")
                row[i] = std::string(a.name);
            else if (fields[i].type == dbf::FieldType::Numeric)
                row[i] = db::Decimal();
            else if (fields[i].type == dbf::FieldType::Character)
                row[i] = std::string();
        }
        row.push_back(db::Decimal(a.asset));
        row.push_back(db::Decimal(a.liability));
        rows.push_back(std::move(row));
    }
    // Appended only now because the loop above sizes its rows by `fields`; the order NUSTRA,
    // NUSTRP matches the order in which the values were pushed.
    fields.push_back({"NUSTRA", dbf::FieldType::Numeric, 3});
    fields.push_back({"NUSTRP", dbf::FieldType::Numeric, 3});
    write(file, std::move(fields), rows);
}

}  // namespace

// The rows built in writeDemoBalanceSources follow this order, so a field added or moved here
// needs the same change there.
std::vector<dbf::Field> ostatokFields() {
    return {{"BS", dbf::FieldType::Character, 3},
            {"SS", dbf::FieldType::Character, 2},
            {"DATAREG", dbf::FieldType::Date},
            {"SUMMEDEB", dbf::FieldType::Numeric, 15, 2},
            {"SUMMEKRE", dbf::FieldType::Numeric, 15, 2},
            {"STAT", dbf::FieldType::Character, 3}};
}

void writeDemoBalanceSources(const std::filesystem::path& vuzIni, int year) {
    std::vector<Row> balances;
    for (const Account& a : kAccounts) {
        // Two rows per account: for the year 2026 the opening amount is dated 1 January 2026 and
        // the closing one 1 January 2027. With the extra row below, the ten accounts give 21 rows.
        for (const auto& [day, value] :
             {std::pair{january(year), a.start}, std::pair{january(year + 1), a.close}}) {
            const db::Decimal v = amount(value);
            balances.push_back({std::string(a.bs), std::string(a.ss), day, a.debit ? v : db::Decimal(),
                                a.debit ? db::Decimal() : v, std::string(kSource)});
        }
    }
    // A liability balance of another source whose programme is of the local budget: the state budget's
    // import leaves it out.
    balances.push_back({std::string("675"), std::string("  "), january(year + 1), db::Decimal(),
                        amount("777"), std::string("9")});
    write(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_OSTATOK"), ostatokFields(), balances);
    write(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_IST"),
          {{"KIST", dbf::FieldType::Character, 3},
           {"KFK", dbf::FieldType::Character, 10},
           {"NAME", dbf::FieldType::Character, 60}},
          {{std::string(kSource), std::string(kProgramme), std::string("Загальний фонд, державний бюджет")},
           {std::string("9"), std::string("10116"), std::string("Місцевий бюджет")}});
    extendMap(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_SSB"));
}

}  // namespace pelt::reports::balance

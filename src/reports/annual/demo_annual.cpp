/*
 * Writes demonstration sources for Forms 5 and 6: account balances at both ends of a year, the
 * postings between them and the lists of operation codes. writeDemoAnnualSources turns the
 * constant tables into named rows, appendRows adds these to the balance and postings files named
 * in the ini file, and storeDemoLists saves the codes last. The tables depend on each other, so a
 * changed sum must be matched in the balances and a changed code in the lists.
 */
#include "reports/annual/demo_annual.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "reports/annual/form5_import.h"
#include "reports/annual/operation_lists.h"

namespace pelt::reports::annual {

namespace {

// Folds ASCII letters only and does not depend on the locale, so "bs" matches "BS" in an existing
// file. Names of different length never match.
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return upper(x) == upper(y);
    });
}

std::chrono::year_month_day date(int year, unsigned month, unsigned day) {
    return {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
}

// The text must be a valid decimal, as the parsed result is dereferenced without a test; the
// constants above and below are the only input.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

// Amounts are kept as text so that the table can be constexpr and the values become decimals
// without passing through floating point. Start plus debits less credits must equal close: account
// 141 has 30000 + 32000 - 25000 = 37000, and 231 has 12000 + 48000 - 50500 = 9500.
struct DebitBalance {
    const char* account;
    const char *start, *close;  // at 1 January of the year and of the next
};

// Fixed assets (101 is the balance demo's), other non-current assets, intangibles and capital
// investments for Form 5; food, fuel, other materials and small items for Form 6. The postings below
// lead each account from its start to its close.
constexpr DebitBalance kBalances[] = {
    {"104", "180000", "196000"}, {"113", "24000", "27500"}, {"122", "8000", "8000"},
    {"141", "30000", "37000"},   {"231", "12000", "9500"},  {"234", "6000", "4800"},
    {"237", "3000", "3700"},     {"221", "15000", "15000"},
};

// The year is left out because it is given when the posting is written. A vido of 0 stands in none
// of the stored lists, so such a posting is not picked by a list code.
struct DemoPosting {
    unsigned month;
    const char *debit, *credit, *source;
    int op, vido;
    const char *what, *sum;
};

// Codes of the lists stored below: 11 and 12 bought from the general and the special fund, 31 written
// off (Form 5); 21 received and 41 used by the institution (Form 6). Row 630 has no list: it takes the
// investments put into service.
// The texts are Russian: the postings file is in code page 866.
constexpr DemoPosting kPostings[] = {
    {3, "101", "675", "u", 20, 11, "Приобретение оборудования", "45000"},
    {4, "113", "675", "u", 20, 11, "Приобретение инвентаря", "3500"},
    {5, "104", "675", "u", 20, 12, "Приобретение машин", "16000"},
    {6, "141", "675", "u", 20, 0, "Капитальный ремонт корпуса", "32000"},
    {9, "101", "141", "v", 30, 0, "Ввод в эксплуатацию", "25000"},
    {11, "101", "411", "u", 20, 0, "Дооценка стоимости основных средств", "5000"},
    {12, "131", "101", "u", 40, 31, "Списание оборудования", "15000"},
    {2, "231", "675", "s", 20, 21, "Продукты питания", "48000"},
    {2, "234", "675", "s", 20, 21, "Топливо", "10800"},
    {7, "237", "675", "s", 20, 21, "Материалы", "2700"},
    {10, "801", "231", "s", 40, 41, "Израсходованы продукты", "50500"},
    {10, "801", "234", "s", 40, 41, "Израсходовано топливо", "12000"},
    {10, "801", "237", "s", 40, 41, "Израсходованы материалы", "2000"},
};

// Food used last December, still in the postings file: the annual imports take the postings of the
// report's year only, so it counts in neither Form 5 nor Form 6.
constexpr DemoPosting kLastYearsPosting = {
    12, "801", "231", "s", 40, 41, "Израсходованы продукты (декабрь)", "1500"};

// List numbers count from 1 and must lie within 1 to count; lists not given stay empty. For
// example, count 3 with {1, "11"} and {3, "31"} returns "11", "", "31".
std::vector<std::string> lists(int count, std::vector<std::pair<int, std::string>> given) {
    std::vector<std::string> out(static_cast<std::size_t>(count));
    for (auto& [number, codes] : given) out[static_cast<std::size_t>(number - 1)] = std::move(codes);
    return out;
}

// Turns the false returned on failure into an exception, so that demo data without its lists does
// not pass for complete.
void storeDemoLists(const std::filesystem::path& vuzIni, std::string_view section,
                    const std::vector<std::string>& texts) {
    if (!storeLists(vuzIni, section, texts))
        throw std::runtime_error("cannot write the code lists into " + vuzIni.string());
}

}  // namespace

// A dbf file fixes its record layout in the header, so adding a column means writing the whole
// file anew: the old rows are read into memory, the field list is extended, and old and new rows
// are written back. Rows are not compared with those already there, so a second run with the same
// rows stores them twice.
void appendRows(const std::filesystem::path& file, const std::vector<dbf::Field>& wanted,
                const std::vector<NamedRow>& rows) {
    std::vector<dbf::Field> fields;
    std::vector<dbf::Row> kept;
    // Applies to a new file only; an existing one keeps its own code page, or its old texts would
    // change their encoding.
    text::CodePage page = text::CodePage::Cp1251;
    if (std::filesystem::exists(file)) {
        // The reader lives only in this block, so it is gone before the writer opens the same
        // path.
        dbf::Reader reader(file);
        fields = reader.fields();
        page = reader.codePage();
        for (dbf::Row row; reader.next(row);) kept.push_back(row);
    } else {
        std::filesystem::create_directories(file.parent_path());
    }
    // Missing columns go after the existing ones, which keeps the old values at their positions: a
    // file with BS and SUMMEDEB that also needs DATAREG becomes BS, SUMMEDEB, DATAREG. A column
    // already present keeps its own type and width.
    for (const dbf::Field& f : wanted)
        if (std::ranges::none_of(fields, [&f](const dbf::Field& g) { return sameName(f.name, g.name); }))
            fields.push_back(f);

    dbf::Writer writer(file, fields, dbf::WriteOptions(page));
    for (dbf::Row& row : kept) {
        // Rows read earlier are shorter than the extended field list; the added columns get
        // default values. The deletion mark is passed on, so a deleted row does not come back to
        // life.
        row.values.resize(fields.size());
        writer.append(row.values, row.deleted);
    }
    for (const NamedRow& named : rows) {
        // Starts with a default value for each column, so a row needs to name only the cells it
        // fills.
        std::vector<dbf::Value> values(fields.size());
        for (const auto& cell : named) {
            const auto field = std::ranges::find_if(
                fields, [&cell](const dbf::Field& f) { return sameName(f.name, cell.first); });
            // The distance from the first field is the column's index. Each cell must therefore
            // name a column of the file or of `wanted`, as the rows built below do.
            values[static_cast<std::size_t>(field - fields.begin())] = cell.second;
        }
        writer.append(values);
    }
    writer.finish();
}

void writeDemoAnnualSources(const std::filesystem::path& vuzIni, int year) {
    namespace imports = framework::imports;
    // Each account gives two rows: for the year 2024, account 104 gets 180000 on 1 January 2024
    // and 196000 on 1 January 2025.
    std::vector<NamedRow> balances;
    for (const DebitBalance& b : kBalances)
        for (const auto& [day, value] :
             {std::pair{date(year, 1, 1), b.start}, {date(year + 1, 1, 1), b.close}})
            balances.push_back({{"BS", std::string(b.account)},
                                {"DATAREG", day},
                                {"SUMMEDEB", amount(value)},
                                {"SUMMEKRE", db::Decimal()}});
    appendRows(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_OSTATOK"),
               {{"BS", dbf::FieldType::Character, 3},
                {"DATAREG", dbf::FieldType::Date},
                {"SUMMEDEB", dbf::FieldType::Numeric, 15, 2},
                {"SUMMEKRE", dbf::FieldType::Numeric, 15, 2}},
               balances);

    std::vector<NamedRow> postings;
    // Dates each posting on the 15th of its month. SSDEB and SSKRE are declared for the file below
    // but not filled here, so they keep default values.
    const auto post = [&postings](const DemoPosting& p, int postedYear) {
        postings.push_back({{"DATA", date(postedYear, p.month, 15)},
                            {"BSDEB", std::string(p.debit)},
                            {"BSKRE", std::string(p.credit)},
                            {"SUMME", amount(p.sum)},
                            {"AUTO", std::string(p.source)},
                            {"OP", db::Decimal(p.op)},
                            {"VIDO", db::Decimal(p.vido)},
                            {"WHAT", std::string(p.what)}});
    };
    for (const DemoPosting& p : kPostings) post(p, year);
    // Goes into the same file one year earlier. If an import counted it, the food used would come
    // to 52000 instead of 50500.
    post(kLastYearsPosting, year - 1);
    appendRows(imports::configuredPath(vuzIni, "VORLEN_PATH_TO_BALANS"),
               {{"DATA", dbf::FieldType::Date},
                {"BSDEB", dbf::FieldType::Character, 3},
                {"SSDEB", dbf::FieldType::Character, 2},
                {"BSKRE", dbf::FieldType::Character, 3},
                {"SSKRE", dbf::FieldType::Character, 2},
                {"SUMME", dbf::FieldType::Numeric, 16, 2},
                {"AUTO", dbf::FieldType::Character, 1},
                {"OP", dbf::FieldType::Numeric, 3},
                {"VIDO", dbf::FieldType::Numeric, 4},
                {"WHAT", dbf::FieldType::Character, 60}},
               postings);

    // The codes must equal the vido values in kPostings: list 1 then finds 45000 + 3500 = 48500,
    // list 2 finds 16000 and list 10 finds 15000.
    storeDemoLists(vuzIni, kForm5ListSection, lists(kForm5Lists, {{1, "11"}, {2, "12"}, {10, "31"}}));
    // The number of lists follows the captions, which must be at least nine for list 9 to exist.
    // List 1 covers 48000 + 10800 + 2700 = 61500 received, list 9 covers 50500 + 12000 + 2000 =
    // 64500 used.
    storeDemoLists(vuzIni, form6Lists().section,
                   lists(static_cast<int>(form6Lists().captions.size()), {{1, "21"}, {9, "41"}}));
}

}  // namespace pelt::reports::annual

/*
 * Proposes the boxes of the filling page and later carries them, with sums from the accounting
 * postings, into the stored declaration. proposeFilling fills the page; takeFromVorlen checks its
 * period, saves the settings, reads the postings and then writes head and lines in one
 * transaction. In between, readTurnovers reduces the postings to sums keyed by operation and
 * category, and the table in importedCells says which sums go to which cell. A missing or
 * unreadable balans is reported as a message, and the head is still written.
 */
#include "reports/tax/nds_filling.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "framework/imports/outside_table.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/fs/file_access.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "reports/tax/nds_text.h"
#include "reports/tax/vat_declaration.h"

namespace pelt::reports::tax {
namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

// A box the page does not hold reads as empty, the same as one left blank.
std::string box(const FillingPage& page, std::string_view field) {
    const auto found = page.boxes.find(field);
    return found == page.boxes.end() ? std::string() : found->second;
}

// One target cell: the 1-based position of the line within the declaration, its column, and the
// sum that goes there. The position counts the rows as declarationLines returns them and is not a
// stored line code.
struct Cell {
    int position;
    const char* column;
    std::function<db::Decimal(const Turnovers&)> value;
};

// Some sums go to several lines: the purchase base of categories 0, 7 and 8 fills positions 20 and
// 23, and that of category 10 fills 21, 24 and 28. A change to one such sum has to be made in each
// of its entries.
const std::vector<Cell>& importedCells() {
    static const std::vector<Cell> kCells = {
        {1, "col1",
         [](const Turnovers& t) {
             return t.base(40, {0, 7});
         }},
        {1, "col2",
         [](const Turnovers& t) {
             return t.vat(40, {0, 7});
         }},
        {3, "col1", [](const Turnovers& t) { return t.base(40, {9}); }},
        {4, "col1", [](const Turnovers& t) { return t.base(40, {8}); }},
        {6, "col1", [](const Turnovers& t) { return t.base(40, {10}); }},
        {20, "col1",
         [](const Turnovers& t) {
             return t.base(20, {0, 7, 8});
         }},
        {20, "col2",
         [](const Turnovers& t) {
             return t.vat(20, {0, 7, 8});
         }},
        {21, "col1", [](const Turnovers& t) { return t.base(20, {10}); }},
        {23, "col1",
         [](const Turnovers& t) {
             return t.base(20, {0, 7, 8});
         }},
        {24, "col1", [](const Turnovers& t) { return t.base(20, {10}); }},
        {28, "col1", [](const Turnovers& t) { return t.base(20, {10}); }},
    };
    return kCells;
}

// The balans file named in vuz.ini, or the message that says why there is none to read.
std::variant<std::filesystem::path, std::string> balansFile(const std::filesystem::path& vuzIni) {
    const auto configured = text::ReadFileIni(vuzIni, "VORLEN_PATH", "VORLEN_PATH_TO_BALANS");
    if (!configured) return std::string(kNoBalansKey);
    std::string path = trimmed(*configured);
    // Backslashes of a Windows path become slashes, so the path also resolves where a backslash is
    // an ordinary character.
    std::replace(path.begin(), path.end(), '\\', '/');
    std::error_code ec;
    // The error code overload makes a failed lookup count as a missing file instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return "Не верно настроены пути к базе Ворлен-бухгалтерии\nне найден файл: " + path;
    if (fs::CheckAccessToFile(path, fs::kAccessFile) != 0) return "Нет доступа к файлу: " + path;
    return std::filesystem::path(path);
}

}  // namespace

// The order of the entries is a contract: proposeFilling reads the values by index and
// takeFromVorlen stores them in the same order, so a new entry must be added in all three places.
const framework::params::IniSectionDecl& ndsReportSettings() {
    static const framework::params::IniSectionDecl kDecl{
        "NDS_REPORT",
        {{.key = "SPILNA_DIJALNIST", .caption = ""},
         {.key = "DATA_DOGOVORA", .caption = ""},
         {.key = "NOMER_DOGOVORA", .caption = ""},
         {.key = "FAX", .caption = ""},
         {.key = "E_MAIL", .caption = ""},
         {.key = "PEDIOD_ZVITA", .caption = "", .fallback = "0"}}};
    return kDecl;
}

bool proposeFilling(FillingPage& page, const text::Date& date, const std::optional<OrgCard>& card,
                    const std::filesystem::path& vuzIni) {
    page.boxes["h3"] = date.isEmpty() ? std::string() : std::to_string(date.year);
    page.boxes["h5"] = date.isEmpty() ? std::string() : std::to_string(date.month);
    // Integer division maps months to quarters: May gives (5 - 1) / 3 + 1 = 2. With an empty date
    // the quarter stays as it was.
    if (!date.isEmpty()) page.quarter = (date.month - 1) / 3 + 1;
    if (card) {
        const std::string& code = card->at("codtown");
        // The length of the code, counted in characters and not bytes, picks its box: up to 8 go
        // to h10, 9 to h15, 10 to h11. The other two boxes are blanked, and a code longer than 10
        // leaves all three blank.
        const std::size_t length = characters(code).size();
        page.boxes["h9"] = card->at("napos");
        page.boxes["h10"] = length <= 8 ? code : std::string();
        page.boxes["h11"] = length == 10 ? code : std::string();
        page.boxes["h15"] = length == 9 ? code : std::string();
        for (auto [field, from] : {std::pair{"h16", "identif"},
                                   {"h17", "codnalog"},
                                   {"h18", "adres"},
                                   {"h19", "codpred"},
                                   {"h20", "telef"},
                                   {"h23", "gorpredp"}})
            page.boxes[field] = card->at(from);
    }
    std::error_code ec;
    // The period and card boxes are already filled at this point, so a false result still leaves
    // them on the page.
    if (!std::filesystem::exists(vuzIni, ec)) return false;
    const auto values = framework::params::loadIniSection(ndsReportSettings(), vuzIni);
    const char* const kFields[] = {"h12", "h13", "h14", "h21", "h22"};
    for (std::size_t i = 0; i < 5; ++i) page.boxes[kFields[i]] = values[i];
    // Only "0" means monthly; any other stored text selects the quarter.
    page.monthly = values[5] == "0";
    return true;
}

// Categories without postings have no key and add nothing, so an empty period gives zero. Sales of
// categories 0 and 7 are the sum of keys 4000 and 4007.
db::Decimal Turnovers::base(int op, std::initializer_list<int> razgraf) const {
    db::Decimal total;
    for (int r : razgraf)
        if (const auto found = sums.find(op * 100 + r); found != sums.end()) total += found->second.first;
    return total;
}

db::Decimal Turnovers::vat(int op, std::initializer_list<int> razgraf) const {
    db::Decimal total;
    for (int r : razgraf)
        if (const auto found = sums.find(op * 100 + r); found != sums.end()) total += found->second.second;
    return total;
}

// The match is on bytes, in fully upper or fully lower case; a mixed spelling such as "Пдв" is not
// found, and its amount counts as base.
bool isVatPosting(std::string_view what) {
    for (std::string_view mark : {"НДС", "ндс", "ПДВ", "пдв"})
        if (what.find(mark) != std::string_view::npos) return true;
    return false;
}

// Columns are resolved by name once, before the loop. A row counts when its date is readable and
// within the period, its document number is not zero, and its operation and category are among
// those listed below.
Turnovers readTurnovers(const std::filesystem::path& balans, const text::Date& from, const text::Date& to) {
    const framework::imports::DbfColumns columns = framework::imports::readColumns(balans);
    const std::size_t datanch = columns.at("datanch"), nch = columns.at("nch"), op = columns.at("op"),
                      razgraf = columns.at("razgraf"), what = columns.at("what"), summe = columns.at("summe");
    const auto first = framework::imports::ymd(from), last = framework::imports::ymd(to);
    Turnovers t;
    for (const dbf::Row& row : columns.table().rows) {
        const auto day = columns.date(row, datanch);
        if (!day || *day < first || *day > last || columns.amount(row, nch).isZero()) continue;
        const std::int64_t o = columns.whole(row, op), r = columns.whole(row, razgraf);
        if ((o != 40 && o != 20) || (r != 0 && r != 7 && r != 8 && r != 9 && r != 10)) continue;
        // The category has at most two digits, so keys of different operations cannot collide: 20
        // with 10 gives 2010, 40 with 0 gives 4000. The description decides which half of the pair
        // grows.
        auto& sum = t.sums[int(o * 100 + r)];
        (isVatPosting(columns.text(row, what)) ? sum.second : sum.first) += columns.amount(row, summe);
    }
    return t;
}

// Quarter 2 runs from month 3 * 2 - 2 = 4 to month 3 * 2 = 6, ending on that month's last day. The
// quarter must be 1 to 4, and the month matters only for a monthly period.
std::pair<text::Date, text::Date> fillingPeriod(int year, int month, int quarter, bool monthly) {
    const int firstMonth = monthly ? month : 3 * quarter - 2, lastMonth = monthly ? month : 3 * quarter;
    return {{year, firstMonth, 1}, {year, lastMonth, text::daysInMonth(year, lastMonth)}};
}

// The steps run from refusable to final: both period checks come before any write, and the file is
// read before the transaction opens. The record `head` must exist, as the result of the lookup is
// used directly.
TakeResult takeFromVorlen(const FillingPage& page, db::Table& heads, db::Table& lines, std::int64_t head,
                          const std::filesystem::path& vuzIni, int currentYear) {
    TakeResult result;
    // An empty or non-numeric box reads as 0 and is refused by the range checks. The month is
    // checked for a quarterly report too.
    const std::int64_t year = boxNumber(box(page, "h3")), month = boxNumber(box(page, "h5"));
    if (year < currentYear - 100 || year > currentYear + 100) return {.refusal = kBadYear, .messages = {}};
    if (month < 1 || month > 12) return {.refusal = kBadMonth, .messages = {}};
    const int quarter = std::clamp(page.quarter, 1, 4);

    const std::vector<std::string> settings = {trimmed(box(page, "h12")), box(page, "h13"),
                                               trimmed(box(page, "h14")), trimmed(box(page, "h21")),
                                               trimmed(box(page, "h22")), page.monthly ? "0" : "1"};
    // The settings live in the ini file, outside the transaction; failing to save them adds a
    // message and does not stop the import.
    if (!framework::params::storeIniSection(ndsReportSettings(), settings, vuzIni))
        result.messages.emplace_back(framework::params::kIniWriteFailed);

    std::optional<Turnovers> turnovers;
    const auto file = balansFile(vuzIni);
    if (const auto* message = std::get_if<std::string>(&file)) {
        result.messages.push_back(*message);
    } else {
        const auto [from, to] = fillingPeriod(int(year), int(month), quarter, page.monthly);
        // A read that fails halfway leaves `turnovers` empty, so partial sums never reach the
        // lines.
        try {
            turnovers = readTurnovers(std::get<std::filesystem::path>(file), from, to);
        } catch (const std::exception& e) {
            result.messages.push_back(std::string("Не вдалося прочитати ") +
                                      std::get<std::filesystem::path>(file).string() + ": " + e.what());
        }
    }

    db::Record h = *heads.get(head);
    h["h1"] = page.reporting;
    h["h2"] = !page.reporting;
    for (int f = 9; f <= 23; ++f) {
        const std::string name = "h" + std::to_string(f);
        if (trimmed(box(page, name)).empty()) continue;  // an empty box keeps what is stored
        if (f == 19)
            h[name] = db::Decimal(boxNumber(box(page, name)));
        else
            h[name] = box(page, name);
    }
    const std::string yearText = trimmed(box(page, "h3")), monthText = trimmed(box(page, "h5")),
                      quarterText = std::to_string(quarter);
    // Clearing all six period fields first removes what an earlier choice left. A reporting
    // declaration for March 2024 then gets h3 "2024" and h5 "3"; a new one for quarter 1 of that
    // year gets h6 "2024" and h7 "1".
    for (const char* f : {"h3", "h4", "h5", "h6", "h7", "h8"}) h[f] = "";
    h[page.reporting ? "h3" : "h6"] = yearText;
    if (page.monthly)
        h[page.reporting ? "h5" : "h8"] = monthText;
    else
        h[page.reporting ? "h4" : "h7"] = quarterText;

    db::Transaction transaction(heads.container());
    heads.update(h);
    if (turnovers) {
        std::vector<db::Record> rows = declarationLines(lines, h["pkey"].text());
        // Two cells may share a line, as col1 and col2 of position 1 do, so the edits are gathered
        // first and each touched line is updated once.
        std::vector<bool> changed(rows.size());
        for (const Cell& c : importedCells()) {
            // A declaration with fewer lines than the table expects skips the cells beyond its
            // end.
            if (std::size_t(c.position) > rows.size()) continue;
            rows[std::size_t(c.position) - 1][c.column] = wholeText(c.value(*turnovers));
            changed[std::size_t(c.position) - 1] = true;
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (changed[i]) lines.update(rows[i]);
        result.imported = true;
    }
    transaction.commit();
    return result;
}

}  // namespace pelt::reports::tax

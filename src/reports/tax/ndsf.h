#pragma once
// The personal-income-tax declarations of a report database: a head in ndsf_main and its rows in
// ndsf_add, copied from the row book ndsf_spr at creation; the header taken from the organisation, the
// total of row 07, deletion and the print data set.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::tax {

db::TableDecl ndsfMainTable();
db::TableDecl ndsfAddTable();
void addNdsfTables(schema::ReportSchema& schema);

// The tables a declaration works on, open in one report database.
struct IncomeTaxTables {
    db::Table& heads;  // ndsf_main
    db::Table& rows;   // ndsf_add
    db::Table& book;   // ndsf_spr
};

// The organisation's data the header and the exports take, from the installation's system database.
struct IncomeTaxOrg {
    std::string rName, edrpou, boss, buh;  // the settings globals R_NAME, EDRPOU, BOSS, BUH
    struct Card {
        std::string adres, telef, codpred, mkod;
    };
    std::optional<Card> card;  // none: the organisation has no card
    // Settings rows as stored, trimmed; empty when there is none.
    std::string kodDpi, dpi, kodObl, bossIdkod, buhIdkod;
};
// Reads the card and the settings rows of `org` from the system database; a database that cannot be
// read gives no card and empty settings.
IncomeTaxOrg readIncomeTaxOrg(const std::filesystem::path& systemDatabase, std::string_view org,
                              IncomeTaxOrg globals);

inline constexpr std::string_view kNoStartDate = "Заповніть обов'язкові поля!";

// Inserts a declaration from `from` to `to` of group `group` with one row per unmarked row-book row, in
// the book's stored order, and takes its header, in one transaction; gives the head's record number.
std::int64_t createIncomeTax(const IncomeTaxTables& tables, const text::Date& from, const text::Date& to,
                             int group, const IncomeTaxOrg& org);
// Marks the head of that key and its rows, in one transaction.
void deleteIncomeTax(const IncomeTaxTables& tables, std::string_view key);

// Ticks "Звітна" alone and "Юридична особа", puts in the name, the period of `dates`, the address and
// telephone of the card (empty without one) and the tax office (kept when its setting is empty).
void takeHeader(db::Table& heads, std::int64_t recno, const IncomeTaxOrg& org);

// The kind marks after a click: l1 to l6 exclusive (all may be clear), l7 and l8 each other's opposite.
std::vector<std::pair<std::string, bool>> markClick(std::string_view field, bool checked);

// The declaration's rows in stored order.
std::vector<db::Record> incomeTaxRows(const db::Table& rows, std::string_view key);
// A row code without surrounding blanks.
std::string rowCode(const db::Record& row);

// Row 07 := rows 03 + rows 05 - rows 06, written to every row 07 of the declaration in one step.
void totalRow07(db::Table& rows, std::string_view key);

// The list line of a declaration: "01/01/2011 - 31/12/2011 група 3".
std::string incomeTaxListLine(const db::Record& head);

inline constexpr std::string_view kSectionTitles[] = {
    "Показники",
    "Показники розрахунків податкових зобов'зань у зв'зку з виправленням самостійно виявлених помилок",
    "Інші показники"};

// The row book ndsf_spr: a row appended with its trimmed code and name, its section and an empty value.
// No section (0), a blank name or a blank code, checked in that order, gives its message and adds nothing.
inline constexpr std::string_view kBookNoSection = "Для добавления записи необходимо выбрать роздел (1 .. 3)";
inline constexpr std::string_view kBookNoName = "Для добавления записи необходимо ввести наименование строки";
inline constexpr std::string_view kBookNoCode = "Для добавления записи необходимо ввести номер строки";
std::variant<std::int64_t, std::string> addIncomeTaxBookRow(db::Table& book, std::string_view code,
                                                            int section, std::string_view name);

// The print: table lcRep (one record per row: the head's fields, nstr, vval, cname, summe, gr_kod,
// gr_name; h27 and h28 padded with zeros to seven characters), table val with _BOSS_IDKOD and
// _BUH_IDKOD, and table hdr, the head's fields alone as lcRep gives them.
std::vector<print::PrintTable> incomeTaxPrint(const IncomeTaxTables& tables, const db::Record& head,
                                              const IncomeTaxOrg& org);

}  // namespace pelt::reports::tax

#pragma once
// The sick-leave benefit applications of a report database: a head in bol_main, part 1 in bol_add1
// (copied from the row book bol_spr at creation, with its total rows) and part 2 in bol_add2 (one row per
// person and sick-leave period); the header taken from the organisation, and deletion.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::schema {
class ReportSchema;
}

namespace pelt::reports::tax {

db::TableDecl bolMainTable();
db::TableDecl bolAdd1Table();
db::TableDecl bolAdd2Table();
void addBolTables(schema::ReportSchema& schema);

// The tables an application works on, open in one report database.
struct BenefitTables {
    db::Table& heads;  // bol_main
    db::Table& part1;  // bol_add1
    db::Table& part2;  // bol_add2
    db::Table& book;   // bol_spr
};

inline constexpr std::string_view kBenefitNoDate = "Введите пожалуйста дату!";
inline constexpr std::string_view kReservedNumber = "9999";
inline constexpr std::string_view kReservedRefused =
    "Видалити строку Разом неможливо! Будь ласка оберіть іншу строку!";

// The causes of incapacity offered for n3: shown text and stored code, in the order offered.
inline constexpr std::pair<std::string_view, int> kIncapacityCauses[] = {
    {"1 - захворювання загальне", 1},
    {"3 - наслідок аварії на ЧАЕС", 3},
    {"5 - невиробничі травми", 5},
    {"6 - контакт з хворими на інф. захвор. та бактеріоносійство", 6},
    {"7 - санаторно-курортне лікування", 7},
    {"8 - вагітність та пологи", 8},
    {"9 - ортопедичне лікування", 9},
    {"10 - догляд", 10},
    {"", 0}};

// Inserts an application from `from` to `to` (either may be empty) with one part-1 row per unmarked
// row-book row, in the book's order, in one transaction; gives the head's record number.
std::int64_t createBenefit(const BenefitTables& tables, const text::Date& from, const text::Date& to);
// Marks the head of that key and its rows of both parts, in one transaction.
void deleteBenefit(const BenefitTables& tables, std::string_view key);

// The application's rows of a part in stored order.
std::vector<db::Record> benefitRows(const db::Table& part, std::string_view key);

// Every part-1 row without a number: days -1 (the cross) and the sum of the numbered rows' sums, a cross
// (-1) adding nothing; written in one step.
void totalPart1(db::Table& part1, std::string_view key);
// Part 2 keeps no total row: the rows numbered 9999 are marked deleted.
void dropReservedRows(db::Table& part2, std::string_view key);
// A new part-2 row of the application, everything else empty.
std::int64_t addPart2Row(db::Table& part2, std::string_view key);
// Marks the part-2 row deleted; the refusal for a row numbered 9999, which stays.
std::optional<std::string> deletePart2Row(db::Table& part2, std::int64_t recno);

// The organisation's data the header takes.
struct BenefitOrg {
    std::string rName, address, edrpou, mfo;  // R_NAME, gadres, EDRPOU, gmfo
    std::string telef, rs, bank;              // of its org row, as stored; empty without one
    std::string nomerFss, nomerFss11;         // settings NOMER_FSS and NOMER_FSS_11
};
// The globals given, with the telephone, account and bank of the organisation's org row (the account
// padded to its width) and its settings NOMER_FSS and NOMER_FSS_11, from the system database.
BenefitOrg benefitOrgIn(const std::filesystem::path& systemDatabase, std::string_view org,
                        BenefitOrg globals);
// "Узяти Шапку з Реєстрів": c1 to c8.
void takeBenefitHeader(db::Table& heads, std::int64_t recno, const BenefitOrg& org);

// The row book bol_spr: a row appended with its trimmed code (which may be empty) and name; a blank name
// gives its message and adds nothing.
inline constexpr std::string_view kBenefitBookNoName =
    "Для добавления записи необходимо ввести наименование строки";
std::variant<std::int64_t, std::string> addBenefitBookRow(db::Table& book, std::string_view code, int section,
                                                          std::string_view name);

// The list line: "15/03/2011 - 10/04/2011".
std::string benefitListLine(const db::Record& head);

}  // namespace pelt::reports::tax

#pragma once
// The VAT declarations of a report database: a head in nds_main and one line in nds_add for each row
// of the row book nds_spr, made at creation; the totals by fixed line positions; the print values.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

// The tables a declaration works on, open in one report database.
struct DeclarationTables {
    db::Table& heads;  // nds_main
    db::Table& lines;  // nds_add
    db::Table& book;   // nds_spr
};

// The first `count` lines of a row-book name: its text split at line breaks, each part wrapped between
// words into lines of at most `width` characters; missing lines are empty.
std::vector<std::string> nameLines(std::string_view name, std::size_t count = 3, std::size_t width = 50);
// A line's label: the trimmed code, a blank and the first three name lines, trimmed, joined by blanks.
std::string lineLabel(std::string_view code, std::string_view name);

// Inserts a declaration dated `date` (empty: undated) with one line per unmarked row-book row, in
// the book's stored order, in one transaction; gives the head's record number.
std::int64_t createDeclaration(const DeclarationTables& tables, const text::Date& date);
// Marks the head of that key and its lines, in one transaction.
void deleteDeclaration(const DeclarationTables& tables, std::string_view key);

// The declaration's lines in stored order: position k is element k-1.
std::vector<db::Record> declarationLines(const db::Table& lines, std::string_view key);

// An amount cell as the totals and the print read it: leading blanks skipped, an optional sign, digits,
// "." or "," as the decimal point, reading stops at any other character; nothing read is 0.
db::Decimal cellAmount(std::string_view cell);
// A result as the totals write it: rounded to a whole number, halves away from zero, without blanks.
std::string wholeText(const db::Decimal& amount);

// The fourteen totalling steps on the declaration's lines, each written before the next reads, in one
// transaction. Gives the numbers of the steps skipped because they name a position beyond the last line.
std::vector<int> totalDeclaration(db::Table& lines, std::string_view key);
// The message listing the skipped steps; empty when none was.
std::string skippedStepsMessage(const std::vector<int>& steps);

// A cell as the print shows it: "X" for a Latin or Cyrillic x, else the amount rounded to whole units;
// "--" for 0.
std::string printCell(std::string_view cell);
// The print values h1 to h80 of a head.
std::map<std::string, std::string> headerValues(const db::Record& head);
// The print of a declaration: table "hdr" with h1 to h80, table "rep" with rozdil, f1 (code), f2 (name),
// f3 and f4 of every line whose row-book row is there and unmarked, by section and code.
std::vector<print::PrintTable> declarationPrint(const DeclarationTables& tables, const db::Record& head);

}  // namespace pelt::reports::tax

#pragma once
// The pension-fund report's heads and annex: the chooser's list by date, creating a head, deleting one
// with its annex rows, the annex rows of a head, and the annex print's data and layout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::pension {

struct HeadLine {
    std::string key;
    std::string date;  // dd/mm/yyyy
};

// The unmarked heads, newest date first.
std::vector<HeadLine> headList(const db::Table& heads);
// A head of the date with every amount 0; gives its key.
std::string createHead(db::Table& heads, text::Date date);
std::optional<std::int64_t> findHead(const db::Table& heads, std::string_view key);
// Marks the head of the key and every annex row of it, in one transaction.
void deleteHead(db::Table& heads, db::Table& annex, std::string_view key);

// The head's unmarked annex rows in nstr order.
std::vector<db::Record> annexRows(const db::Table& annex, std::string_view key);
// "Додати одну": an empty annex row of the head; gives its record number.
std::int64_t addAnnexRow(db::Table& annex, std::string_view key);
// Marks every annex row of the head, in one transaction; gives how many.
std::int64_t deleteAnnex(db::Table& annex, std::string_view key);

// The layout of a head's date: "dod23a2007" from 1 January 2007, "dod23a" before.
std::string annexLayout(text::Date date);
// tmp: the head's fields joined with each of its unmarked annex rows by nstr, one row with empty annex
// fields when it has none; MyMonth ("Січень" ...) and MyYear in every row. Beside it the table `head`,
// its first row alone, from which the layouts print part I once.
std::vector<print::PrintTable> annexPrint(const db::Table& heads, const db::Table& annex, std::int64_t head);

}  // namespace pelt::reports::payroll::pension

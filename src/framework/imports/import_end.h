#pragma once
// The words an import ends with, so that the user learns what it filled or that it found nothing.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::imports {

inline constexpr std::string_view kImportEndTitle = "Импорт";

// The cells of `after` whose value differs from that of the same record (by record number) in `before`;
// a record that `before` lacks counts its cells that hold a value. Blank values (none, zero, blank text or
// a text of a zero amount, false) count as the same.
std::size_t changedCells(const std::vector<db::Record>& before, const std::vector<db::Record>& after);

// The record `recno` of `table` as stored, alone in the list; empty when there is none.
std::vector<db::Record> storedRecord(const db::Table& table, std::int64_t recno);

// "Імпорт завершено: заповнено клітинок: N." or, for none, that nothing new was found for the report's
// period and the report is as it was.
std::string importEndMessage(std::size_t changed);

}  // namespace pelt::framework::imports

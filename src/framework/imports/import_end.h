#pragma once
// The words an import ends with, so that the user learns what it filled or that it found nothing.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::imports {

inline constexpr std::string_view kImportEndTitle = "Импорт";

// The cells of `after` whose value differs from that of the same record (by record number) in `before`;
// a record that `before` lacks is compared with the first record of `before` that `after` lacks (a row the
// import wrote in place of one it removed), and with none left, counts its cells that hold a value. Blank
// values (none, zero, blank text or a text of a zero amount, false) count as the same; the fields
// `unseen` (keys and links the user is never shown) are not counted.
std::size_t changedCells(const std::vector<db::Record>& before, const std::vector<db::Record>& after,
                         std::initializer_list<std::string_view> unseen = {});

// The record `recno` of `table` as stored, alone in the list; empty when there is none.
std::vector<db::Record> storedRecord(const db::Table& table, std::int64_t recno);

// "Імпорт завершено: заповнено клітинок: N." or, for none, that nothing new was found for the report's
// period and the report is as it was.
std::string importEndMessage(std::size_t changed);

}  // namespace pelt::framework::imports

#pragma once
// Stored field bytes to values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/dbf/byte_decoder.h"
#include "platform/dbf/field.h"
#include "platform/dbf/value.h"
#include "platform/dbf/written_number.h"

namespace pelt::dbf {

class MemoReader;

// How one field of a record is read, worked out once for a table.
struct FieldPlan {
    enum class Kind : std::uint8_t { Number, Date, Logical, Integer, Double, Currency, DateTime, Memo, Text };

    FieldPlan() = default;
    // A letter of no known type reads as text.
    FieldPlan(const Field& field, std::size_t offset);

    std::string_view bytes(const char* record) const { return {record + offset, width}; }

    Kind kind = Kind::Text;
    bool binary = false;  // a memo of bytes
    int scale = 0;        // of a number: its decimals, at most six
    std::size_t offset = 0;
    std::size_t width = 0;
    WrittenNumber written;
};

// What the values of a table's records are decoded with.
struct RecordDecoding {
    const ByteDecoder* text = nullptr;
    const ByteDecoder* memoText = nullptr;
    MemoReader* memo = nullptr;  // none: memo values are empty
};

// Decodes a field of `record` into `out` (reusing its text buffer); throws ValueError. The 16 bytes before
// the record can be read. Text loses trailing blanks and everything from a zero byte on.
void decodeValue(const FieldPlan& plan, const char* record, const RecordDecoding& with, Value& out);

// Decodes every field of `record` into `values`, one for each plan; throws ValueError, with `at` the
// position of the field that cannot be read.
void decodeRecord(std::span<const FieldPlan> plans, const char* record, const RecordDecoding& with,
                  std::vector<Value>& values, std::size_t& at);

// The length of a character field's text at `p`: up to its first zero byte, without the spaces that end
// it. The 16 bytes before the field can be read.
std::size_t textLength(const char* p, std::size_t width);

// The number of a numeric (N or F) field, as decodeValue gives it; nullopt when the field is blank.
std::optional<db::Decimal> decodeNumber(const FieldPlan& plan, const char* record, const ByteDecoder& text);

// The memo block number a memo field holds: 4 bytes binary or 10 digits; 0 for no memo.
std::uint32_t decodeMemoBlock(std::string_view bytes);

}  // namespace pelt::dbf

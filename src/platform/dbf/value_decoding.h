#pragma once
// Stored field bytes to values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/dbf/byte_decoder.h"
#include "platform/dbf/field.h"
#include "platform/dbf/value.h"

namespace pelt::dbf {

// Decodes a field of any type but M into `out` (reusing its text buffer); throws ValueError.
// Text loses trailing blanks and everything from a zero byte on; a letter of no known type reads as text.
// `readableBefore` bytes before the field's can be read too (a number is then loaded in one read).
void decodeValue(const Field& field, std::string_view bytes, const ByteDecoder& text, Value& out,
                 std::size_t readableBefore = 0);

// The number of a numeric (N or F) field, as decodeValue gives it; nullopt when the field is blank.
std::optional<db::Decimal> decodeNumber(const Field& field, std::string_view bytes, const ByteDecoder& text,
                                        std::size_t readableBefore = 0);

// The memo block number a memo field holds: 4 bytes binary or 10 digits; 0 for no memo.
std::uint32_t decodeMemoBlock(std::string_view bytes);

}  // namespace pelt::dbf

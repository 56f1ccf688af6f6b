#pragma once
// Values to stored field bytes.
#include <cstdint>

#include "platform/dbf/field.h"
#include "platform/dbf/value.h"
#include "platform/text/codepage.h"

namespace pelt::dbf {

// Writes `value` into the field's width bytes at `dest`; throws ValueError when it does not fit the
// field or its type. Text is encoded to `page`; N and F are rounded half away from zero to their decimals.
// M fields take their block number through encodeMemoBlock.
void encodeValue(const Field& field, const Value& value, text::CodePage page, char* dest);

// A memo block number in a memo field of width 4 (binary) or 10 (digits); 0 writes an empty memo.
void encodeMemoBlock(std::uint32_t block, int width, char* dest);

// The text of a C or M value in the page (a binary memo: its bytes as they are); throws ValueError.
std::string encodedText(const Field& field, const Value& value, text::CodePage page);

}  // namespace pelt::dbf

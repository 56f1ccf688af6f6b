#pragma once
// Field descriptors of a free table and the properties of each type letter.
#include <string>

namespace pelt::dbf {

// A descriptor read from a file may carry another letter; such a field reads as raw text.
enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Date = 'D',
    Logical = 'L',
    Memo = 'M',
    Integer = 'I',   // int32
    Double = 'B',    // IEEE double
    DateTime = 'T',  // julian day + milliseconds since midnight
    Currency = 'Y',  // int64 ten-thousandths
};

struct Field {
    std::string name;
    FieldType type = FieldType::Character;
    int width = 0;        // ignored on write for the types of fixed width
    int decimals = 0;     // N and F only
    bool binary = false;  // memo of bytes, never converted by the code page

    bool operator==(const Field&) const = default;
};

struct TypeInfo {
    FieldType type;
    int fixedWidth;          // 0: given by the field (C, N, F) or by the memo file kind (M)
    int maxWidth;            // of a field whose width is given
    bool needsVisualFoxPro;  // only Visual FoxPro tables hold it
};

// nullptr for a letter that is none of the types above.
const TypeInfo* typeInfo(FieldType type);

inline char letter(FieldType type) { return static_cast<char>(type); }

}  // namespace pelt::dbf

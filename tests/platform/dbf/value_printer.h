#pragma once
// Readable gtest output for field values.
#include <ostream>

#include "platform/db/decimal.h"
#include "platform/dbf/value.h"

namespace pelt::db {

inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString(); }

}  // namespace pelt::db

namespace pelt::dbf {

inline void PrintTo(const DateTime& t, std::ostream* os) {
    *os << static_cast<int>(t.date.year()) << '-' << static_cast<unsigned>(t.date.month()) << '-'
        << static_cast<unsigned>(t.date.day()) << " +" << t.time.count() << "ms";
}

}  // namespace pelt::dbf

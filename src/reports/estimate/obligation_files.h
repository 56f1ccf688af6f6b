#pragma once
// The accounting product's register of legal obligations and its outside organisations, as the product
// keeps them (free tables marked with code page 1251): what the book of obligations reads, and the
// writer that makes them for the tests and the demo installation.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::estimate {

// One of the four parts of an obligation: KEKV (0: unused), amount and text.
struct ObligationPart {
    std::int64_t kekv = 0;
    db::Decimal amount;
    std::string text;
};

struct ObligationRecord {
    std::int64_t kpk = 0;
    text::Date data;
    std::int64_t nreg = 0;
    std::string kpos;
    std::array<ObligationPart, 4> parts{};
};

struct Partner {
    std::string kpos, napos;
};

void writeObligationTables(const std::filesystem::path& zobov, const std::filesystem::path& pos,
                           const std::vector<ObligationRecord>& obligations,
                           const std::vector<Partner>& partners);

}  // namespace pelt::reports::estimate

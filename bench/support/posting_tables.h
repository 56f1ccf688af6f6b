#pragma once
// The accounting product's tables in a fresh temporary folder: a postings table of a given size and
// the chart of accounts. Most postings fall to one KPK in the first quarter of 2010, between the bank
// accounts 363/ 2 and 363/20 and the expense account 801, spread over a few dozen economic codes.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

namespace pelt::bench {

class PostingTables {
public:
    static constexpr std::int64_t kKpk = 1011010;

    explicit PostingTables(std::int64_t postings);

    std::filesystem::path postings() const { return dir_ / "balans.dbf"; }
    std::filesystem::path chart() const { return dir_ / "ssb.dbf"; }
    // The economic codes the postings use.
    static std::vector<std::int64_t> codes();

private:
    test::TempDir dir_;
};

}  // namespace pelt::bench

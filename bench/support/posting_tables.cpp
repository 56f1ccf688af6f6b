/*
 * Writes a postings table whose rows follow from the row number alone, so equal sizes give equal
 * rows, and then a small chart of the accounts they use. Separate remainders of the number choose
 * the accounts, the KPK, the date, the code and the amount.
 */
#include "bench/support/posting_tables.h"

#include <fmt/format.h>

#include <array>

#include "reports/treasury/imports/outside_tables.h"

namespace pelt::bench {
namespace {

using reports::treasury::imports::Posting;
using namespace reports::treasury::imports::outside;

constexpr int kCodes = 40;

// A blank second part is two spaces, the width of the chart's ss column.
struct Sides {
    const char* bsdeb;
    const char* ssdeb;
    const char* bskre;
    const char* sskre;
};

// Money in, money out to expenses, expenses written off, and between the two bank accounts.
constexpr std::array<Sides, 4> kSides = {{
    {"363", " 2", "801", "  "},
    {"801", "  ", "363", " 2"},
    {"801", "  ", "675", "  "},
    {"363", "20", "363", " 2"},
}};

}  // namespace

// 2000 to 2390 in steps of 10.
std::vector<std::int64_t> PostingTables::codes() {
    std::vector<std::int64_t> out;
    for (int i = 0; i < kCodes; ++i) out.push_back(2000 + 10 * i);
    return out;
}

PostingTables::PostingTables(std::int64_t postings) {
    // The parameter hides the method of the same name, hence `this->`.
    reports::treasury::imports::PostingWriter writer(this->postings());
    const auto codeList = codes();
    for (std::int64_t i = 0; i < postings; ++i) {
        const Sides& sides = kSides[static_cast<std::size_t>(i % 4)];
        // One in ten is another KPK, one in eight dated outside the window.
        const std::int64_t kpk = i % 10 == 9 ? kKpk + 10 : kKpk;
        // Posting 7 falls in month 11 (4 + 7), posting 8 in month 3 (1 + 2).
        const int month = i % 8 == 7 ? 4 + static_cast<int>(i % 9) : 1 + static_cast<int>(i % 3);
        // Days stop at 28, so the date exists in each month; posting 5 has the amount 6.05.
        writer.append(
            Posting{.kfk = std::to_string(kpk),
                    .spz = std::to_string(codeList[static_cast<std::size_t>(i % kCodes)]),
                    .data = day(2010, static_cast<unsigned>(month), 1 + static_cast<unsigned>(i % 28)),
                    .bsdeb = sides.bsdeb,
                    .ssdeb = sides.ssdeb,
                    .bskre = sides.bskre,
                    .sskre = sides.sskre,
                    .summe = fmt::format("{}.{:02}", 1 + i % 99'991, i % 100),
                    .kateg1 = i % 50 == 49 ? "-1" : "0"});
    }
    writer.finish();
    reports::treasury::imports::writeOutsideTable(
        chart(), {C("bs", 3), C("ss", 2), N("bank", 1)},
        {{"363", " 2", num("1")}, {"363", "20", num("1")}, {"801", "", num("0")}, {"675", "", num("0")}});
}

}  // namespace pelt::bench

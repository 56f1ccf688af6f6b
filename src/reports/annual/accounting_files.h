#pragma once
// The accounting product's balances and postings as the annual imports read them, rows marked deleted
// left out, account texts trimmed.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/imports/source_files.h"
#include "platform/db/decimal.h"

namespace pelt::reports::annual {

// Balances of an account on 1 January of the year and of the next, on the account's side (credit for
// wear, 131), and its credit turnover (postings of source "s" and operation type 40 dated in the year).
struct Balance {
    db::Decimal opening, closing, spent;
};

struct Posting {
    std::optional<std::chrono::year_month_day> date;
    std::string debit, credit, source, what;
    std::int64_t op = 0, vido = 0;
    db::Decimal amount;
};

// One account of a part-1 formula and whether it is subtracted.
struct AccountTerm {
    std::string account;
    bool negative = false;
    friend bool operator==(const AccountTerm&, const AccountTerm&) = default;
};

// Empty text: none; a text not beginning with "+": that one account; "+a+b-c+": each account closed
// by the sign after it (and, with `endCloses`, the last by the end of the text), taken with the sign
// before it.
std::vector<AccountTerm> accountTerms(std::string_view formula, bool endCloses = false);

// The signed sum of one kind of amount over the accounts; an account without balances counts 0.
db::Decimal accountsSum(const std::vector<AccountTerm>& terms, const std::map<std::string, Balance>& balances,
                        db::Decimal Balance::*amount);

// The balances file ostatok and the postings file balans, checked in this order before an import reads.
std::span<const framework::imports::SourceFile> accountingSources();

// The balances file `ostatok` (bs, datareg, summedeb, summekre) by account for the year. An account's
// side is the one holding more over both dates; its balance is that side less the other.
std::map<std::string, Balance> readBalances(const std::filesystem::path& file, int year);
// The postings of `year` in the postings file `balans` (data, summe, bsdeb, bskre, auto, op, vido, and what
// `withText`); a posting without a date is of no year.
std::vector<Posting> readPostings(const std::filesystem::path& file, int year, bool withText);
// Adds each account's credit turnover of the postings to `balances`.
void addSpent(std::map<std::string, Balance>& balances, const std::vector<Posting>& postings);

}  // namespace pelt::reports::annual

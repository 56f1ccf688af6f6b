#pragma once
// The KEKV replacement book of one programme: the zachto rows offered in its two lists, the pairs of
// zam_kekv shown by code, and the adding and deleting of pairs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::schema::books {

// An entry of the two lists: "code | name" and the zachto row's key.
struct KekvChoice {
    std::string caption;
    std::string key;
};

struct PairLine {
    std::string pkey;
    std::string replaced;
    std::string replacing;
};

// The KPK as zam_kekv stores it: its digits, with a minus sign for -1.
std::string kpkText(std::int64_t kpk);

// The unmarked zachto rows with a four-digit KEKV code, by code: the code, " | " and the first
// 100 characters of the trimmed name.
std::vector<KekvChoice> kekvChoices(const db::Table& zachto);

class KekvReplacement {
public:
    // Both tables must outlive the book; zachto is only read.
    KekvReplacement(db::Table& zamKekv, const db::Table& zachto, std::int64_t kpk);

    std::int64_t kpk() const { return kpk_; }
    // The unmarked pairs of this KPK, each key shown as the KEKV code of its zachto row (unchanged when
    // no row has it), ordered by the first code as text.
    std::vector<PairLine> pairs() const;
    // Stores a pair of the two entries, either of which may be missing (empty key, code 0).
    void add(const std::optional<KekvChoice>& replaced, const std::optional<KekvChoice>& replacing);
    // Marks the pair of that key; nothing happens for a key that names no pair.
    void remove(std::string_view pkey);

private:
    db::Table* zamKekv_;
    const db::Table* zachto_;
    std::int64_t kpk_;
};

}  // namespace pelt::schema::books

#pragma once
// The accounting product's postings: their sides as pair texts and the ones of one KPK in the year
// window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"

namespace pelt::reports::treasury::imports {

// One side of a posting: account (3 characters) and sub-account (2 characters) as stored.
struct Side {
    std::string bs;
    std::string ss;
    // "363/ 2", "801/  ".
    std::string pair() const { return bs + "/" + ss; }
};

// Pads the account to 3 and the sub-account to 2 characters, as the tables store them.
Side sideOf(std::string bs, std::string ss);

bool contains(std::string_view haystack, std::string_view needle);

class Postings {
public:
    explicit Postings(const DbfColumns& table);

    // Undeleted postings of the KPK dated from 1 January of the report year to the report date.
    std::vector<const dbf::Row*> ofYear(std::int64_t nkpk, text::Date ddate) const;

    // The sides as stored; with `subAccountPage`, the sub-account's stored bytes read in that page.
    Side debit(const dbf::Row& r, std::optional<text::CodePage> subAccountPage = {}) const;
    Side credit(const dbf::Row& r, std::optional<text::CodePage> subAccountPage = {}) const;
    std::int64_t kpk(const dbf::Row& r) const { return t_.whole(r, kfk_); }
    std::int64_t code(const dbf::Row& r) const { return t_.whole(r, spz_); }
    std::int64_t category(const dbf::Row& r) const { return t_.whole(r, kateg_); }
    // kateg1 -1.
    bool isReturn(const dbf::Row& r) const { return category(r) == -1; }
    db::Decimal summe(const dbf::Row& r) const { return t_.amount(r, summe_); }

private:
    std::string subAccount(const dbf::Row& r, std::size_t field, std::optional<text::CodePage> page) const;

    const DbfColumns& t_;
    std::size_t kfk_, spz_, data_, summe_, kateg_, bsDeb_, ssDeb_, bsKre_, ssKre_;
};

}  // namespace pelt::reports::treasury::imports

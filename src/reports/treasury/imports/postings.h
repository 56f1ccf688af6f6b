#pragma once
// The accounting product's postings: their sides as pair texts and the ones of one KPK in the year
// window.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/dbf_columns.h"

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

// The readings of a postings table by the positions of its fields.
class Postings {
public:
    explicit Postings(const DbfColumns& table);
    // A table read record by record from `file`, with these fields.
    Postings(const std::filesystem::path& file, const std::vector<dbf::Field>& fields);

    // Undeleted, of the KPK, and dated from 1 January of the report year to the report date.
    bool inYear(const dbf::Row& r, std::int64_t nkpk, text::Date ddate) const;

    Side debit(const dbf::Row& r) const;
    Side credit(const dbf::Row& r) const;
    // Account and sub-account texts as stored, without the padding of a Side.
    std::pair<std::string_view, std::string_view> debitTexts(const dbf::Row& r) const {
        return {DbfColumns::textView(r, bsDeb_), DbfColumns::textView(r, ssDeb_)};
    }
    std::pair<std::string_view, std::string_view> creditTexts(const dbf::Row& r) const {
        return {DbfColumns::textView(r, bsKre_), DbfColumns::textView(r, ssKre_)};
    }
    std::int64_t kpk(const dbf::Row& r) const { return DbfColumns::whole(r, kfk_); }
    std::int64_t code(const dbf::Row& r) const { return DbfColumns::whole(r, spz_); }
    std::int64_t category(const dbf::Row& r) const { return DbfColumns::whole(r, kateg_); }
    // kateg1 -1.
    bool isReturn(const dbf::Row& r) const { return category(r) == -1; }
    db::Decimal summe(const dbf::Row& r) const { return DbfColumns::amount(r, summe_); }

private:
    std::size_t kfk_, spz_, data_, summe_, kateg_, bsDeb_, ssDeb_, bsKre_, ssKre_;
};

// The postings of the table that Postings::inYear holds, in table order.
std::vector<const dbf::Row*> postingsOfYear(const DbfColumns& table, std::int64_t nkpk, text::Date ddate);

}  // namespace pelt::reports::treasury::imports

#pragma once
// The accounting product's postings: their sides as pair texts and the ones of one KPK in the year
// window.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/stored_bytes_memo.h"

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

// The days from 1 January of the report year to the report date.
struct YearWindow {
    explicit YearWindow(text::Date ddate);
    bool holds(const std::optional<std::chrono::year_month_day>& date) const {
        return date && *date >= from && *date <= to;
    }

    std::chrono::year_month_day from, to;
};

// The readings of a posting, of a table read whole (dbf::Row) or read record by record with its fields
// decoded as they are read (dbf::Record).
class Postings {
public:
    explicit Postings(const DbfColumns& table);

    // Undeleted postings of the KPK dated from 1 January of the report year to the report date.
    std::vector<const dbf::Row*> ofYear(std::int64_t nkpk, text::Date ddate) const;
    // The same test of one posting.
    bool inYear(const dbf::Row& r, std::int64_t nkpk, const YearWindow& window) const {
        if (r.deleted || kpk(r) != nkpk) return false;
        return window.holds(t_.date(r, data_));
    }

    // The sides as stored; with `subAccountPage`, the sub-account's stored bytes read in that page.
    template <class R>
    Side debit(const R& r, std::optional<text::CodePage> subAccountPage = {}) const {
        return sideOf(t_.text(r, bsDeb_), subAccount(r, ssDeb_, subAccountPage));
    }
    template <class R>
    Side credit(const R& r, std::optional<text::CodePage> subAccountPage = {}) const {
        return sideOf(t_.text(r, bsKre_), subAccount(r, ssKre_, subAccountPage));
    }
    // Account and sub-account as stored, without the padding of a Side; the same texts give the same
    // sides. Valid while `r` is.
    std::pair<std::string_view, std::string_view> debitTexts(const dbf::Row& r) const {
        return {storedText(r, bsDeb_), storedText(r, ssDeb_)};
    }
    std::pair<std::string_view, std::string_view> creditTexts(const dbf::Row& r) const {
        return {storedText(r, bsKre_), storedText(r, ssKre_)};
    }
    template <class R>
    std::int64_t kpk(const R& r) const {
        return t_.whole(r, kfk_);
    }
    template <class R>
    std::int64_t code(const R& r) const {
        return t_.whole(r, spz_);
    }
    template <class R>
    std::int64_t category(const R& r) const {
        return t_.whole(r, kateg_);
    }
    // kateg1 -1.
    template <class R>
    bool isReturn(const R& r) const {
        return category(r) == -1;
    }
    template <class R>
    db::Decimal summe(const R& r) const {
        return t_.amount(r, summe_);
    }

private:
    friend class PostingRecords;

    // What DbfColumns::text gives, without a copy.
    static std::string_view storedText(const dbf::Row& r, std::size_t field) {
        const auto* s = std::get_if<std::string>(&r.values[field]);
        return s ? std::string_view(*s) : std::string_view();
    }
    template <class R>
    std::string subAccount(const R& r, std::size_t field, std::optional<text::CodePage> page) const {
        return page ? t_.textIn(r, field, *page) : t_.text(r, field);
    }

    const DbfColumns& t_;
    std::size_t kfk_, spz_, data_, summe_, kateg_, bsDeb_, ssDeb_, bsKre_, ssKre_;
};

// A posting read on demand with where its fields lie.
struct PostingRecord {
    const dbf::Record& record;
    const char* first;  // the stored bytes of the record's first field
};

// The readings of Postings over records read one by one, of one KPK in the year window: the fields found
// at their distances from the record's first field, the KPK, date, code and category read once for each
// pattern of their stored bytes among the recent ones.
class PostingRecords {
public:
    PostingRecords(const Postings& postings, std::int64_t nkpk, text::Date ddate);

    PostingRecord of(const dbf::Record& r) {
        const char* const first = r.bytes(0).data();
        if (!placed_) place(r, first);
        return {r, first};
    }

    // Postings::inYear.
    bool inYear(const PostingRecord& r) {
        if (r.record.deleted()) return false;
        if (kpks_.get(at(r, p_.kfk_), [&] { return p_.kpk(r.record); }) != nkpk_) return false;
        return inWindow_.get(at(r, p_.data_), [&] { return window_.holds(p_.t_.date(r.record, p_.data_)); });
    }
    std::int64_t code(const PostingRecord& r) {
        return codes_.get(at(r, p_.spz_), [&] { return p_.code(r.record); });
    }
    std::int64_t category(const PostingRecord& r) {
        return categories_.get(at(r, p_.kateg_), [&] { return p_.category(r.record); });
    }
    db::Decimal summe(const PostingRecord& r) const { return p_.summe(r.record); }
    std::pair<std::string_view, std::string_view> debitTexts(const PostingRecord& r) const {
        return {at(r, p_.bsDeb_), at(r, p_.ssDeb_)};
    }
    std::pair<std::string_view, std::string_view> creditTexts(const PostingRecord& r) const {
        return {at(r, p_.bsKre_), at(r, p_.ssKre_)};
    }
    Side debit(const PostingRecord& r, std::optional<text::CodePage> subAccountPage = {}) const {
        return p_.debit(r.record, subAccountPage);
    }
    Side credit(const PostingRecord& r, std::optional<text::CodePage> subAccountPage = {}) const {
        return p_.credit(r.record, subAccountPage);
    }

private:
    // Every record has its fields at the same distances from its first one.
    void place(const dbf::Record& r, const char* first);
    std::string_view at(const PostingRecord& r, std::size_t field) const {
        return {r.first + fields_[field].distance, fields_[field].width};
    }

    struct Place {
        std::ptrdiff_t distance = 0;
        std::size_t width = 0;
    };

    const Postings& p_;
    std::int64_t nkpk_;
    YearWindow window_;
    bool placed_ = false;
    std::vector<Place> fields_;  // by field position
    StoredBytesMemo<std::int64_t, 4> kpks_;
    StoredBytesMemo<bool, 9> inWindow_;
    StoredBytesMemo<std::int64_t, 8> codes_;
    StoredBytesMemo<std::int64_t, 4> categories_;
};

}  // namespace pelt::reports::treasury::imports

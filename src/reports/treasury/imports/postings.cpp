#include "reports/treasury/imports/postings.h"

namespace pelt::reports::treasury::imports {

namespace {

std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

}  // namespace

Side sideOf(std::string bs, std::string ss) { return {padded(std::move(bs), 3), padded(std::move(ss), 2)}; }

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

Postings::Postings(const DbfColumns& table)
    : t_(table),
      kfk_(table.at("kfk")),
      spz_(table.at("spz")),
      data_(table.at("data")),
      summe_(table.at("summe")),
      kateg_(table.at("kateg1")),
      bsDeb_(table.at("bsdeb")),
      ssDeb_(table.at("ssdeb")),
      bsKre_(table.at("bskre")),
      ssKre_(table.at("sskre")) {}

std::vector<const dbf::Row*> Postings::ofYear(std::int64_t nkpk, text::Date ddate) const {
    const auto to = ymd(ddate);
    const std::chrono::year_month_day from{to.year(), std::chrono::January, std::chrono::day(1)};
    std::vector<const dbf::Row*> out;
    for (const dbf::Row& r : t_.table().rows) {
        if (r.deleted || kpk(r) != nkpk) continue;
        const auto date = t_.date(r, data_);
        if (date && *date >= from && *date <= to) out.push_back(&r);
    }
    return out;
}

std::string Postings::subAccount(const dbf::Row& r, std::size_t field,
                                 std::optional<text::CodePage> page) const {
    return page ? t_.textIn(r, field, *page) : t_.text(r, field);
}

Side Postings::debit(const dbf::Row& r, std::optional<text::CodePage> subAccountPage) const {
    return sideOf(t_.text(r, bsDeb_), subAccount(r, ssDeb_, subAccountPage));
}

Side Postings::credit(const dbf::Row& r, std::optional<text::CodePage> subAccountPage) const {
    return sideOf(t_.text(r, bsKre_), subAccount(r, ssKre_, subAccountPage));
}

}  // namespace pelt::reports::treasury::imports

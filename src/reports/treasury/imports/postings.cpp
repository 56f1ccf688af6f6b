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

Postings::Postings(const DbfColumns& table) : Postings(table.file(), table.table().fields) {}

Postings::Postings(const std::filesystem::path& file, const std::vector<dbf::Field>& fields) {
    const auto at = [&](std::string_view name) { return DbfColumns::fieldAt(file, fields, name); };
    kfk_ = at("kfk");
    spz_ = at("spz");
    data_ = at("data");
    summe_ = at("summe");
    kateg_ = at("kateg1");
    bsDeb_ = at("bsdeb");
    ssDeb_ = at("ssdeb");
    bsKre_ = at("bskre");
    ssKre_ = at("sskre");
}

bool Postings::inYear(const dbf::Row& r, std::int64_t nkpk, text::Date ddate) const {
    if (r.deleted || kpk(r) != nkpk) return false;
    const auto to = ymd(ddate);
    const std::chrono::year_month_day from{to.year(), std::chrono::January, std::chrono::day(1)};
    const auto date = DbfColumns::date(r, data_);
    return date && *date >= from && *date <= to;
}

std::vector<const dbf::Row*> postingsOfYear(const DbfColumns& table, std::int64_t nkpk, text::Date ddate) {
    const Postings p(table);
    std::vector<const dbf::Row*> out;
    for (const dbf::Row& r : table.table().rows)
        if (p.inYear(r, nkpk, ddate)) out.push_back(&r);
    return out;
}

Side Postings::debit(const dbf::Row& r) const {
    return sideOf(DbfColumns::text(r, bsDeb_), DbfColumns::text(r, ssDeb_));
}

Side Postings::credit(const dbf::Row& r) const {
    return sideOf(DbfColumns::text(r, bsKre_), DbfColumns::text(r, ssKre_));
}

}  // namespace pelt::reports::treasury::imports

/*
 * Finds the posting columns by name once, when Postings is built, so later readings go by
 * position. ofYear filters a table held whole, while PostingRecords takes records one at a time
 * and measures the field layout on the first.
 */
#include "reports/treasury/imports/postings.h"

namespace pelt::reports::treasury::imports {

namespace {

// A longer text is kept whole, never cut. "36" at width 3 gains one space, so its pair with an
// empty sub-account is "36 /  ".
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

YearWindow::YearWindow(text::Date ddate)
    : from(std::chrono::year(ddate.year), std::chrono::January, std::chrono::day(1)), to(ymd(ddate)) {}

std::vector<const dbf::Row*> Postings::ofYear(std::int64_t nkpk, text::Date ddate) const {
    const YearWindow window(ddate);
    std::vector<const dbf::Row*> out;
    // The pointers lead into the table's own rows, so they hold only as long as those rows do.
    for (const dbf::Row& r : t_.table().rows)
        if (inYear(r, nkpk, window)) out.push_back(&r);
    return out;
}

PostingRecords::PostingRecords(const Postings& postings, std::int64_t nkpk, text::Date ddate)
    : p_(postings), nkpk_(nkpk), window_(ddate) {}

void PostingRecords::place(const dbf::Record& r, const char* first) {
    fields_.resize(p_.t_.fields().size());
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        // Distances are kept, not pointers, since a later record's bytes may lie elsewhere.
        const std::string_view bytes = r.bytes(f);
        fields_[f] = {bytes.data() - first, bytes.size()};
    }
    placed_ = true;
}

}  // namespace pelt::reports::treasury::imports

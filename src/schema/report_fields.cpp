/*
 * Builds the column and table declarations that report tables share, from single columns up to
 * whole tables. The small factories fix a column's name, type and width, the list helpers string
 * columns together, and keyed or plain wraps the finished list with its tags. Nothing here keeps
 * state, so calls may come in any order. A width changed here changes in every table declared
 * through that factory.
 */
#include "schema/report_fields.h"

#include <utility>

#include <fmt/format.h>

namespace pelt::schema::report_fields {

using namespace db::fields;
using db::FieldDecl;
using db::TableDecl;
using db::TagDecl;

FieldDecl amount(std::string name) { return N(std::move(name), 16, 2); }
FieldDecl textField(std::string name) { return C(std::move(name), 254); }
FieldDecl key() { return C("pkey", 10); }
FieldDecl reportDate() { return D("datvz"); }
FieldDecl kpkCode() { return N("kpk", 8, 0); }
FieldDecl kekvCode() { return N("kekv", 6, 0); }
FieldDecl rowNumber() { return N("nstr", 6, 0); }
FieldDecl bookRowNumber() { return N("nstr", 3, 0); }
FieldDecl longRowNumber() { return N("nstr", 12, 0); }
FieldDecl reportType() { return N("p_adi_tp", 5, 0); }
FieldDecl budgetKind() { return N("d_m", 1, 0); }
FieldDecl periodKind() { return N("m_k", 1, 0); }
FieldDecl recipients() { return L("oderg"); }
FieldDecl consolidated() { return L("is_sum"); }
FieldDecl computer() { return N("ncomp", 6, 0); }
FieldDecl periodClass() { return N("what_d", 2, 0); }
FieldDecl rowName() { return textField("cname"); }
FieldDecl altName() { return M("cnamem"); }
FieldDecl bold() { return L("lbold"); }

Fields amounts(std::initializer_list<std::string_view> names) {
    Fields out;
    for (auto n : names) out.push_back(amount(std::string(n)));
    return out;
}

namespace {

// Both ends count and the number is not padded: prefix "a" with 9 to 11 gives a9, a10, a11. When
// from is greater than to, the list is empty.
template <typename Make>
Fields numbered(std::string_view prefix, int from, int to, Make make) {
    Fields out;
    for (int i = from; i <= to; ++i) out.push_back(make(fmt::format("{}{}", prefix, i)));
    return out;
}

}  // namespace

Fields numberedAmounts(std::string_view prefix, int from, int to) {
    return numbered(prefix, from, to, amount);
}

Fields numberedTexts(std::string_view prefix, int from, int to) {
    return numbered(prefix, from, to, textField);
}

// Keeps the order of the parts and drops no duplicates, so a column present in two parts comes out
// twice.
Fields join(std::initializer_list<Fields> parts) {
    Fields out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The primary tag and the generated key both refer to pkey, but the column is not added here:
// fields has to bring it, through key() or treasuryHead.
TableDecl keyed(std::string name, Fields fields, std::vector<TagDecl> tags) {
    return {.name = std::move(name),
            .fields = std::move(fields),
            .primaryTag = TagDecl("pkey"),
            .tags = std::move(tags),
            .generatedKey = "pkey"};
}

TableDecl plain(std::string name, Fields fields, std::vector<TagDecl> tags) {
    return {.name = std::move(name), .fields = std::move(fields), .tags = std::move(tags)};
}

TagDecl kpkKekvTag() { return TagDecl("kpk_kekv", {"kpk", "kekv"}); }

// The order is fixed: 15 columns with both flags off, 17 with both on. cnamem follows cname, and
// tp stands between oderg and is_sum.
Fields treasuryHead(TreasuryHead head) {
    Fields f = {key(), reportDate(), kpkCode(), kekvCode(), rowNumber(), rowName()};
    if (head.altName) f.push_back(altName());
    f.insert(f.end(), {bold(), reportType(), budgetKind(), periodKind(), recipients()});
    if (head.materialKind) f.push_back(N("tp", 1, 0));
    f.insert(f.end(), {consolidated(), L("is_plus"), computer(), periodClass()});
    return f;
}

}  // namespace pelt::schema::report_fields

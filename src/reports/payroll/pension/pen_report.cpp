/*
 * Keeps the pension report's heads and their annex rows, and builds the tables its print uses. An
 * annex row belongs to a head through `pen_pkey`, which holds the head's `pkey`; listing, adding
 * and deleting annex rows all go by that key. Deletion marks records instead of removing them. For
 * printing, annexPrint joins the head with its annex rows into one flat table and copies the first
 * row into a second.
 */
#include "reports/payroll/pension/pen_report.h"

#include <algorithm>

#include "framework/report/report_condition.h"
#include "framework/text/month_name.h"
#include "platform/db/transaction.h"

namespace pelt::reports::payroll::pension {
namespace {

db::Query byKey(const db::Table& t, const char* field, std::string_view key, std::string order = {}) {
    return framework::report::ReportCondition()
        .add(field, std::string(key))
        .toQuery(t.decl(), std::move(order));
}

// A date that cannot be parsed becomes a default Date instead of an error, so such a head can
// still be listed and printed.
text::Date dateOf(const db::Record& r) {
    return text::parseStorageDate(r["ddate"].date()).value_or(text::Date{});
}

void addField(print::PrintTable& t, const db::FieldDecl& f) {
    const bool number = f.isScaled();
    t.fields.push_back({f.name, number ? lotrix::MemoryType::Number : lotrix::MemoryType::Text});
}

// The kind of value has to match the type addField declares for the field: a decimal for scaled
// fields, text for the others. An unreadable date prints as empty text.
lotrix::MemoryValue valueOf(const db::FieldDecl& f, const db::Value& v) {
    if (f.isScaled()) return v.decimal();
    if (f.isDateLike()) {
        const auto d = text::parseStorageDate(v.date());
        return d ? text::toDayMonthYear(*d, '.') : std::string();
    }
    return std::string(v.text());
}

std::string capitalised(std::string month) {
    // The first letter is a two-byte Cyrillic one: а-п are D0 B0-BF, р-я D1 80-8F, є і ї D1 94/96/97.
    if (month.size() < 2) return month;
    // The bytes are compared as unsigned, since a plain char may be signed and would then never
    // equal 0xD0. In "січень" the first letter D1 81 becomes D0 A1; in "лютий" D0 BB becomes D0
    // 9B. Other leading bytes are left as they are.
    auto& a = reinterpret_cast<unsigned char&>(month[0]);
    auto& b = reinterpret_cast<unsigned char&>(month[1]);
    if (a == 0xD0 && b >= 0xB0) {
        b = static_cast<unsigned char>(b - 0x20);
    } else if (a == 0xD1 && b >= 0x80 && b <= 0x8F) {
        a = 0xD0;
        b = static_cast<unsigned char>(b + 0x20);
    }
    return month;
}

}  // namespace

std::vector<HeadLine> headList(const db::Table& heads) {
    // The real date is kept beside each line for sorting, because the dd/mm/yyyy text would order
    // by day first. Heads of the same date stay in fetch order.
    std::vector<std::pair<text::Date, HeadLine>> dated;
    for (const db::Record& r : heads.fetch())
        dated.push_back({dateOf(r), {std::string(r["pkey"].text()), text::toDayMonthYear(dateOf(r))}});
    std::ranges::stable_sort(dated, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HeadLine> out;
    for (auto& [d, line] : dated) out.push_back(std::move(line));
    return out;
}

std::string createHead(db::Table& heads, text::Date date) {
    const std::int64_t recno = heads.insert({{"ddate", db::DateText{text::toStorageText(date)}}});
    // The key is generated by the table during the insert, so the record is read back to learn it.
    return std::string((*heads.get(recno))["pkey"].text());
}

std::optional<std::int64_t> findHead(const db::Table& heads, std::string_view key) {
    // An empty key finds no head and is not turned into a query.
    if (key.empty()) return std::nullopt;
    const auto found = heads.fetch(byKey(heads, "pkey", key));
    if (found.empty()) return std::nullopt;
    return found.front().recno();
}

// Without a head of this key nothing happens, not even to annex rows carrying it. The transaction
// is opened on the container of `heads`, so `annex` has to belong to the same one for both marks
// to stand together.
void deleteHead(db::Table& heads, db::Table& annex, std::string_view key) {
    const auto head = findHead(heads, key);
    if (!head) return;
    db::Transaction tx(heads.container());
    annex.markDeleted(byKey(annex, "pen_pkey", key));
    heads.markDeleted(*head);
    tx.commit();
}

std::vector<db::Record> annexRows(const db::Table& annex, std::string_view key) {
    return annex.fetch(byKey(annex, "pen_pkey", key, "nstr"));
}

std::int64_t addAnnexRow(db::Table& annex, std::string_view key) {
    return annex.insert({{"pen_pkey", std::string(key)}});
}

std::int64_t deleteAnnex(db::Table& annex, std::string_view key) {
    db::Transaction tx(annex.container());
    const std::int64_t marked = annex.markDeleted(byKey(annex, "pen_pkey", key));
    tx.commit();
    return marked;
}

// 31 December 2006 still gives "dod23a"; 1 January 2007 is the first day of the other layout.
std::string annexLayout(text::Date date) { return date >= text::Date{2007, 1, 1} ? "dod23a2007" : "dod23a"; }

// `head` is a record number, as findHead gives it, not a key, and must name an existing record. A
// head with three annex rows gives three rows in `tmp` and one in `head`.
std::vector<print::PrintTable> annexPrint(const db::Table& heads, const db::Table& annex, std::int64_t head) {
    const db::Record h = *heads.get(head);
    print::PrintTable t{"tmp", {}, {}};
    // Field order is head, annex, MyMonth, MyYear; rowOf pushes its values in exactly this order,
    // and the two must be changed together.
    for (const db::FieldDecl& f : heads.decl().fields) addField(t, f);
    for (const db::FieldDecl& f : annex.decl().fields) addField(t, f);
    t.fields.push_back({"MyMonth", lotrix::MemoryType::Text});
    t.fields.push_back({"MyYear", lotrix::MemoryType::Text});
    const text::Date date = dateOf(h);
    std::vector<db::Record> rows = annexRows(annex, h["pkey"].text());
    const auto rowOf = [&](const db::Record* a) {
        std::vector<lotrix::MemoryValue> values;
        for (const db::FieldDecl& f : heads.decl().fields) values.push_back(valueOf(f, h[f.name]));
        // A null `a` stands for a head without annex rows: each annex field then gets a blank
        // value of its own kind, which keeps the row at full width.
        for (const db::FieldDecl& f : annex.decl().fields)
            values.push_back(a ? valueOf(f, (*a)[f.name]) : valueOf(f, db::Value()));
        values.emplace_back(capitalised(framework::text::ukrmonth(date, 1)));
        values.emplace_back(date.isEmpty() ? std::string() : std::to_string(date.year));
        return values;
    };
    if (rows.empty()) t.rows.push_back(rowOf(nullptr));
    for (const db::Record& a : rows) t.rows.push_back(rowOf(&a));
    // front() relies on the blank row added above when the annex is empty, and the copy is made
    // before `t` is moved out.
    print::PrintTable first{"head", t.fields, {t.rows.front()}};
    return {std::move(first), std::move(t)};
}

}  // namespace pelt::reports::payroll::pension

/*
 * Serves the windows of the two invoice registers with free functions that keep no state between
 * calls: the caller passes in the tables, and rows are reached by record number or by the invoice
 * key. An invoice in nal2_1 and its lines in nal2_2 are tied only by pkey, so work on both runs in
 * one transaction opened on nal2_1's container. The organisation card is read first and handed to
 * the functions that fill the head or the seller. Totals are stored fields: they follow the lines
 * only after sumInvoice has run.
 */
#include "reports/tax/invoice_register.h"

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "reports/tax/invoice_register_tables.h"
#include "schema/system_tables.h"

namespace pelt::reports::tax {
namespace {

using pelt::text::trimBlanks;

std::string trimmedText(const db::Value& v) { return std::string(trimBlanks(v.text())); }

// An empty date becomes an empty value, so the field is stored blank rather than as the text of a
// zero date.
db::Value dateValue(pelt::text::Date d) {
    if (d.isEmpty()) return {};
    return db::DateText{pelt::text::toStorageText(d)};
}

}  // namespace

// Both keys are compared trimmed and without regard to case, and the first matching org row wins.
// The settings are scanned even when no org row matches, so the three codes can be filled while
// found is still false.
OrgCard readOrgCard(const db::Table& org, const db::Table& settings, std::string_view orgKey) {
    OrgCard card;
    const std::string key(trimBlanks(orgKey));
    for (const db::Record& r : org.fetch()) {
        if (!pelt::text::equalsIgnoreCase(trimmedText(r["pkey"]), key)) continue;
        card.found = true;
        card.napos = trimmedText(r["napos"]);
        card.identif = trimmedText(r["identif"]);
        card.codnalog = trimmedText(r["codnalog"]);
        card.adres = trimmedText(r["adres"]);
        break;
    }
    for (const db::Record& r : settings.fetch()) {
        if (!pelt::text::equalsIgnoreCase(trimmedText(r["p_child"]), key)) continue;
        const std::string name = trimmedText(r["c_name"]);
        // A setting with another name leaves the pointer null and is passed over.
        std::string* target = pelt::text::equalsIgnoreCase(name, "KOD_DPI")      ? &card.kodDpi
                              : pelt::text::equalsIgnoreCase(name, "BOSS_IDKOD") ? &card.bossIdkod
                              : pelt::text::equalsIgnoreCase(name, "BUH_IDKOD")  ? &card.buhIdkod
                                                                                 : nullptr;
        // The first non-blank value wins: of three KOD_DPI rows holding a blank, "15" and "16",
        // the card keeps "15".
        if (target && target->empty()) *target = trimmedText(r["c_val"]);
    }
    return card;
}

// A database error while opening the file or reading either table drops the whole card; a
// half-filled one is never returned.
OrgCard readOrgCard(const std::filesystem::path& systemDatabase, std::string_view orgKey) {
    try {
        db::Container system(systemDatabase, db::OpenMode::ReadOnly);
        return readOrgCard(db::Table(system, schema::org()), db::Table(system, schema::settings()), orgKey);
    } catch (const db::DbError&) {
        return {};
    }
}

// Only the capital Cyrillic letter counts, at any position; a small "у" or a Latin "Y" is not
// found.
bool hasCorrectionMark(std::string_view text) { return text.find("У") != std::string_view::npos; }

std::int64_t ensureHead(db::Table& head) {
    if (auto r = currentHead(head)) return r->recno();
    return head.insert(head.blank());
}

std::optional<db::Record> currentHead(const db::Table& head) {
    auto cursor = head.select();
    if (cursor.next()) return cursor.record();
    return std::nullopt;
}

// Any field name other than h1 is taken as h2. Passing h2 with true writes h2 true and h1 false in
// one update, so the two never agree after it.
void setHeadKind(db::Table& head, std::int64_t recno, std::string_view field, bool value) {
    const bool isH1 = pelt::text::equalsIgnoreCase(field, "h1");
    head.update(recno, {{isH1 ? "h1" : "h2", value}, {isH1 ? "h2" : "h1", !value}});
}

// Integer division groups the months by three: month 4 gives 3 / 3 + 1 = 2, month 12 gives 11 / 3
// + 1 = 4. A month below 1 gives 0.
int quarterOf(int month) { return month < 1 ? 0 : (month - 1) / 3 + 1; }

// Blank card fields overwrite what the head holds. Year, month and quarter go in as text without
// leading zeros, so March is stored as "3".
void fillHeadFromCard(db::Table& head, std::int64_t recno, const OrgCard& card, pelt::text::Date curDate) {
    if (!card.found) return;
    db::FieldValues values = {{"h10", card.napos}, {"h17", card.identif}, {"h18", card.codnalog}};
    if (!curDate.isEmpty()) {
        values.emplace_back("h7", std::to_string(curDate.year));
        values.emplace_back("h9", std::to_string(curDate.month));
        values.emplace_back("h8", std::to_string(quarterOf(curDate.month)));
    }
    head.update(recno, values);
}

std::int64_t addIssuedInvoice(db::Table& nal2_1) {
    return nal2_1.insert(db::FieldValues{{"posting", kTypedRow}});
}

void deleteIssuedInvoice(db::Table& nal2_1, db::Table& nal2_2, std::int64_t recno) {
    const auto row = nal2_1.get(recno);
    if (!row || row->deleted()) return;
    db::Transaction tx(nal2_1.container());
    nal2_1.markDeleted(recno);
    // The lines are found by the key of the row read above; without this step they would stay
    // undeleted with no invoice to belong to.
    nal2_2.markDeleted(db::Query{.where = "pkey = :k", .params = {{"k", (*row)["pkey"], "pkey"}}});
    tx.commit();
}

void deleteAllIssued(db::Table& nal2_1, db::Table& nal2_2) {
    db::Transaction tx(nal2_1.container());
    // A query without a condition selects every row.
    nal2_1.markDeleted(db::Query{});
    nal2_2.markDeleted(db::Query{});
    tx.commit();
}

std::int64_t addInvoiceLine(db::Table& nal2_2, std::string_view invoiceKey, pelt::text::Date today) {
    const std::int64_t n =
        nal2_2.count({.where = "pkey = :k", .params = {{"k", std::string(invoiceKey), "pkey"}}});
    return nal2_2.insert(db::FieldValues{
        {"pkey", std::string(invoiceKey)}, {"f1", n + 1}, {"f2", dateValue(today)}, {"f4", "ШТ."}});
}

void deleteInvoiceLines(db::Table& nal2_2, std::string_view invoiceKey) {
    nal2_2.markDeleted(db::Query{.where = "pkey = :k", .params = {{"k", std::string(invoiceKey), "pkey"}}});
}

std::vector<db::Record> invoiceLines(const db::Table& nal2_2, std::string_view invoiceKey) {
    auto lines = nal2_2.fetch({.where = "pkey = :k", .params = {{"k", std::string(invoiceKey), "pkey"}}});
    std::stable_sort(lines.begin(), lines.end(), [](const db::Record& a, const db::Record& b) {
        return a["f1"].decimal() < b["f1"].decimal();
    });
    return lines;
}

// Everything except f18, f20, f21 and f27, which are read from the invoice, is computed from the
// lines. With one line of f7 = 100 and an invoice of f18 = 5, f21 = 10, f27 = 20, it stores f17 =
// 100, f26 = 100 + 5 - 10 = 95, f29 = 120 and f30 = 115. An invoice without lines gets zero sums,
// and a missing row changes nothing.
void sumInvoice(db::Table& nal2_1, db::Table& nal2_2, std::int64_t recno) {
    const auto row = nal2_1.get(recno);
    if (!row) return;
    const db::Record& r = *row;
    db::Transaction tx(nal2_1.container());
    db::Decimal s7, s8, s9, s10, s11;
    for (const db::Record& line : invoiceLines(nal2_2, r["pkey"].text())) {
        const db::Decimal total =
            line["f7"].decimal() + line["f8"].decimal() + line["f9"].decimal() + line["f10"].decimal();
        nal2_2.update(line.recno(), {{"f11", total}});
        s7 += line["f7"].decimal();
        s8 += line["f8"].decimal();
        s9 += line["f9"].decimal();
        s10 += line["f10"].decimal();
        s11 += total;
    }
    const db::Decimal f26 = s11 + r["f18"].decimal() + r["f20"].decimal() - r["f21"].decimal();
    const db::Decimal f27 = r["f27"].decimal();
    nal2_1.update(recno, {{"f13", s7},
                          {"f14", s8},
                          {"f15", s9},
                          {"f16", s10},
                          {"f17", s11},
                          {"f22", s7},
                          {"f23", s8},
                          {"f24", s9},
                          {"f25", s10},
                          {"f26", f26},
                          {"f28", f27},
                          {"f29", s7 + f27},
                          {"f30", f26 + f27}});
    tx.commit();
}

// Blank card fields and an empty date overwrite what the invoice held in these four fields.
void fillSeller(db::Table& nal2_1, std::int64_t recno, const OrgCard& card, pelt::text::Date today) {
    if (!card.found) return;
    nal2_1.update(recno,
                  {{"f1", dateValue(today)}, {"f2", card.napos}, {"f4", card.adres}, {"f5", card.codnalog}});
}

std::int64_t addReceivedRow(db::Table& nal1_1, pelt::text::Date today) {
    return nal1_1.insert(db::FieldValues{{"f2", dateValue(today)}, {"posting", kTypedRow}});
}

void deleteAllReceived(db::Table& nal1_1) { nal1_1.markDeleted(db::Query{}); }

// The field name becomes part of the condition text, while the dates travel as parameters tied to
// that field, so dateField has to be a real column of the queried table.
db::Query periodQuery(std::string_view dateField, pelt::text::Date from, pelt::text::Date to,
                      std::vector<std::string> fields) {
    const std::string field(dateField);
    return {.where = field + " >= :from AND " + field + " <= :to",
            .params = {{"from", dateValue(from), field}, {"to", dateValue(to), field}},
            .fields = std::move(fields)};
}

std::vector<db::Record> rowsBetween(const db::Table& table, std::string_view dateField, pelt::text::Date from,
                                    pelt::text::Date to, std::vector<std::string> fields) {
    return table.fetch(periodQuery(dateField, from, to, std::move(fields)));
}

}  // namespace pelt::reports::tax

/*
 * Keeps the income tax declaration: its two tables, creation from the row book, the header taken
 * from the organisation, the marks, the total row and the print tables. A head in ndsf_main owns
 * the ndsf_add rows that carry its key in ndsf_main_id. createIncomeTax writes both and finishes
 * with takeHeader, which can also be run alone on a stored head. The functions that change several
 * records wrap them in a transaction, while readIncomeTaxOrg gathers the organisation's data
 * beforehand.
 */
#include "reports/tax/ndsf.h"

#include <fmt/format.h>

#include "framework/record_set/record_set.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"
#include "reports/tax/telephone_width.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"

namespace pelt::reports::tax {
namespace {

using namespace db::fields;

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

db::Query ofDeclaration(std::string_view key) {
    return {.where = "ndsf_main_id = :key", .params = {{"key", std::string(key), "ndsf_main_id"}}};
}

// A text that does not parse becomes a default date, so callers need no separate error path.
text::Date storedDate(const db::Value& v) { return text::parseStorageDate(v.date()).value_or(text::Date{}); }

// Shorter text gets leading zeros, "123" at width 7 becoming "0000123"; longer text is returned
// uncut. The width counts bytes, which suits digits.
std::string zeroPadded(std::string_view text, std::size_t width) {
    std::string t = trimmed(text);
    if (t.size() < width) t.insert(0, width - t.size(), '0');
    return t;
}

}  // namespace

db::TableDecl ndsfMainTable() {
    // Number and width of the h fields. Width 0 is no text width but marks a date field, which is
    // h29 alone.
    const std::pair<int, int> widths[] = {{1, 2},
                                          {2, 4},
                                          {3, 2},
                                          {4, 4},
                                          {5, 254},
                                          {6, 8},
                                          {7, 10},
                                          {8, 9},
                                          {9, 254},
                                          {10, 30},
                                          {11, 5},
                                          {12, 5},
                                          {13, kTelephoneWidth},
                                          {14, kTelephoneWidth},
                                          {15, 254},
                                          {16, 30},
                                          {17, 5},
                                          {18, 5},
                                          {19, kTelephoneWidth},
                                          {20, kTelephoneWidth},
                                          {21, 2},
                                          {22, 2},
                                          {23, 4},
                                          {24, 254},
                                          {25, 8},
                                          {26, 5},
                                          {27, 7},
                                          {28, 7},
                                          {29, 0},
                                          {30, 4},
                                          {31, 4},
                                          {32, 6}};
    std::vector<db::FieldDecl> fields = {C("pkey", 10), D("dates"), D("datepo"), N("gr", 2, 0)};
    for (const auto& [n, width] : widths) {
        const std::string name = "h" + std::to_string(n);
        fields.push_back(width == 0 ? D(name) : C(name, width));
    }
    // The marks l1 to l8 are logical fields; markClick treats l1 to l6 as one group and l7 with l8
    // as another.
    for (int n = 1; n <= 8; ++n) fields.push_back(L("l" + std::to_string(n)));
    return {.name = "ndsf_main",
            .fields = std::move(fields),
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"dates"},
            .generatedKey = "pkey"};
}

// The rows have no key of their own; they are found by the head's key and told apart by nstr.
db::TableDecl ndsfAddTable() {
    return {.name = "ndsf_add",
            .fields = {C("ndsf_main_id", 10), C("nstr", 10), C("cname", 254), N("gr_id", 1, 0),
                       C("vval", 254), N("summe", 15, 2)},
            .tags = {"ndsf_main_id"}};
}

void addNdsfTables(schema::ReportSchema& schema) {
    schema.add(ndsfMainTable());
    schema.add(ndsfAddTable());
}

// `globals` is taken by value and returned with whatever could be read added to it. After a
// database error the fields assigned before it keep their new values and the others stay as passed
// in, so a card may be present without the settings.
IncomeTaxOrg readIncomeTaxOrg(const std::filesystem::path& systemDatabase, std::string_view org,
                              IncomeTaxOrg globals) {
    try {
        db::Container system(systemDatabase, db::OpenMode::ReadOnly);
        const db::Table cards(system, schema::org());
        for (const db::Record& row : cards.fetch()) {
            if (!text::equalsIgnoreCase(text::trimBlanks(row["pkey"].text()), text::trimBlanks(org)))
                continue;
            globals.card = IncomeTaxOrg::Card{trimmed(row["adres"].text()), trimmed(row["telef"].text()),
                                              trimmed(row["codpred"].text()), trimmed(row["mkod"].text())};
            break;
        }
        const db::Table settings(system, schema::settings());
        const auto setting = [&](const char* name) {
            return framework::report::orgSetting(settings, org, name);
        };
        globals.kodDpi = setting("KOD_DPI");
        globals.dpi = setting("DPI");
        globals.kodObl = setting("KOD_OBL");
        globals.bossIdkod = setting("BOSS_IDKOD");
        globals.buhIdkod = setting("BUH_IDKOD");
    } catch (const db::DbError&) {
    }
    return globals;
}

// The transaction covers the head, its rows and the header fields, so they are committed together.
// The result is the record number of the head, not its key.
std::int64_t createIncomeTax(const IncomeTaxTables& t, const text::Date& from, const text::Date& to,
                             int group, const IncomeTaxOrg& org) {
    db::Transaction transaction(t.heads.container());
    const std::int64_t recno =
        t.heads.insert(db::FieldValues{{"dates", db::DateText{text::toStorageText(from)}},
                                       {"datepo", db::DateText{text::toStorageText(to)}},
                                       {"gr", db::Decimal(group)}});
    // pkey is generated by the insertion, so the head has to be stored and read back before its
    // rows can refer to it.
    const std::string key(t.heads.get(recno)->operator[]("pkey").text());
    // The rows are copies of the book's lines, so later edits of the book do not alter this
    // declaration. The amount is not set here.
    for (const db::Record& line : t.book.fetch())
        t.rows.insert(db::FieldValues{{"ndsf_main_id", key},
                                      {"nstr", std::string(line["nstr"].text())},
                                      {"cname", trimmed(line["cname"].text())},
                                      {"gr_id", line["gr"].decimal()},
                                      {"vval", std::string(line["vval"].text())}});
    // takeHeader reads the start date from the stored record, so it has to follow the insertion.
    takeHeader(t.heads, recno, org);
    transaction.commit();
    return recno;
}

void deleteIncomeTax(const IncomeTaxTables& t, std::string_view key) {
    // An empty key would otherwise select rows and heads whose key is blank.
    if (key.empty()) return;
    db::Transaction transaction(t.heads.container());
    t.rows.markDeleted(ofDeclaration(key));
    t.heads.markDeleted(db::Query{.where = "pkey = :pkey", .params = {{"pkey", std::string(key)}}});
    transaction.commit();
}

// Rewrites the header from the organisation and the stored start date; a record number that finds
// nothing changes nothing. A start date of 1 April 2024 gives h1 "04" and h2 "2024", and an empty
// date blanks both. The marks l1 to l7 return to their initial state, replacing the user's choice.
void takeHeader(db::Table& heads, std::int64_t recno, const IncomeTaxOrg& org) {
    const auto head = heads.get(recno);
    if (!head) return;
    const text::Date from = storedDate((*head)["dates"]);
    db::FieldValues values = {{"h5", org.rName},
                              {"l1", true},
                              {"l2", false},
                              {"l3", false},
                              {"l4", false},
                              {"l5", false},
                              {"l6", false},
                              {"h1", from.isEmpty() ? std::string() : fmt::format("{:02}", from.month)},
                              {"h2", from.isEmpty() ? std::string() : fmt::format("{:04}", from.year)},
                              {"l7", true}};
    // Without a card the empty strings of a default one are written, so h9, h11, h12 and h13 are
    // blanked. The two office fields below behave differently: an empty setting leaves the stored
    // value alone.
    const IncomeTaxOrg::Card card = org.card.value_or(IncomeTaxOrg::Card{});
    for (const auto& [field, value] :
         {std::pair{"h9", card.adres}, {"h13", card.telef}, {"h11", card.codpred}, {"h12", card.mkod}})
        values.emplace_back(field, value);
    if (!org.kodDpi.empty()) values.emplace_back("h25", org.kodDpi);
    if (!org.dpi.empty()) values.emplace_back("h24", org.dpi);
    heads.update(recno, values);
}

// Returns the states to show after a click and stores nothing. l7 and l8 are kept opposite, so
// unchecking l7 checks l8. Among l1 to l6 at most one is set: checking l3 clears the other five,
// and unchecking it leaves the group without a mark.
std::vector<std::pair<std::string, bool>> markClick(std::string_view field, bool checked) {
    std::vector<std::pair<std::string, bool>> states;
    if (field == "l7" || field == "l8") {
        states = {{std::string(field), checked}, {field == "l7" ? "l8" : "l7", !checked}};
        return states;
    }
    for (int n = 1; n <= 6; ++n) {
        const std::string f = "l" + std::to_string(n);
        states.emplace_back(f, f == field && checked);
    }
    return states;
}

std::vector<db::Record> incomeTaxRows(const db::Table& rows, std::string_view key) {
    return rows.fetch(ofDeclaration(key));
}

std::string rowCode(const db::Record& row) { return trimmed(row["nstr"].text()); }

// Row 07 is 03 plus 05 minus 06: 100.00, 20.50 and 10.25 give 110.25. Codes are compared as
// trimmed text, so "3" does not count as "03". Rows sharing a code are all summed, absent ones add
// nothing, and without a row 07 nothing is updated.
void totalRow07(db::Table& rows, std::string_view key) {
    const std::vector<db::Record> all = incomeTaxRows(rows, key);
    db::Decimal total;
    for (const db::Record& r : all) {
        const std::string code = rowCode(r);
        if (code == "03" || code == "05") total += r["summe"].decimal();
        if (code == "06") total -= r["summe"].decimal();
    }
    // The sum is complete before the first update, so the old amount of row 07 has no part in it.
    db::Transaction transaction(rows.container());
    for (const db::Record& r : all)
        if (rowCode(r) == "07") rows.update(r.recno(), {{"summe", total.rounded(2)}});
    transaction.commit();
}

std::string incomeTaxListLine(const db::Record& head) {
    return text::toDayMonthYear(storedDate(head["dates"])) + " - " +
           text::toDayMonthYear(storedDate(head["datepo"])) + " група " + head["gr"].decimal().toString(0);
}

// Section, name and code are checked in that order and the first failure gives the message. The
// code is not compared with those already in the book.
std::variant<std::int64_t, std::string> addIncomeTaxBookRow(db::Table& book, std::string_view code,
                                                            int section, std::string_view name) {
    const std::string c = trimmed(code), n = trimmed(name);
    if (section == 0) return std::string(kBookNoSection);
    if (n.empty()) return std::string(kBookNoName);
    if (c.empty()) return std::string(kBookNoCode);
    return book.insert(
        db::FieldValues{{"nstr", c}, {"gr", db::Decimal(section)}, {"cname", n}, {"vval", ""}});
}

// Builds three tables: lcRep with one row per declaration row, val with the two signatories'
// codes, and hdr with the head alone. Each lcRep row starts with a copy of the head's values, so
// header fields can be read from it too. A declaration without rows gives an empty lcRep, while
// hdr still has its row.
std::vector<print::PrintTable> incomeTaxPrint(const IncomeTaxTables& t, const db::Record& head,
                                              const IncomeTaxOrg& org) {
    print::PrintTable hdr = framework::record_set::fieldsCopy(t.heads, head, "hdr");
    // The padding is done before hdr is copied into the lcRep rows, so both tables show the same
    // seven digits.
    for (std::size_t i = 0; i < hdr.fields.size(); ++i)
        if (hdr.fields[i].name == "h27" || hdr.fields[i].name == "h28")
            hdr.rows[0][i] = zeroPadded(std::get<std::string>(hdr.rows[0][i]), 7);
    print::PrintTable rep{"lcRep", hdr.fields, {}};
    for (const char* f : {"nstr", "vval", "cname", "gr_name"})
        rep.fields.push_back({f, lotrix::MemoryType::Text});
    rep.fields.push_back({"summe", lotrix::MemoryType::Number});
    rep.fields.push_back({"gr_kod", lotrix::MemoryType::Number});
    for (const db::Record& r : incomeTaxRows(t.rows, head["pkey"].text())) {
        std::vector<lotrix::MemoryValue> values = hdr.rows[0];
        const db::Decimal section = r["gr_id"].decimal();
        // The section picks its title, 2 giving kSectionTitles[1]. This range check keeps the
        // index inside the titles; a section outside 1 to 3 prints its number with an empty title.
        const bool known = section >= db::Decimal(1) && section <= db::Decimal(3);
        // Values are matched to fields by position, so these additions must keep the order in
        // which the fields were added to lcRep above.
        values.emplace_back(rowCode(r));
        values.emplace_back(std::string(r["vval"].text()));
        values.emplace_back(trimmed(r["cname"].text()));
        values.emplace_back(known ? std::string(kSectionTitles[section.rounded(0).mantissa() - 1])
                                  : std::string());
        values.emplace_back(r["summe"].decimal());
        values.emplace_back(section);
        rep.rows.push_back(std::move(values));
    }
    print::PrintTable val{
        "val",
        {{"_BOSS_IDKOD", lotrix::MemoryType::Text}, {"_BUH_IDKOD", lotrix::MemoryType::Text}},
        {{org.bossIdkod, org.buhIdkod}}};
    return {std::move(rep), std::move(val), std::move(hdr)};
}

}  // namespace pelt::reports::tax

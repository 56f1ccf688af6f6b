#pragma once
// The register of issued and received tax invoices: the organisation card it reads, the head record
// shared by both sections, and the operations of its windows on nal2_1, nal2_2 and nal1_1.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

// The current organisation's card (org) and the settings rows the registers read, all trimmed; empty
// where the organisation lacks them.
struct OrgCard {
    bool found = false;  // the org row exists
    std::string napos, identif, codnalog, adres;
    std::string kodDpi, bossIdkod, buhIdkod;
};
OrgCard readOrgCard(const db::Table& org, const db::Table& settings, std::string_view orgKey);
// The same from the system database file, opened for reading; an empty card when it cannot be read.
OrgCard readOrgCard(const std::filesystem::path& systemDatabase, std::string_view orgKey);

// True when the text contains the correction mark "У".
bool hasCorrectionMark(std::string_view text);

// --- the head (nal1_main) ---
// The first record not marked deleted; one blank record is appended when there is none.
std::int64_t ensureHead(db::Table& head);
std::optional<db::Record> currentHead(const db::Table& head);
// Ticking or clearing h1 ("ЗвітноЇ") or h2 ("Звітної нової") sets the other to the opposite.
void setHeadKind(db::Table& head, std::int64_t recno, std::string_view field, bool value);
// "Узяти из налаштування": h10, h17, h18 from the card; with a working date also h7, h9 and h8.
// A missing card changes nothing.
void fillHeadFromCard(db::Table& head, std::int64_t recno, const OrgCard& card, pelt::text::Date curDate);
// "1" for months 1-3, ... "4" for 10-12.
int quarterOf(int month);

// --- section I (nal2_1 and its lines nal2_2) ---
// A new invoice with a new key, marked as typed (an import never takes it for one of its own); its record
// number.
std::int64_t addIssuedInvoice(db::Table& nal2_1);
// Marks the invoice and its lines deleted, in one transaction. Nothing for a deleted or missing row.
void deleteIssuedInvoice(db::Table& nal2_1, db::Table& nal2_2, std::int64_t recno);
// Marks every invoice and every line deleted, in one transaction.
void deleteAllIssued(db::Table& nal2_1, db::Table& nal2_2);

// --- the invoice typed on the paper form ---
// A line numbered one above the count of the invoice's undeleted lines, shipped today, unit "ШТ.".
std::int64_t addInvoiceLine(db::Table& nal2_2, std::string_view invoiceKey, pelt::text::Date today);
void deleteInvoiceLines(db::Table& nal2_2, std::string_view invoiceKey);
// "Суммировать": line totals, then the section totals of the invoice, in one transaction.
void sumInvoice(db::Table& nal2_1, db::Table& nal2_2, std::int64_t recno);
// The seller from the card: f1 today, f2 napos, f4 adres, f5 codnalog; the document number f3 stays.
// A missing card changes nothing.
void fillSeller(db::Table& nal2_1, std::int64_t recno, const OrgCard& card, pelt::text::Date today);
// The invoice's undeleted lines by line number.
std::vector<db::Record> invoiceLines(const db::Table& nal2_2, std::string_view invoiceKey);

// --- section II (nal1_1) ---
// A new row of `today`, marked as typed; its record number.
std::int64_t addReceivedRow(db::Table& nal1_1, pelt::text::Date today);
void deleteAllReceived(db::Table& nal1_1);

// The query of the rows not marked deleted whose date field lies between the two dates (both included),
// in stored order; with `fields` named, only those are read and the others left empty.
db::Query periodQuery(std::string_view dateField, pelt::text::Date from, pelt::text::Date to,
                      std::vector<std::string> fields = {});
// The rows of periodQuery.
std::vector<db::Record> rowsBetween(const db::Table& table, std::string_view dateField, pelt::text::Date from,
                                    pelt::text::Date to, std::vector<std::string> fields = {});

}  // namespace pelt::reports::tax

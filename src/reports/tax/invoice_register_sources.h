#pragma once
// The accounting product's tables the register imports read, written as that product keeps them:
// postings (balans) with the invoice fields, counterparties (POS) and the enterprise's requisites
// (REQUISIT). The demo installation and the tests write them.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

struct InvoicePosting {
    int op = 40;
    pelt::text::Date datanch, kDatanch, datanchv, kDatav;
    std::string simvoli;
    std::int64_t nch = 0, kNch = 0;
    std::int64_t kpos = 0;
    std::string what;
    db::Decimal summe;
    int razgraf = 0, typen = 0;
    std::string zuzu, autoMark;
    int vnalkredit = 0;
    std::string bskre, sskre, bsdeb, ssdeb;
};

// A posting of an operation, date, invoice number, counterparty, text and amount; the rest blank.
InvoicePosting postingOf(int op, pelt::text::Date datanch, std::int64_t nch, std::int64_t kpos,
                         std::string what, db::Decimal summe);

struct PosRow {
    std::int64_t kpos = 0;
    std::string napos, identif;
};

void writeInvoicePostings(const std::filesystem::path& file, std::span<const InvoicePosting> postings);
// The same postings appended to the table at `file`, which keeps its fields and records and gains the
// invoice fields it lacks (a new table when there is none).
void appendInvoicePostings(const std::filesystem::path& file, std::span<const InvoicePosting> postings);
void writeCounterparties(const std::filesystem::path& file, std::span<const PosRow> rows);
void appendCounterparties(const std::filesystem::path& file, std::span<const PosRow> rows);
// One record with est_budjet, or none when `estBudjet` is empty.
void writeRequisit(const std::filesystem::path& file, const std::string& estBudjet);

}  // namespace pelt::reports::tax

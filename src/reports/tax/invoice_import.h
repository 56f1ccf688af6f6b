#pragma once
// The imports of the register from the accounting product's postings: issued invoices (operation 40)
// into nal2_1 and received invoices (operation 20) into nal1_1. Postings of a date range, optionally of
// one account, are joined to their counterparty, split into base and VAT by their text, grouped into
// invoices and appended; an invoice the register already holds is not appended again. A row is known by
// the posting it came from, which it keeps and the user does not edit, so correcting its date, number or
// counterparty does not make it new; a row typed in the register is never taken for an imported one.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/imports/outside_table.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

enum class InvoiceSide { Issued, Received };

// The dialog's boxes.
struct ImportRange {
    pelt::text::Date from, to;
    std::string account;     // "Бал.счет"; empty: every account
    std::string subAccount;  // "00": any sub-account
};

// One invoice as the postings give it.
struct ImportedInvoice {
    pelt::text::Date date;
    std::string number, name, taxNumber;
    db::Decimal base, vat;
    bool taxable = false;
    std::string reason;  // issued: "07", or blank for typen 0
    pelt::text::Date secondDate;
    std::string autoMark;
    std::int64_t vnalkredit = 0;
    std::string kind;
    std::string posting;  // the first posting's date, number and counterparty key: what the row keeps
};

// The invoices of the postings in the order they are appended.
std::vector<ImportedInvoice> invoicesOf(InvoiceSide side, const framework::imports::DbfColumns& pos,
                                        const framework::imports::DbfColumns& balans,
                                        const ImportRange& range);

// The import's outcome: a message to show when there is one (a stop, or the count of invoices left out).
struct InvoiceImportReply {
    bool stopped = false;
    std::string title;
    std::string text;
    int appended = 0;
    int skipped = 0;
};

// "Ok" of the import dialog: reads POS and balans (and REQUISIT for received invoices) through the paths
// of vuz.ini and appends the invoices in one transaction.
InvoiceImportReply importInvoices(InvoiceSide side, db::Table& target, const ImportRange& range,
                                  const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::tax

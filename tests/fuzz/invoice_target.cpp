/*
 * Runs one postings table through the import of issued and then of received tax invoices. The
 * books and the vuz.ini that points to them are written once, while the postings file and the
 * register database are new for each input. A stop or an out-of-range sum on the first side makes
 * the answer false but does not keep the second from being tried.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/tax/invoice_import.h"
#include "reports/tax/invoice_register_sources.h"
#include "reports/tax/invoice_register_tables.h"

namespace pelt::fuzz {

// The postings of the accounting product taken into both invoice registers, beside a fixed counterparty
// book and requisites; each input into registers as they were.
bool importInvoicePostings(std::string_view input) {
    namespace stdfs = std::filesystem;
    namespace tax = reports::tax;
    const stdfs::path balans = scratchFile("balans.dbf", input);
    const stdfs::path folder = balans.parent_path();
    // Writing vuz.ini once is enough because scratchFile gives balans.dbf the same path on each
    // call; only the bytes behind it change.
    static const bool books = [&] {
        const tax::PosRow pos[] = {{1, "ТОВ Бук", "111111111111"}, {2, "ПП Дуб", "222222222222"}};
        tax::writeCounterparties(folder / "POS.dbf", pos);
        tax::writeRequisit(folder / "REQUISIT.dbf", "0");
        scratchFile("vuz.ini", "[VORLEN_PATH]\r\nVORLEN_PATH_TO_POS=" + (folder / "POS.dbf").string() +
                                   "\r\nVORLEN_PATH_TO_BALANS=" + balans.string() +
                                   "\r\nVORLEN_PATH_TO_REQUISIT=" + (folder / "REQUISIT.dbf").string() +
                                   "\r\n");
        return true;
    }();
    (void)books;
    std::error_code ignored;
    // Removed before the container opens it, so that OpenOrCreate starts a new database and no
    // rows of an earlier input remain.
    stdfs::remove(folder / "kazna.db", ignored);
    db::Container report(folder / "kazna.db", db::OpenMode::OpenOrCreate);
    bool clean = true;
    for (const auto side : {tax::InvoiceSide::Issued, tax::InvoiceSide::Received}) {
        const db::TableDecl decl = side == tax::InvoiceSide::Issued ? tax::nal2_1Table() : tax::nal1_1Table();
        db::ensureTable(report, decl);
        db::Table target(report, decl);
        // Caught inside the loop, so a DecimalError for issued invoices leaves the received ones
        // to run.
        try {
            const auto reply =
                tax::importInvoices(side, target, {{2024, 1, 1}, {2024, 12, 31}, "", ""}, folder / "vuz.ini");
            clean = clean && !reply.stopped;
        } catch (const db::DecimalError&) {
            clean = false;  // sums beyond the range of amounts
        }
    }
    return clean;
}

}  // namespace pelt::fuzz

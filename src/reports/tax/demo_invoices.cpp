/*
 * Builds fixed counterparties and postings in memory, then writes the counterparties, the
 * requisites and the postings in turn, looking up each target path in vuz.ini first.
 */
#include "reports/tax/demo_invoices.h"

#include <vector>

#include "framework/imports/source_files.h"
#include "reports/tax/invoice_register_sources.h"

namespace pelt::reports::tax {

namespace {

// Sums are whole kopecks, so 1'000'000 is stored as 10000.00. Any operation other than 40 gets the
// accounts of a received invoice.
InvoicePosting posting(int op, pelt::text::Date d, std::int64_t nch, std::int64_t kpos, const char* what,
                       std::int64_t kopecks, const char* kind) {
    InvoicePosting p = postingOf(op, d, nch, kpos, what, db::Decimal::fromMantissa(kopecks, 2));
    p.datanchv = d;
    p.zuzu = kind;
    p.bskre = op == 40 ? "702" : "631";
    p.bsdeb = op == 40 ? "364" : "209";
    return p;
}

}  // namespace

void writeDemoInvoices(const std::filesystem::path& vuzIni, int year, int month) {
    const PosRow counterparties[] = {{9001, "ТОВ «Дніпровський книжковий дім»", "324567891045"},
                                     {9002, "ПП «Комп'ютерний сервіс»", "278901234567"},
                                     {9003, "ТОВ «Енергопостач»", "301234567890"}};
    // Creates the file's folder too, so the writers can be given a path whose folder did not exist
    // yet.
    auto pathOf = [&vuzIni](const char* key) {
        const std::filesystem::path file = framework::imports::configuredPath(vuzIni, key);
        std::filesystem::create_directories(file.parent_path());
        return file;
    };
    appendCounterparties(pathOf("VORLEN_PATH_TO_POS"), counterparties);
    writeRequisit(pathOf("VORLEN_PATH_TO_REQUISIT"), "1");
    auto d = [year, month](int day) { return pelt::text::Date{year, month, day}; };
    // VAT is a posting of its own, which the import tells by "ПДВ" in the text and joins by number
    // and counterparty: 101 becomes base 10000.00 and VAT 2000.00. The empty kind of 103 is
    // imported as "ПНП".
    std::vector<InvoicePosting> postings = {
        // Issued: two taxable invoices and an exempt one.
        posting(40, d(3), 101, 9001, "Оренда приміщення", 1'000'000, "ПНП"),
        posting(40, d(3), 101, 9001, "ПДВ 20%", 200'000, "ПНП"),
        posting(40, d(10), 102, 9002, "Навчальні послуги", 450'000, "ПНЕ"),
        posting(40, d(17), 103, 9001, "Реалізація видань", 300'000, ""),
        posting(40, d(17), 103, 9001, "ПДВ 20%", 60'000, ""),
        // Received: an electricity bill with VAT and a service act.
        posting(20, d(5), 5501, 9003, "Електроенергія", 250'000, "ПНП"),
        posting(20, d(5), 5501, 9003, "ПДВ", 50'000, "ПНП"),
        posting(20, d(12), 318, 9002, "Обслуговування комп'ютерів", 80'000, "ПНЕ"),
        posting(20, d(12), 318, 9002, "ПДВ", 16'000, "ПНЕ"),
    };
    // Index 2 is invoice 102, so keep the list's order. The import takes only 0 and 7 as taxable;
    // 3 sends its 4500.00 to f16 instead of f17.
    postings[2].razgraf = 3;
    appendInvoicePostings(pathOf("VORLEN_PATH_TO_BALANS"), postings);
}

}  // namespace pelt::reports::tax

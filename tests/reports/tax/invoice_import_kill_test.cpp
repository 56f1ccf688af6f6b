// An issued-invoice import killed at any moment leaves the register as it was or with every invoice.
#include <gtest/gtest.h>

#include "register_fixture.h"
#include "reports/tax/invoice_import.h"
#include "reports/tax/invoice_register_sources.h"
#include "support/kill_rounds.h"

namespace pelt::reports::tax {
namespace {

// Opens the file anew for each count, so the number comes from what is stored on disk and not from
// a connection used by the import.
std::int64_t countIn(const std::filesystem::path& file) {
    db::Container db(file);
    return db::Table(db, nal2_1Table()).count();
}

TEST(InvoiceImportKill, AKilledImportLeavesTheRegisterWholeEitherWay) {
    pelt::test::TempDir dir;
    const auto file = dir / "kazna.db";
    {
        db::Container db(file, db::OpenMode::OpenOrCreate);
        db::ensureTable(db, nal2_1Table());
        // One row typed beforehand makes the untouched state count 1, which differs from a
        // register that was emptied.
        db::Table(db, nal2_1Table()).insert(db::FieldValues{{"f3", "typed"}});
    }
    std::vector<InvoicePosting> postings;
    // The numbers 1 to 4000 make each posting an invoice of its own. The remainder keeps the day
    // between 1 and 28, so each date is valid and inside the range: i = 27 gives 28 March, i = 28
    // gives 1 March again.
    for (int i = 0; i < 4000; ++i)
        postings.push_back(
            postingOf(40, {2024, 3, i % 28 + 1}, i + 1, 1, "Реалізація", db::Decimal(100 + i)));
    writeInvoicePostings(dir / "balans.dbf", postings);
    const PosRow pos[] = {{1, "ТОВ Бук", "111"}};
    writeCounterparties(dir / "pos.dbf", pos);
    pelt::test::writeBytes(dir / "vuz.ini", "VORLEN_PATH_TO_POS=" + (dir / "pos.dbf").string() +
                                                "\r\nVORLEN_PATH_TO_BALANS=" + (dir / "balans.dbf").string() +
                                                "\r\n");
    const ImportRange march{{2024, 3, 1}, {2024, 3, 31}, "", ""};
    // Opens its own container on every call, so no connection stays open between runs while the
    // file is being restored.
    auto importOnce = [&] {
        db::Container db(file);
        db::Table nal2_1(db, nal2_1Table());
        return importInvoices(InvoiceSide::Issued, nal2_1, march, dir / "vuz.ini");
    };
    // Must be taken before the timed import below, otherwise restoring would bring back a register
    // that already holds the invoices.
    const pelt::test::SavedFiles saved({file});
    // The full run serves twice: it proves that an undisturbed import adds 4000 rows, and its
    // duration sets the longest delay, one and a half times as long, so kills can fall early, late
    // or after the end.
    const auto took = pelt::test::timeOf([&] { ASSERT_EQ(importOnce().appended, 4000); });
    ASSERT_EQ(countIn(file), 4001);
    pelt::test::killRounds({.rounds = 15,
                            .longest = took * 3 / 2,
                            .before = [&] { saved.restore(); },
                            .work = [&] { importOnce(); },
                            .after =
                                [&](int round, unsigned seed) {
                                    const std::int64_t n = countIn(file);
                                    // 1 is the typed row alone, 4001 is that row with the whole
                                    // import. A count between them would mean that part of the
                                    // import was stored.
                                    EXPECT_TRUE(n == 1 || n == 4001)
                                        << n << ", round " << round << ", seed " << seed;
                                }});
}

}  // namespace
}  // namespace pelt::reports::tax

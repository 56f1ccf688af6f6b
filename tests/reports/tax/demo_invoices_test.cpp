#include <gtest/gtest.h>

#include "framework/imports/source_files.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "register_fixture.h"
#include "reports/tax/demo_invoices.h"
#include "reports/tax/invoice_import.h"
#include "support/demo_state.h"

namespace pelt::reports::tax {
namespace {

TEST(DemoInvoices, AMonthOfTheDemoImportsOnceAndTheOtherPostingsStay) {
    pelt::test::TempDir dir;
    pelt::test::openDemoInstallation(dir.path());
    const auto vuzIni = dir / "demo" / "vuz.ini";
    const auto balans = framework::imports::configuredPath(vuzIni, "VORLEN_PATH_TO_BALANS");
    const auto pos = framework::imports::configuredPath(vuzIni, "VORLEN_PATH_TO_POS");
    std::filesystem::create_directories(balans.parent_path());
    // What another part of the demo wrote before: a posting of its own and a counterparty keyed by text.
    {
        // The DOS page, which lacks the letter "і" of the invoice texts.
        dbf::Writer w(balans,
                      {{"kfk", dbf::FieldType::Numeric, 4}, {"summe", dbf::FieldType::Numeric, 15, 2}});
        const std::vector<dbf::Value> row = {db::Decimal(1), db::Decimal(5)};
        w.append(row);
        w.finish();
        dbf::Writer p(pos,
                      {{"kpos", dbf::FieldType::Character, 10}, {"napos", dbf::FieldType::Character, 60}},
                      dbf::WriteOptions(text::CodePage::Cp1251));
        const std::vector<dbf::Value> firm = {std::string("1"), std::string("ТОВ «Дніпро-Сервіс»")};
        p.append(firm);
        p.finish();
    }
    writeDemoInvoices(vuzIni, 2024, 3);
    const dbf::Table merged = dbf::readAll(balans);
    ASSERT_EQ(merged.rows.size(), 10U);
    EXPECT_EQ(std::get<db::Decimal>(merged.rows[0].values[0]), db::Decimal(1));
    EXPECT_EQ(dbf::readAll(pos).rows.size(), 4U);

    test::RegisterFixture f;
    const ImportRange march{{2024, 3, 1}, {2024, 3, 31}, "", ""};
    EXPECT_EQ(importInvoices(InvoiceSide::Issued, f.nal2_1, march, vuzIni).appended, 3);
    const InvoiceImportReply again = importInvoices(InvoiceSide::Issued, f.nal2_1, march, vuzIni);
    EXPECT_EQ(again.appended, 0);
    EXPECT_EQ(again.skipped, 3);
    EXPECT_EQ(f.nal2_1.count(), 3);
    // 10,000.00 + 2,000.00 VAT; the exempt 4,500.00; 3,000.00 + 600.00.
    EXPECT_EQ(f.nal2_1.sum("f30"), test::dec("20100"));
    EXPECT_EQ(f.nal2_1.sum("f16"), test::dec("4500"));
    EXPECT_EQ(importInvoices(InvoiceSide::Received, f.nal1_1, march, vuzIni).appended, 2);
    // A budget institution: the VAT goes to f8 whatever the credit mark.
    EXPECT_EQ(f.nal1_1.sum("f8"), test::dec("660"));
}

}  // namespace
}  // namespace pelt::reports::tax

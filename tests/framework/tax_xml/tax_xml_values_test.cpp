/*
 * Checks the text forms that go into a tax XML report: office codes split in two, whole and
 * two-decimal amounts, dates, escaped text and the report's file name. Each test passes literals
 * straight to the helpers and compares exact text, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "framework/tax_xml/values.h"

namespace pelt::framework::tax_xml {
namespace {

using db::Decimal;

// The parse result is dereferenced unchecked, so the text must be a valid number.
Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(TaxXmlValues, OfficeCodeSplitsIntoRegionAndDistrict) {
    struct Case {
        const char* code;
        const char* region;
        const char* district;
    };
    // Each half loses its leading zero: "0512" gives "05" and "12", printed as 5 and 12.
    // Surrounding blanks are ignored.
    for (const Case& c : {Case{"0512", "5", "12"}, Case{"2650", "26", "50"}, Case{"1005", "10", "5"},
                          Case{"0109", "1", "9"}, Case{" 2650 ", "26", "50"}, Case{"", "", ""}}) {
        const OfficeParts parts = officeParts(c.code);
        EXPECT_EQ(parts.region, c.region) << c.code;
        EXPECT_EQ(parts.district, c.district) << c.code;
    }
}

TEST(TaxXmlValues, AmountsDatesAndTextTakeTheirForms) {
    // The sum is 100.50, and halves round away from zero, so 0.50 gives 1 and -0.50 gives -1.
    EXPECT_EQ(wholeUnits(dec("100.25") + dec("0.25")), "101");
    EXPECT_EQ(wholeUnits(dec("0.50")), "1");
    EXPECT_EQ(wholeUnits(dec("-0.50")), "-1");
    EXPECT_EQ(wholeUnits(dec("1234.49")), "1234");
    EXPECT_EQ(twoDecimals(dec("100.4")), "100.40");
    EXPECT_EQ(twoDecimals(dec("-3")), "-3.00");
    EXPECT_EQ(twoDecimals(Decimal()), "0.00");
    EXPECT_EQ(twoDecimals(dec("1234.5")), "1234.50");
    EXPECT_EQ(ddmmyyyy({2011, 3, 5}), "05032011");
    EXPECT_EQ(ddmmyyyy({}), "");
    EXPECT_EQ(escaped("Бук & Ко <Лісгосп>"), "Бук &amp; Ко &lt;Лісгосп&gt;");
    EXPECT_EQ(trimmed("  ТОВ \"Ліс\"  "), "ТОВ \"Ліс\"");
    EXPECT_EQ(leadingNumber(" 12а"), 12);
    EXPECT_EQ(leadingNumber("А12"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
}

TEST(TaxXmlValues, FileNameJoinsItsParts) {
    // Office 2650, code 12345678, a report for March 2011.
    EXPECT_EQ(fileName({"2650", "12345678", "J0215104", 1, 3, 2011}),
              "26500012345678J0215104100000000110320112650.xml");
    // A ten-character code enters unchanged; a new report; no office code at all.
    EXPECT_EQ(fileName({"0109", "1234567890", "J1201507", 2, 11, 2024}),
              "01091234567890J1201507200000000111120240109.xml");
    // Without an office code both ends of the name drop out, so it closes with the year.
    EXPECT_EQ(fileName({"", "12345678", "J1201507", 1, 1, 2025}), "0012345678J120150710000000011012025.xml");
    EXPECT_EQ(fileTaxpayerCode(" 12345678 "), "0012345678");
    EXPECT_EQ(fileTaxpayerCode("123456789"), "123456789");
}

}  // namespace
}  // namespace pelt::framework::tax_xml

#pragma once
// Value forms and file-name parts of the tax service's XML declarations.
#include <string>
#include <string_view>

#include "platform/db/decimal.h"
#include "platform/text/date.h"

namespace pelt::framework::tax_xml {

// The value without surrounding blanks.
std::string trimmed(std::string_view text);
// "&", "<" and ">" as the standard character references; everything else unchanged.
std::string escaped(std::string_view text);
// "1234.50", "-3.00", "0.00": exactly two decimals, "." as separator, no grouping.
std::string twoDecimals(const db::Decimal& amount);
// The amount rounded to a whole number, halves away from zero: 100.50 -> "101", -0.50 -> "-1".
std::string wholeUnits(const db::Decimal& amount);
// "05032011": day and month with a leading zero, four-digit year; the empty date gives empty text.
std::string ddmmyyyy(pelt::text::Date date);
// Decimal digits without leading zeros.
std::string number(long long value);
// The whole number a text starts with after blanks (an optional sign, then digits); 0 when it has none.
long long leadingNumber(std::string_view text);

// Region and district of a tax-office code (two digits each, a leading "0" dropped):
// "0512" -> 5 and 12, "2650" -> 26 and 50, "0109" -> 1 and 9. An empty code gives empty parts.
struct OfficeParts {
    std::string region;
    std::string district;
};
OfficeParts officeParts(std::string_view kodDpi);

// Taxpayer code of a file name: the trimmed code with "00" in front when it is exactly 8 characters long.
std::string fileTaxpayerCode(std::string_view edrpou);

// Parts of a declaration's file name, joined without separators:
// office code, taxpayer code, document code (such as "J1201507"), state digit, "0000000011"
// (document type 00, number 0000001, period type 1), month as two digits, year, office code again, ".xml".
struct FileNameParts {
    std::string kodDpi;    // as stored, trimmed
    std::string edrpou;    // trimmed; "00" is put in front of an 8-character code
    std::string document;  // code, sub-code and two-digit version
    int state = 1;         // 1 report, 2 new report, 3 clarifying
    int month = 0;
    int year = 0;
    std::string typeNumberPeriod = "0000000011";
};
std::string fileName(const FileNameParts& parts);

}  // namespace pelt::framework::tax_xml

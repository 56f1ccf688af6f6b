#pragma once
// The texts that every record of a report-generator sheet's data table carries: form numbers, period
// wording, institution and codes, periodicity words, and the signatures.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/dbf/field.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

using SheetTexts = std::vector<std::pair<std::string, std::string>>;

// c1 to p3 of the report `id` on the KPK named `kpkName`.
SheetTexts sheetLead(const TreasuryLayout& form, const SheetHeading& heading,
                     const framework::report::ReportIdentity& id, const std::string& kpkName,
                     const print::SettingLookup& setting);
// boss_name, boss, buh_name, buh and prov_kazn.
SheetTexts sheetSignatures(const print::SettingLookup& setting);

// Text fields as wide as their values, at least one character.
std::vector<dbf::Field> textFields(const SheetTexts& texts);

// The settings' CODE_SET and CODE_SET_NAME as the heading shows them ("05 Назва"; "0" for code 0).
std::string spendingUnitText(std::int64_t code, std::string_view name);

std::size_t charCount(std::string_view utf8);

// The report's printed rows (plainPrintRows) with the sub-heading row "у тому числі:", numbered
// `subRow` and holding zeros, among them in row-number order.
std::vector<FormPrintRow> sheetRows(const TreasuryLayout& form, const db::Table& report,
                                    const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                                    std::int64_t subRow);
// The KPK's name in the book; empty when the book has no such KPK.
std::string kpkNameOf(const db::Table& kpkBook, std::int64_t kpk);

// An amount as a sheet shows it by NL: -1 "X"; NL 1: a zero "0.00"; a zero with NL 0, and every
// amount of the sub-heading row, blank; a zero with NL 2 "---"; otherwise the plain number with
// `decimals` places.
std::string sheetAmountText(const db::Decimal& amount, int nl, bool subRow, int decimals = 2);

}  // namespace pelt::reports::treasury::prints

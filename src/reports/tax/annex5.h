#pragma once
// Annex 5 of the VAT declaration: its heads in nal5_main and its two sections, filled once from the
// registers of issued (nal2_1) and received (nal1_1) tax invoices for the annex's period, then kept by
// hand; the report-kind boxes; deleting an annex with its rows.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax {

struct Annex5Tables {
    db::Table& heads;      // nal5_main
    db::Table& buyers;     // nal5_1
    db::Table& suppliers;  // nal5_2
};

// The period a "Редактировать" fills from: the annex's date to the last day of its month.
std::pair<text::Date, text::Date> editPeriod(const text::Date& annexDate);

// Fills each section of the annex that holds no unmarked row from its register (a null register: that
// section is left as it is), one row per qualifying invoice, in one transaction; gives the rows added
// to section I and to section II.
std::pair<int, int> fillSections(const Annex5Tables& tables, const db::Table* issued,
                                 const db::Table* received, std::string_view key, const text::Date& from,
                                 const text::Date& to);

// A hand-made row of a section (`auto` false); gives its record number.
std::int64_t addSectionRow(db::Table& section, std::string_view key);
// Marks every row of the annex in the section.
void deleteSectionRows(db::Table& section, std::string_view key);
// Marks the annex's rows of both sections and then its head, in one transaction.
void deleteAnnex(const Annex5Tables& tables, std::string_view key);

// The three report-kind boxes ("Звітний", "Звітний новий", "Уточнюючий") after box `box` was set or
// cleared: setting clears the others; clearing sets another, so that one stays set.
std::array<bool, 3> reportKindsAfter(std::array<bool, 3> kinds, int box, bool checked);

}  // namespace pelt::reports::tax

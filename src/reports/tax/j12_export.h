#pragma once
// The register of issued and received tax invoices as the J12 XML declaration: the head, section I from
// nal2_1, section II from nal1_1 for a period, their totals and the signatories.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/tax/invoice_register.h"

namespace pelt::reports::tax {

// What the export takes besides the tables: the period, the organisation's globals and card.
struct J12Inputs {
    pelt::text::Date from, to;
    std::string edrpou, rName, boss, buh;  // the current organisation's globals
    OrgCard card;                          // identif, codnalog, KOD_DPI, BOSS_IDKOD, BUH_IDKOD
    std::string software;                  // the SOFTWARE element
};

inline constexpr std::string_view kJ12Document = "J1201507";

// The schema named by the first filled mark of the head (h11, h12, h13, h16); nullopt when none is.
std::optional<std::string> j12Schema(const db::Record& head);

// The file name of the default path for a month: office code, taxpayer code, "J1201507", the state
// digit (2 when the head's h2 is set), "0000000011", the month, the year, the office code, ".xml".
std::string j12FileName(const OrgCard& card, std::string_view edrpou, bool newReport, pelt::text::Date date);

// The declaration's bytes. Throws framework::tax_xml::TaxXmlError for a character Windows-1251 lacks.
// The head must name a schema (j12Schema).
std::string j12Declaration(const db::Table& nal2_1, const db::Table& nal1_1, const db::Record& head,
                           const J12Inputs& in);

// "Ok" of the XML dialog: checks the boxes and the head, writes the file. The message to show: an error
// (nothing written) or the end message naming the file.
struct J12Outcome {
    bool written = false;
    std::string title;
    std::string text;
};
inline constexpr std::string_view kJ12FillAll = "Заповніть усі поля!";
inline constexpr std::string_view kJ12NoMark = "Заповніть у шапці реєстру відмітку про форму декларації!";
J12Outcome exportJ12(const db::Table& nal2_1, const db::Table& nal1_1, const db::Table& nal1_main,
                     const J12Inputs& in, std::string_view path);

}  // namespace pelt::reports::tax

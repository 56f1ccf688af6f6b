#pragma once
// Annex 5 as the tax service's XML declaration J0215104: buyers by code (section I), suppliers with the
// right to tax credit (section II) and without it (section III) by code, year and month, with their
// totals; and the same body under the VAT declaration window's head values.
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "reports/tax/annex5_groups.h"

namespace pelt::reports::tax {

enum class Annex5Variant { Annex, Declaration };

struct Annex5Xml {
    db::Record head;  // nal5_main
    std::vector<Annex5Row> buyers, suppliers;
    std::string kodDpi, edrpou, rName, boss, buh;
    text::Date filled;     // the filling date
    std::string software;  // the SOFTWARE element
};

// The proposed file name: tax office, taxpayer, "J0215104", the kind's state digit, "0000000011", month
// and year of the annex, tax office again, ".xml".
std::string annex5FileName(const Annex5Xml& annex);
// The declaration's bytes in Windows-1251; framework::tax_xml::TaxXmlError naming the element when a
// text holds a character that code page lacks.
std::string annex5Declaration(const Annex5Xml& annex, Annex5Variant variant = Annex5Variant::Annex);

}  // namespace pelt::reports::tax

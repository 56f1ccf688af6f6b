/*
 * Writes the report rows as a DBF table of texts for the document template. The fixed fields come
 * first, then one field per declared cell, and the date line is repeated in every record.
 */
#include "reports/payroll/pay_document.h"

#include <algorithm>

#include "framework/print/heading_words.h"
#include "platform/dbf/writer.h"
#include "platform/text/trim.h"

namespace pelt::reports::payroll {
namespace {

constexpr int kAmountWidth = 20;

std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

}  // namespace

std::string documentAmount(const db::Decimal& amount) { return amount.toString(2); }

std::string documentDateLine(const text::Date& date) {
    return "станом на \"" + std::to_string(date.day) + "\" " + print::genitiveMonth(date.month) + " " +
           std::to_string(date.year) + " г.";
}

// Only the extension changes: a template "x.doc" would read "x.dbf" in the same folder.
std::filesystem::path documentData(const std::filesystem::path& sabFolder, const PayDeclaration& decl) {
    return sabFolder / std::filesystem::path(decl.documentTemplate).replace_extension(".dbf");
}

void writeDocumentData(const std::filesystem::path& file, const PayDeclaration& decl,
                       const std::vector<db::Record>& rows, const text::Date& date) {
    const std::string dateLine = documentDateLine(date);
    std::vector<dbf::Field> fields = {{"DATELINE", dbf::FieldType::Character, 60},
                                      {"NSTR", dbf::FieldType::Character, 6},
                                      {"KEKV", dbf::FieldType::Character, 6},
                                      {"CNAME", dbf::FieldType::Character, 254}};
    for (const std::string& cell : decl.cells) {
        std::string name = cell;
        // Field names are the cell names in capitals, so n1 becomes N1. The `unsigned char`
        // parameter matters because `toupper` is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        fields.push_back({name, dbf::FieldType::Character, kAmountWidth});
    }
    std::vector<dbf::Row> records;
    for (const db::Record& row : rows) {
        dbf::Row record;
        // Not every report table has a kekv column; a missing one counts as 0 and so gives an
        // empty text.
        const std::int64_t kekv = row.layout().find("kekv") ? whole(row["kekv"]) : 0;
        // Values are matched to fields by position, so this order must follow `fields`, with the
        // cells appended in the same order in both loops.
        record.values = {dateLine, std::to_string(whole(row["nstr"])),
                         kekv == 0 ? std::string() : std::to_string(kekv),
                         std::string(text::trimBlanks(row["cname"].text()))};
        for (const std::string& cell : decl.cells)
            record.values.emplace_back(documentAmount(row[cell].decimal()));
        records.push_back(std::move(record));
    }
    dbf::writeTable(file, fields, records, dbf::WriteOptions(text::CodePage::Cp1251));
}

}  // namespace pelt::reports::payroll

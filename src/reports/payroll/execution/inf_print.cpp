/*
 * Writes the rows of a period to a dbf file and then has the report template run on it. The
 * table's own fields come first, followed by the period text and the signatures, repeated in every
 * record.
 */
#include "reports/payroll/execution/inf_print.h"

#include <chrono>

#include "platform/dbf/writer.h"

namespace pelt::reports::payroll::execution {
namespace {

constexpr int kSignatureWidth = 254;

dbf::Field dbfField(const db::FieldDecl& f) {
    // The cast through char relies on both enumerations using the same letter for a field type.
    return {f.name, static_cast<dbf::FieldType>(static_cast<char>(f.type)), f.width, f.decimals};
}

dbf::Value dbfValue(const db::FieldDecl& f, const db::Value& v) {
    if (f.type == db::FieldType::Date) {
        const auto d = text::parseStorageDate(v.date());
        // A missing or empty date is written as a blank field.
        if (!d || d->isEmpty()) return std::monostate{};
        return std::chrono::year_month_day{std::chrono::year(d->year), std::chrono::month(d->month),
                                           std::chrono::day(d->day)};
    }
    // The value takes the scale of its field: 12.5 in a field of two decimals becomes 12.50.
    if (f.isScaled()) return v.decimal().rescaled(f.decimals);
    return std::string(v.text());
}

}  // namespace

void writeInfData(const std::filesystem::path& sab, const db::Table& table, const InfPeriod& period,
                  const InfSignatures& signatures) {
    const std::filesystem::path file = sab / kInfData;
    std::vector<dbf::Field> fields;
    for (const db::FieldDecl& f : table.decl().fields) fields.push_back(dbfField(f));
    // 26 is the length of the period text in the single-byte page: 2 + 10 + 4 + 10.
    fields.push_back({"dat", dbf::FieldType::Character, 26, 0});
    for (const char* name : {"buh", "boss", "boss_name", "buh_name"})
        fields.push_back({name, dbf::FieldType::Character, kSignatureWidth, 0});
    dbf::Writer writer(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    const std::string dat = periodText(period);
    for (const db::Record& row : reportRows(table, period)) {
        std::vector<dbf::Value> values;
        for (const db::FieldDecl& f : table.decl().fields) values.push_back(dbfValue(f, row[f.name]));
        // The order must match that of the five fields added above, since values are appended by
        // position.
        for (const std::string* s :
             {&dat, &signatures.buh, &signatures.boss, &signatures.boss_name, &signatures.buh_name})
            values.emplace_back(*s);
        writer.append(values);
    }
    writer.finish();
}

void printInf(const std::filesystem::path& sab, const db::Table& table, const InfPeriod& period,
              const InfSignatures& signatures,
              const std::function<void(const std::filesystem::path&)>& runRep) {
    // The data file is finished before the template is run. With an empty runRep just the file is
    // written.
    writeInfData(sab, table, period, signatures);
    if (runRep) runRep(sab / kInfTemplate);
}

}  // namespace pelt::reports::payroll::execution

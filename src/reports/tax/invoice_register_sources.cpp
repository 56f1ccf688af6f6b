#include "reports/tax/invoice_register_sources.h"

#include <vector>

#include "platform/dbf/writer.h"

namespace pelt::reports::tax {
namespace {

using dbf::Field;
using dbf::FieldType;

dbf::Value dateValue(const pelt::text::Date& d) {
    if (d.isEmpty()) return std::monostate{};
    return std::chrono::year_month_day{std::chrono::year(d.year),
                                       std::chrono::month(static_cast<unsigned>(d.month)),
                                       std::chrono::day(static_cast<unsigned>(d.day))};
}

dbf::Value whole(std::int64_t n) { return db::Decimal(n); }

}  // namespace

void writeInvoicePostings(const std::filesystem::path& file, std::span<const InvoicePosting> postings) {
    dbf::Writer w(file, {{"op", FieldType::Numeric, 3},        {"datanch", FieldType::Date},
                         {"k_datanch", FieldType::Date},       {"datanchv", FieldType::Date},
                         {"k_datav", FieldType::Date},         {"simvoli", FieldType::Character, 5},
                         {"nch", FieldType::Numeric, 10},      {"k_nch", FieldType::Numeric, 10},
                         {"kpos", FieldType::Numeric, 8},      {"what", FieldType::Character, 60},
                         {"summe", FieldType::Numeric, 15, 2}, {"razgraf", FieldType::Numeric, 2},
                         {"typen", FieldType::Numeric, 2},     {"zuzu", FieldType::Character, 5},
                         {"auto", FieldType::Character, 5},    {"vnalkredit", FieldType::Numeric, 1},
                         {"bskre", FieldType::Character, 3},   {"sskre", FieldType::Character, 2},
                         {"bsdeb", FieldType::Character, 3},   {"ssdeb", FieldType::Character, 2}},
                  dbf::WriteOptions(text::CodePage::Cp1251));
    std::vector<dbf::Value> values;
    for (const InvoicePosting& p : postings) {
        values = {whole(p.op),
                  dateValue(p.datanch),
                  dateValue(p.kDatanch),
                  dateValue(p.datanchv),
                  dateValue(p.kDatav),
                  p.simvoli,
                  whole(p.nch),
                  whole(p.kNch),
                  whole(p.kpos),
                  p.what,
                  p.summe,
                  whole(p.razgraf),
                  whole(p.typen),
                  p.zuzu,
                  p.autoMark,
                  whole(p.vnalkredit),
                  p.bskre,
                  p.sskre,
                  p.bsdeb,
                  p.ssdeb};
        w.append(values);
    }
    w.finish();
}

void writeCounterparties(const std::filesystem::path& file, std::span<const PosRow> rows) {
    dbf::Writer w(file,
                  {{"kpos", FieldType::Numeric, 8},
                   {"napos", FieldType::Character, 120},
                   {"identif", FieldType::Character, 12}},
                  dbf::WriteOptions(text::CodePage::Cp1251));
    for (const PosRow& r : rows) {
        const std::vector<dbf::Value> values = {whole(r.kpos), r.napos, r.identif};
        w.append(values);
    }
    w.finish();
}

void writeRequisit(const std::filesystem::path& file, const std::string& estBudjet) {
    dbf::Writer w(file, {{"est_budjet", FieldType::Character, 5}}, dbf::WriteOptions(text::CodePage::Cp1251));
    if (!estBudjet.empty()) {
        const std::vector<dbf::Value> values = {estBudjet};
        w.append(values);
    }
    w.finish();
}

}  // namespace pelt::reports::tax

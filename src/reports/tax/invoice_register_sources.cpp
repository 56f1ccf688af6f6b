/*
 * Turns postings, counterparties and the requisites record into dbf tables in code page 1251. The
 * write functions make a table from the given records alone, while the append functions go through
 * appendRecords, which reads the old table whole, merges the field lists and writes everything
 * back. Field lists and value lists are separate and are matched by position, so a field added to
 * one needs its value at the same place in the other.
 */
#include "reports/tax/invoice_register_sources.h"

#include <vector>

#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "platform/text/case_fold.h"

namespace pelt::reports::tax {
namespace {

using dbf::Field;
using dbf::FieldType;

// An empty date has no valid calendar day, so it becomes monostate, the variant's "no value",
// instead of a year_month_day built from its parts.
dbf::Value dateValue(const pelt::text::Date& d) {
    if (d.isEmpty()) return std::monostate{};
    return std::chrono::year_month_day{std::chrono::year(d.year),
                                       std::chrono::month(static_cast<unsigned>(d.month)),
                                       std::chrono::day(static_cast<unsigned>(d.day))};
}

// Integers go in as Decimal, the one number type these records use; fitted relies on that when it
// looks for a number to turn into text.
dbf::Value whole(std::int64_t n) { return db::Decimal(n); }

// The first figure is the width, the second the decimals: summe has 15 and 2, the other numbers
// none. The order is that of postingValues.
std::vector<dbf::Field> postingFields() {
    return {{"op", FieldType::Numeric, 3},        {"datanch", FieldType::Date},
            {"k_datanch", FieldType::Date},       {"datanchv", FieldType::Date},
            {"k_datav", FieldType::Date},         {"simvoli", FieldType::Character, 5},
            {"nch", FieldType::Numeric, 10},      {"k_nch", FieldType::Numeric, 10},
            {"kpos", FieldType::Numeric, 8},      {"what", FieldType::Character, 60},
            {"summe", FieldType::Numeric, 15, 2}, {"razgraf", FieldType::Numeric, 2},
            {"typen", FieldType::Numeric, 2},     {"zuzu", FieldType::Character, 5},
            {"auto", FieldType::Character, 5},    {"vnalkredit", FieldType::Numeric, 1},
            {"bskre", FieldType::Character, 3},   {"sskre", FieldType::Character, 2},
            {"bsdeb", FieldType::Character, 3},   {"ssdeb", FieldType::Character, 2}};
}

// Gives 20 values in exactly the order of postingFields. Swapping two of them would put a value
// under another field's name.
std::vector<dbf::Value> postingValues(const InvoicePosting& p) {
    return {whole(p.op),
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
}

// Ignores case, so an existing table's KPOS takes the values of kpos instead of gaining a second
// field.
bool sameName(const std::string& a, const std::string& b) { return text::equalsIgnoreCase(a, b); }

}  // namespace

// Fields not set here keep the defaults of InvoicePosting: zero numbers, empty texts and empty
// dates. The given op replaces the default 40.
InvoicePosting postingOf(int op, pelt::text::Date datanch, std::int64_t nch, std::int64_t kpos,
                         std::string what, db::Decimal summe) {
    InvoicePosting p;
    p.op = op;
    p.datanch = datanch;
    p.nch = nch;
    p.kpos = kpos;
    p.what = std::move(what);
    p.summe = summe;
    return p;
}

void writeInvoicePostings(const std::filesystem::path& file, std::span<const InvoicePosting> postings) {
    dbf::Writer w(file, postingFields(), dbf::WriteOptions(text::CodePage::Cp1251));
    for (const InvoicePosting& p : postings) w.append(postingValues(p));
    w.finish();
}

namespace {

// A value written into a field of another type than its own: a number into a text field as its digits.
dbf::Value fitted(const dbf::Field& field, dbf::Value value) {
    // Only a number bound for a text field is converted, e.g. kpos 125 becomes "125" where an
    // existing table keeps kpos as characters. Other combinations pass through unchanged.
    if (field.type == FieldType::Character)
        if (const auto* n = std::get_if<db::Decimal>(&value)) return n->toString();
    return value;
}

// Appends records to the table at `file`, which keeps its fields and records and gains those of `own`
// it lacks; a new table of `own` when there is none. The table is written in 1251 (marked so), which holds
// the Ukrainian letters the DOS page lacks.
void appendRecords(const std::filesystem::path& file, const std::vector<dbf::Field>& own,
                   const std::vector<std::vector<dbf::Value>>& records) {
    std::error_code ec;
    std::vector<dbf::Field> fields;
    std::vector<dbf::Row> rows;
    if (std::filesystem::exists(file, ec)) {
        // The reader lives only inside this block: it is gone, and all records are in memory,
        // before the writer opens the same path.
        dbf::Reader r(file);
        fields = r.fields();
        dbf::Row row;
        while (r.next(row)) rows.push_back(row);
    }
    // With KPOS, NAPOS on disk and kpos, napos, identif in `own`, `at` becomes 0, 1, 2 and the
    // merged table has three fields.
    std::vector<std::size_t> at;  // where each field of `own` stands in the merged table
    for (const dbf::Field& f : own) {
        std::size_t i = 0;
        while (i < fields.size() && !sameName(fields[i].name, f.name)) ++i;
        // A field already there keeps its own type and width. A missing one goes to the end, so
        // the positions of the old values stay valid.
        if (i == fields.size()) fields.push_back(f);
        at.push_back(i);
    }
    dbf::Writer w(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    for (dbf::Row& row : rows) {
        // Old records are shorter than the merged field list when fields were added; they are
        // padded to full length, and their deletion mark is carried over.
        row.values.resize(fields.size());
        w.append(row.values, row.deleted);
    }
    for (const std::vector<dbf::Value>& record : records) {
        // Fields that `own` does not name keep a default value. Records are not compared with the
        // old ones, so appending the same one twice stores it twice.
        std::vector<dbf::Value> values(fields.size());
        for (std::size_t i = 0; i < record.size(); ++i) values[at[i]] = fitted(fields[at[i]], record[i]);
        w.append(values);
    }
    w.finish();
}

std::vector<dbf::Field> posFields() {
    return {{"kpos", FieldType::Numeric, 8},
            {"napos", FieldType::Character, 120},
            {"identif", FieldType::Character, 12}};
}

}  // namespace

// With no postings the table is still rewritten, and gains the invoice fields it lacks.
void appendInvoicePostings(const std::filesystem::path& file, std::span<const InvoicePosting> postings) {
    std::vector<std::vector<dbf::Value>> records;
    for (const InvoicePosting& p : postings) records.push_back(postingValues(p));
    appendRecords(file, postingFields(), records);
}

// Each value list follows the order of posFields. A kpos already in the table is not looked up, so
// its old record stays beside the new one.
void appendCounterparties(const std::filesystem::path& file, std::span<const PosRow> rows) {
    std::vector<std::vector<dbf::Value>> records;
    for (const PosRow& r : rows) records.push_back({whole(r.kpos), r.napos, r.identif});
    appendRecords(file, posFields(), records);
}

void writeCounterparties(const std::filesystem::path& file, std::span<const PosRow> rows) {
    // The same three fields as posFields, which serves the append path; a change to one belongs in
    // both.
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
    // The table with its field is made in either case; an empty text leaves it without records,
    // not with one blank record.
    if (!estBudjet.empty()) {
        const std::vector<dbf::Value> values = {estBudjet};
        w.append(values);
    }
    w.finish();
}

}  // namespace pelt::reports::tax

/*
 * Works on one table of dated reports through a table pointer, the set's sole state, so each call
 * reads the rows afresh. The list hands out keys, find turns a key into a record number, and
 * reading, totalling, rounding and cell writes take that number. Totalling and rounding change a
 * copy of the record in memory and store it inside a transaction. Printing goes the other way: a
 * record becomes a one-row table with its period words, and each layout is filled from that table
 * without touching the stored row.
 */
#include "framework/record_set/record_set.h"

#include <algorithm>

#include "framework/record_set/quarter.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace pelt::framework::record_set {
namespace {

db::Value storageDate(const text::Date& d) { return db::DateText{text::toStorageText(d)}; }

// Decides which fields fieldsCopy reads as decimals: scaled amounts and plain integers alike.
bool isNumber(const db::FieldDecl& f) { return f.isScaled() || f.type == db::FieldType::Integer; }

}  // namespace

// A stored date that does not parse becomes the empty date, for which quarterOf gives 0, so such a
// record has no previous quarter.
text::Date recordDate(const db::Record& record) {
    return text::parseStorageDate(record["ddate"].date()).value_or(text::Date{});
}

RecordSet::RecordSet(db::Table& table) : table_(&table) {}

std::vector<ListLine> RecordSet::list() const {
    std::vector<db::Record> rows = table_->fetch();
    // The sort must be stable: records of one date compare equal and keep the order fetch gave
    // them.
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["ddate"].date() > b["ddate"].date();
    });
    std::vector<ListLine> lines;
    for (const db::Record& r : rows)
        lines.push_back({std::string(r["pkey"].text()), text::toDayMonthYear(recordDate(r))});
    return lines;
}

std::optional<std::int64_t> RecordSet::create(int year, int quarter) {
    // Refused before quarterStart is called, so that function sees quarters 1 to 4 alone. For 2026
    // and quarter 2 the record is dated 1 April 2026.
    if (year < 1 || quarter < 1 || quarter > 4) return std::nullopt;
    return table_->insert(db::FieldValues{{"ddate", storageDate(quarterStart(year, quarter))}});
}

std::int64_t RecordSet::createOn(const text::Date& date) {
    if (date.isEmpty()) return table_->insert(db::FieldValues{});
    return table_->insert(db::FieldValues{{"ddate", storageDate(date)}});
}

std::variant<text::Date, std::string> boxDate(std::string_view box) {
    // An untouched mask leaves blanks and slashes, as in "  /  /    ", which counts as no date
    // rather than a bad one. Text such as "31/02/2026" passes this test and is left to the parser.
    if (box.find_first_not_of(" /") == std::string_view::npos) return std::string(kNoDate);
    const auto date = text::parseDayMonthYear(box);
    if (!date) return std::string(kBadDate) + std::string(box);
    return *date;
}

std::optional<std::int64_t> RecordSet::find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    auto cursor = table_->select({.where = "pkey = :pkey", .params = {{"pkey", std::string(key)}}});
    if (!cursor.next()) return std::nullopt;
    return cursor.record().recno();
}

void RecordSet::remove(std::string_view key) {
    if (key.empty()) return;
    table_->markDeleted(db::Query{.where = "pkey = :pkey", .params = {{"pkey", std::string(key)}}});
}

void RecordSet::remove(std::string_view key, const std::vector<std::pair<db::Table*, std::string>>& rows) {
    if (key.empty()) return;
    // The owned rows and the document itself are marked before the one commit, so an exception
    // from any marking leaves this method with the commit not reached.
    db::Transaction transaction(table_->container());
    for (const auto& [table, field] : rows)
        table->markDeleted(
            db::Query{.where = field + " = :key", .params = {{"key", std::string(key), field}}});
    remove(key);
    transaction.commit();
}

db::Record RecordSet::record(std::int64_t recno) const {
    auto row = table_->get(recno);
    // A row marked for deletion can still come back from get, so the mark is tested here and
    // treated like a missing row. Callers that may meet either must expect a DbError.
    if (!row || row->deleted()) throw db::DbError("Звіт не знайдено");
    return *row;
}

std::optional<db::Record> RecordSet::previousQuarter(const db::Record& current) const {
    const text::Date date = recordDate(current);
    const int quarter = quarterOf(date);
    // Catches the first quarter and also 0, the quarter of an undated record.
    if (quarter < 2) return std::nullopt;
    const text::Date from = quarterStart(date.year, quarter - 1);
    // A range is needed because createOn may store any day of a quarter. For a record of quarter 3
    // of 2026, from is 1 April and to is 30 June, month 4 + 2 with its last day.
    const text::Date to{date.year, from.month + 2, text::daysInMonth(date.year, from.month + 2)};
    auto cursor =
        table_->select({.where = "ddate >= :from AND ddate <= :to",
                        .params = {{"from", storageDate(from), "ddate"}, {"to", storageDate(to), "ddate"}}});
    if (!cursor.next()) return std::nullopt;
    return cursor.record();
}

std::string RecordSet::total(std::int64_t recno, const RecordSetDecl& decl) {
    db::Record current = record(recno);
    // The carry comes before the totals, which may depend on the carried cells. Without an earlier
    // record those cells keep what they hold, and a declaration without a carried function copies
    // nothing.
    if (const auto previous = previousQuarter(current); previous && decl.carried)
        for (const Carry& c : decl.carried(quarterOf(recordDate(current))))
            current[c.to] = (*previous)[c.from];
    // The check text does not stop the write below; it is handed back once the record is stored.
    const std::string check = decl.totals ? decl.totals(current) : std::string();
    db::Transaction transaction(table_->container());
    table_->update(current);
    transaction.commit();
    return check;
}

void RecordSet::round(std::int64_t recno) {
    std::vector<std::string> fields;
    // Integer fields are passed over, having no decimals to round.
    for (const db::FieldDecl& f : table_->decl().fields)
        if (f.isScaled()) fields.push_back(f.name);
    round(recno, fields);
}

void RecordSet::round(std::int64_t recno, const std::vector<std::string>& fields) {
    db::Record current = record(recno);
    // Each name must be a numeric field, since its value is read as a decimal.
    for (const std::string& f : fields) current[f] = current[f].decimal().rescaled(0);
    db::Transaction transaction(table_->container());
    table_->update(current);
    transaction.commit();
}

void RecordSet::writeCell(std::int64_t recno, std::string_view field, const db::Value& value) {
    table_->update(recno, {{std::string(field), value}});
}

print::PrintTable fieldsCopy(const db::Table& table, const db::Record& record, std::string name) {
    // Starts with one empty row. Each branch below adds one field and one value together, so the
    // nth value belongs to the nth field.
    print::PrintTable copy{std::move(name), {}, {{}}};
    for (const db::FieldDecl& f : table.decl().fields) {
        const db::Value& v = record[f.name];
        if (isNumber(f)) {
            copy.fields.push_back({f.name, lotrix::MemoryType::Number});
            copy.rows[0].emplace_back(v.decimal());
        } else if (f.type == db::FieldType::Logical) {
            copy.fields.push_back({f.name, lotrix::MemoryType::Logical});
            copy.rows[0].emplace_back(v.logical());
        } else if (f.isDateLike()) {
            // A date that does not parse, an unset one included, prints as empty text.
            const auto d = text::parseStorageDate(v.date());
            copy.fields.push_back({f.name, lotrix::MemoryType::Text});
            copy.rows[0].emplace_back(d ? text::toDayMonthYear(*d, '.') : std::string());
        } else {
            copy.fields.push_back({f.name, lotrix::MemoryType::Text});
            copy.rows[0].emplace_back(std::string(v.text()));
        }
    }
    return copy;
}

print::PrintTable printCopy(const db::Table& table, const db::Record& record) {
    print::PrintTable copy = fieldsCopy(table, record, "tmp1");
    // Added after the record's own fields, so it is the last column, with its value last in the
    // row.
    copy.fields.push_back({"Monthi", lotrix::MemoryType::Text});
    copy.rows[0].emplace_back(periodWords(recordDate(record)));
    return copy;
}

std::vector<print::PrintResult> renderRecord(const db::Table& table, const db::Record& record,
                                             const std::vector<std::string>& layouts,
                                             const std::filesystem::path& repFolder) {
    std::vector<print::PrintResult> pages;
    for (const std::string& layout : layouts)
        pages.push_back(
            print::renderPrint({.layout = layout, .tables = {printCopy(table, record)}}, repFolder));
    return pages;
}

}  // namespace pelt::framework::record_set

/*
 * Opens DBF tables and reads numbers, texts, dates and flags from their records. OutsideRows owns
 * the reader while records are taken one at a time; its rest() hands that reader to a DbfColumns,
 * which is how readColumns() works, while readColumnsOnDemand() builds one without decoding.
 * DbfColumns gives the same readings for decoded rows and for stored records, decoding the latter
 * into one shared scratch value. A caller finds a field's position with at() and passes it to the
 * readings. The page for unmarked tables is shared by the whole process and taken when a reader is
 * opened, so it has to be set before.
 */
#include "framework/imports/outside_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <memory>
#include <variant>

#include "framework/imports/source_files.h"
#include "framework/report/cells.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/value_decoding.h"
#include "platform/dbf/written_date.h"
#include "platform/text/app_conf.h"
#include "platform/text/trim.h"

namespace pelt::framework::imports {

// Text, dates and flags give 0 here without an error; DbfColumns::wholeNumberOf() is the reading
// that parses text and throws.
std::int64_t wholeOf(const dbf::Value& v) {
    if (const auto* d = std::get_if<db::Decimal>(&v)) return report::wholeOf(db::Value(*d));
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* r = std::get_if<double>(&v)) return report::wholeOf(db::Value(*r));
    return 0;
}

namespace {

db::Decimal amountOf(const dbf::Value& v) {
    if (const auto* d = std::get_if<db::Decimal>(&v)) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return db::Decimal(*i);
    if (const auto* r = std::get_if<double>(&v)) return report::amountOf(db::Value(*r));
    return {};
}

std::string textOf(const dbf::Value& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

std::optional<std::chrono::year_month_day> dateOf(const dbf::Value& v) {
    const auto* d = std::get_if<std::chrono::year_month_day>(&v);
    return d ? std::optional(*d) : std::nullopt;
}

bool flagOf(const dbf::Value& v) {
    const auto* b = std::get_if<bool>(&v);
    return b && *b;
}

// Atomic because it is global and may be set while another thread opens a table; a reader already
// open keeps the page it was given.
std::atomic<text::CodePage> unmarkedOutsidePage{text::CodePage::Cp866};

std::unique_ptr<dbf::Reader> outsideReader(const std::filesystem::path& file) {
    return std::make_unique<dbf::Reader>(
        withStoredCase(file),
        dbf::ReadOptions{
            .unmarkedPage = unmarkedOutsidePage.load(), .memoPage = std::nullopt, .requireMemoFile = false});
}

// The positions of the fields named that the table holds; none named: every field.
std::vector<std::size_t> positionsOf(const dbf::Reader& reader, const std::vector<std::string>& fields) {
    // Positions come out in rising order whatever the order of the names, which fill() relies on.
    // A name the table lacks is passed over here, whereas at() throws for it.
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < reader.fields().size(); ++i)
        if (fields.empty() || std::any_of(fields.begin(), fields.end(),
                                          [&](const std::string& f) { return reader.fieldIndex(f) == i; }))
            positions.push_back(i);
    return positions;
}

bool isNumeric(const dbf::Field& field) {
    return field.type == dbf::FieldType::Numeric || field.type == dbf::FieldType::Float;
}

// What report::wholeOf gives of the number: its whole part.
std::int64_t wholePart(const db::Decimal& d) {
    // Integer division drops the decimals toward zero: mantissa 1275 with scale 2 gives 12, and
    // -1275 gives -12.
    std::int64_t m = d.mantissa();
    for (int s = 0; s < d.scale(); ++s) m /= 10;
    return m;
}

// The field reads without an error: a character field's text always does, a number as the reader reads
// it, a written date as the reader reads it first; anything else by the reader's decoding into `scratch`,
// which throws the error.
void checkValue(const dbf::Record& record, std::size_t field, const dbf::Field& f, dbf::Value& scratch) {
    if (f.type == dbf::FieldType::Character) return;
    if (isNumeric(f)) {
        (void)record.number(field);
        return;
    }
    if (std::chrono::year_month_day ymd;
        f.type == dbf::FieldType::Date && dbf::writtenDate(record.bytes(field), ymd))
        return;
    record.decode(field, scratch);
}

}  // namespace

DbfColumns::DbfColumns(const std::filesystem::path& file, std::vector<dbf::Field> fields, text::CodePage page)
    : file_(file), fields_(std::move(fields)), page_(page) {}

// The order of the members matters: path, fields and page are copied out of `records` before it is
// moved from, and decoded_ then asks the reader through records_, which must already be set.
DbfColumns::DbfColumns(dbf::Records records, bool decodeAll, const std::vector<std::string>& decoded)
    : file_(records.reader().path()),
      fields_(records.reader().fields()),
      page_(records.reader().codePage()),
      records_(std::make_unique<dbf::Records>(std::move(records))),
      decoded_(positionsOf(records_->reader(), decoded)) {
    if (decodeAll) table();
}

DbfColumns::~DbfColumns() = default;
DbfColumns::DbfColumns(DbfColumns&&) noexcept = default;
DbfColumns& DbfColumns::operator=(DbfColumns&&) noexcept = default;

// Builds the rows at the first call and keeps them for later ones. The work is done in a local
// table, so a value that fails to decode leaves table_ unset and the next call starts again.
// Without records the result has fields and no rows.
const dbf::Table& DbfColumns::table() const {
    if (!table_) {
        auto table = std::make_unique<dbf::Table>(dbf::Table{fields_, {}});
        if (records_) {
            table->rows.resize(records_->size());
            for (std::size_t i = 0; i < records_->size(); ++i) fill((*records_)[i], table->rows[i]);
        }
        table_ = std::move(table);
    }
    return *table_;
}

// One cursor is enough because both lists rise: with decoded_ holding 1 and 4, fields 1 and 4 are
// decoded and the others set to an empty value. That reset also clears what a reused row held from
// the record before.
void DbfColumns::fill(const dbf::Record& record, dbf::Row& row) const {
    row.number = record.number();
    row.deleted = record.deleted();
    row.values.resize(fields_.size());
    std::size_t next = 0;  // in decoded_, which rises
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        if (next < decoded_.size() && decoded_[next] == f) {
            record.decode(f, row.values[f]);
            ++next;
        } else {
            row.values[f] = dbf::Value();
        }
    }
}

const dbf::Records& DbfColumns::records() const {
    if (!records_) throw dbf::DbfError(file_, "записи таблиці не прочитано");
    return *records_;
}

void DbfColumns::check(const std::vector<std::string>& fields) const {
    // Needed because positionsOf() takes an empty list to mean every field, while here it means
    // none.
    if (fields.empty()) return;
    const std::vector<std::size_t> held = positionsOf(records().reader(), fields);
    for (const dbf::Record r : records())
        for (const std::size_t f : held) checkValue(r, f, fields_[f], scratch_);
}

// Compares names without regard to letter case, field by field, and the first match wins. The
// search is linear, so a position is better found once before a loop over records than inside it.
std::size_t DbfColumns::at(std::string_view field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string& name = fields_[i].name;
        if (name.size() == field.size() &&
            std::equal(name.begin(), name.end(), field.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return i;
    }
    throw dbf::DbfError(file_, "у таблиці немає поля " + std::string(field));
}

// Each call overwrites scratch_, so a caller that needs two values at once must copy the first.
// The readings of a dbf::Record below may come through here too and end the life of an earlier
// reference.
const dbf::Value& DbfColumns::value(const dbf::Record& record, std::size_t field) const {
    record.decode(field, scratch_);
    return scratch_;
}

// An empty value counts as 0 and text is parsed after trimming, so " 12.50 " gives 12.50 and a
// blank text 0. Text that is no number, a date or a flag throws; `record` and `field` serve to
// name the place in the message.
db::Decimal DbfColumns::numberOf(const dbf::Value& v, std::size_t record, std::size_t field) const {
    if (std::holds_alternative<db::Decimal>(v) || std::holds_alternative<std::int32_t>(v) ||
        std::holds_alternative<double>(v) || std::holds_alternative<std::monostate>(v))
        return amountOf(v);
    const std::string& name = fields_.at(field).name;
    if (const auto* s = std::get_if<std::string>(&v)) {
        const std::string t = trim(*s);
        if (t.empty()) return {};
        if (const auto number = db::Decimal::parse(t)) return *number;
        throw dbf::DbfError(file_, fmt::format("запис {}, поле {}: «{}» не є числом", record, name, t));
    }
    throw dbf::DbfError(file_, fmt::format("запис {}, поле {} типу {} замість числа", record, name,
                                           dbf::letter(fields_.at(field).type)));
}

std::int64_t DbfColumns::wholeNumberOf(const dbf::Value& v, std::size_t record, std::size_t field) const {
    // A double goes straight to its whole part, without first becoming a Decimal in numberOf().
    if (std::holds_alternative<double>(v)) return wholeOf(v);
    return report::wholeOf(db::Value(numberOf(v, record, field)));
}

std::int64_t DbfColumns::whole(const dbf::Row& row, std::size_t field) const {
    return wholeNumberOf(row.values[field], row.number, field);
}

// Numeric and Float fields are read straight from the record, leaving scratch_ untouched; other
// types are decoded and go through wholeNumberOf(). A field holding 12.75 gives 12, and a blank
// one 0.
std::int64_t DbfColumns::whole(const dbf::Record& record, std::size_t field) const {
    const dbf::Field& f = fields_.at(field);
    if (!isNumeric(f)) return wholeNumberOf(value(record, field), record.number(), field);
    const auto n = record.number(field);
    return n ? wholePart(*n) : 0;
}

db::Decimal DbfColumns::amount(const dbf::Row& row, std::size_t field) const {
    return numberOf(row.values[field], row.number, field);
}

db::Decimal DbfColumns::amount(const dbf::Record& record, std::size_t field) const {
    const dbf::Field& f = fields_.at(field);
    if (!isNumeric(f)) return numberOf(value(record, field), record.number(), field);
    return record.number(field).value_or(db::Decimal{});
}

std::string DbfColumns::text(const dbf::Row& row, std::size_t field) const {
    return textOf(row.values[field]);
}

std::string DbfColumns::text(const dbf::Record& record, std::size_t field) const {
    return textOf(value(record, field));
}

// The result is a view into the record's own bytes, with nothing decoded or copied, so it must not
// outlive them. A field of two spaces, "7701" and four spaces gives "7701".
std::string_view DbfColumns::storedText(const dbf::Record& record, std::size_t field) const {
    // As text::trimBlanks after the bytes up to a zero byte; most of a field is the spaces that end it.
    const std::string_view bytes = record.bytes(field);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t end = dbf::textLength(bytes.data(), bytes.size());
    std::size_t begin = 0;
    while (begin < end && blank(bytes[begin])) ++begin;
    while (end > begin && blank(bytes[end - 1])) --end;
    return bytes.substr(begin, end - begin);
}

std::optional<std::chrono::year_month_day> DbfColumns::date(const dbf::Row& row, std::size_t field) const {
    return dateOf(row.values[field]);
}

std::optional<std::chrono::year_month_day> DbfColumns::date(const dbf::Record& record,
                                                            std::size_t field) const {
    // The two quick tests cover a plainly written date and a blank field; whatever passes both is
    // decoded in full, which also reports an unreadable value.
    if (fields_.at(field).type == dbf::FieldType::Date) {
        const std::string_view bytes = record.bytes(field);
        if (std::chrono::year_month_day ymd; dbf::writtenDate(bytes, ymd)) return ymd;
        // Blank, as most of a posting's dates are: compared whole (a wider field is read below).
        if (bytes == std::string_view("        ").substr(0, bytes.size())) return std::nullopt;
    }
    return dateOf(value(record, field));
}

namespace {

// Undoes a reading in the wrong page: the text is encoded back to bytes in the page it was decoded
// from, and those bytes are decoded again in the page asked for.
std::string inPage(std::string stored, text::CodePage from, text::CodePage page) {
    return page == from ? stored : text::decode(text::encode(stored, from), page);
}

}  // namespace

std::string DbfColumns::textIn(const dbf::Row& row, std::size_t field, text::CodePage page) const {
    return inPage(text(row, field), page_, page);
}

std::string DbfColumns::textIn(const dbf::Record& record, std::size_t field, text::CodePage page) const {
    return inPage(text(record, field), page_, page);
}

bool DbfColumns::flag(const dbf::Row& row, std::size_t field) const { return flagOf(row.values[field]); }

bool DbfColumns::flag(const dbf::Record& record, std::size_t field) const {
    return flagOf(value(record, field));
}

// reader_ has to be initialized first, since header_ copies its path, fields and page.
OutsideRows::OutsideRows(const std::filesystem::path& file, const std::vector<std::string>& fields)
    : reader_(outsideReader(file)),
      header_(reader_->path(), reader_->fields(), reader_->codePage()),
      fields_(fields) {
    // header_ was built without records and so with no fields to decode; without this line next()
    // would fill rows with empty values only.
    header_.decoded_ = positionsOf(*reader_, fields);
}

OutsideRows::~OutsideRows() = default;

bool OutsideRows::next(dbf::Row& row) {
    dbf::Record record;
    if (!reader_->next(record)) return false;
    header_.fill(record, row);
    return true;
}

// Both forms of next() advance the same reader, so a record taken by one is not seen by the other.
bool OutsideRows::next(dbf::Record& record) { return reader_->next(record); }

std::size_t OutsideRows::stored() const { return reader_->recordCount(); }

// Moves the reader out, so next() and stored() must not be called afterwards; header() stays
// usable. Each remaining record is decoded now, so a bad value throws here.
DbfColumns OutsideRows::rest() { return DbfColumns(dbf::Records(std::move(reader_)), true, fields_); }

// Only the exact value 1251 after trimming selects that page; any other setting means 866.
text::CodePage unmarkedPage(const std::filesystem::path& vuzIni) {
    const std::string setting = trim(text::GetAppConf(vuzIni, "VORLEN_CODEPAGE"));
    return setting == "1251" ? text::CodePage::Cp1251 : text::CodePage::Cp866;
}

void useUnmarkedPageOf(const std::filesystem::path& vuzIni) { unmarkedOutsidePage = unmarkedPage(vuzIni); }

// The temporary OutsideRows may go at once, because the returned columns own the reader.
DbfColumns readColumns(const std::filesystem::path& file) { return OutsideRows(file).rest(); }

DbfColumns readColumns(const std::filesystem::path& file, const std::vector<std::string>& fields) {
    return OutsideRows(file, fields).rest();
}

// No names are given, so a later table() call decodes every field.
DbfColumns readColumnsOnDemand(const std::filesystem::path& file) {
    return DbfColumns(dbf::Records(outsideReader(file)), false);
}

std::string trim(std::string_view s) { return std::string(text::trimBlanks(s)); }

// "12a5" gives 12 and "-3" gives 0, as a sign is not a digit. The limit is tested before
// multiplying, so the result cannot overflow.
std::int64_t leadingNumber(std::string_view text) {
    std::int64_t n = 0;
    for (const char c : text::trimBlanks(text)) {
        if (c < '0' || c > '9' || n > (INT64_MAX - 9) / 10) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Nothing is checked: a date with month or day 0 gives a value whose ok() is false.
std::chrono::year_month_day ymd(text::Date d) {
    return {std::chrono::year(d.year), std::chrono::month(static_cast<unsigned>(d.month)),
            std::chrono::day(static_cast<unsigned>(d.day))};
}

}  // namespace pelt::framework::imports

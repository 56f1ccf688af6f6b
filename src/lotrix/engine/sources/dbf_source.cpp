/*
 * Turns the fields of the current DBF record into text or numbers. Open parses the header and
 * drops what was cached; after that a name goes through GetValue, or is resolved once to an index
 * for GetResolvedValue, GetSumReading and Bind. The general text path is fieldBytes, then
 * fieldText, then finishValue, with fieldValue joining the last two. The special readings made by
 * Bind take shortcuts that must give the same result as that path. Two one-slot caches, number_
 * and text_, are keyed by record number and field address, so they hold only while header_.fields
 * stays as it is.
 */
#include "lotrix/engine/sources/dbf_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <limits>

#include "lotrix/engine/format/c_format_render.h"
#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/ansi_text.h"
#include "lotrix/engine/sources/dbf_memo.h"
#include "lotrix/engine/sources/leading_number.h"
#include "lotrix/engine/sources/value_escaping.h"
#include "platform/dbf/byte_order.h"
#include "platform/dbf/code_page_mark.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/value.h"

namespace lotrix {
namespace {

using pelt::dbf::FieldType;
using pelt::dbf::StoredField;

constexpr std::string_view kEmptyDateTime = " . .  :  : ";
constexpr std::string_view kPictureFormat = "%JPG";
// "%FS" writes six decimals; a stored number whose digits they show reads back as its own value.
constexpr int kSumDecimals = 6;

// Field bytes as a zero-terminated text.
std::string_view textOf(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// Gives 0 for a short view, so the empty bytes of a table without records decode to zero and
// fieldText needs no special case for Integer; int64Of and doubleOf work alike.
std::int32_t int32At(std::string_view bytes, std::size_t at = 0) {
    if (bytes.size() < at + 4) return 0;
    return static_cast<std::int32_t>(pelt::dbf::loadLe<std::uint32_t>(bytes.data() + at));
}

std::int64_t int64Of(std::string_view bytes) {
    if (bytes.size() < 8) return 0;
    return static_cast<std::int64_t>(pelt::dbf::loadLe<std::uint64_t>(bytes.data()));
}

double doubleOf(std::string_view bytes) {
    if (bytes.size() < 8) return 0.0;
    return std::bit_cast<double>(pelt::dbf::loadLe<std::uint64_t>(bytes.data()));
}

// Day number (Julian Day Number) and milliseconds since midnight as "dd.mm.yyyy hh:mm:ss". Day 0 with a
// time is the all-zero calendar date at midnight.
std::string dateTimeText(std::string_view bytes) {
    const std::int32_t day = int32At(bytes);
    // Unsigned, so the divisions below never see a negative: 45,296,000 ms gives 12 hours, 34
    // minutes and 56 seconds.
    const auto ms = static_cast<std::uint32_t>(int32At(bytes, 4));
    if (day == 0 && ms == 0) return std::string(kEmptyDateTime);
    if (day == 0) return "00.01.1900 00:00:00";
    const std::chrono::year_month_day date = pelt::dbf::fromJulianDay(day);
    return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), static_cast<int>(date.year()), ms / 3'600'000,
                       ms % 3'600'000 / 60'000, ms % 60'000 / 1'000);
}

// Nine characters reach at most 999,999,999, which fits 32 bits; a tenth digit could pass
// 2,147,483,647, so wider fields take the floating path even without decimals.
bool isFloating(const StoredField& f) { return f.field.decimals > 0 || f.field.width > 9; }

std::int32_t toInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

DbfSource::DbfSource() = default;

DbfSource::~DbfSource() = default;

bool DbfSource::Open(const std::filesystem::path& path) {
    if (!file_.open(path)) return fail(file_.error());
    isOpen_ = true;
    try {
        // The version byte says nothing the reader needs; the descriptors are checked instead.
        header_ = pelt::dbf::readHeader(file_.stream(), file_.size(), file_.path(),
                                        pelt::dbf::UnknownVersion::ReadDescriptors);
    } catch (const pelt::dbf::DbfError& e) {
        return fail(e.what());
    }
    // Later fields are cut off here, so findField misses them and GetValue treats their names as
    // expressions.
    if (header_.fields.size() > kMaxFields) header_.fields.resize(kMaxFields);
    // The keys of both caches point into the old field list. A new table may place a field at the
    // same address and be at the same record number, and without the reset it would be given the
    // earlier table's value.
    number_ = {};
    text_ = {};
    fieldCount_ = static_cast<std::int32_t>(header_.fields.size());
    memo_ = std::make_unique<DbfMemo>(file_.path());
    startRecords(header_.headerLength, header_.recordLength, header_.recordCount);
    return true;
}

bool DbfSource::IsDeleted() {
    const std::string_view bytes = record();
    // A first byte other than the live mark counts as deleted, whatever it is; the empty check
    // comes first so that an empty record is not indexed.
    return !bytes.empty() && bytes[0] != pelt::dbf::kLiveMark;
}

// Names are compared exactly, case included, and the first of duplicate names wins. The pointer
// leads into header_.fields, which ResolveName relies on to work out the index.
const StoredField* DbfSource::findField(std::string_view name) const {
    const auto it = std::find_if(header_.fields.begin(), header_.fields.end(),
                                 [name](const StoredField& f) { return f.field.name == name; });
    return it == header_.fields.end() ? nullptr : &*it;
}

// The slot keeps a failed parse too, so a blank field is not parsed again for the same record. The
// reference is to the one shared slot: a call for another field or record overwrites what it
// shows, so use it before the next call.
const std::optional<FixedPoint>& DbfSource::storedNumber(const StoredField& field) {
    if (number_.record != currentRecord_ || number_.field != &field)
        number_ = {currentRecord_, &field, storedFixedPoint(fieldBytes(field))};
    return number_.value;
}

bool DbfSource::convertsFromOem() const {
    return header_.codePageMark == pelt::dbf::kMark866 || header_.codePageMark == pelt::dbf::kMarkNone;
}

// A table without records still yields a value for its fields: an empty string, a blank date, 0 or
// F, by type. For Character, formatting comes before the code page conversion, so FormatValue sees
// the bytes as stored.
void DbfSource::fieldText(const StoredField& field, const ItemFormat& format, std::string& out) {
    const bool empty = header_.recordCount == 0;
    const std::string_view bytes = fieldBytes(field);
    switch (field.field.type) {
        case FieldType::Character:
            if (empty) {
                out.clear();
                return;
            }
            FormatValue('C', bytes, format, out);
            if (convertsFromOem()) oemToAnsi(out);
            return;
        case FieldType::Date:
            FormatValue('D', empty ? std::string_view("          ") : bytes, format, out);
            return;
        case FieldType::Numeric:
        case FieldType::Float: {
            // "0" passes the plain parser, so a floating field of an empty table is formatted as a
            // fixed point without asking storedNumber.
            const std::string_view text = empty ? std::string_view("0") : textOf(bytes);
            if (!isFloating(field)) {
                FormatValue('N', toInt32(leadingInteger(text)), format, out);
            } else if (const auto& fixed = empty ? leadingFixedPoint(text) : storedNumber(field)) {
                FormatFixedPoint(*fixed, format, out);
            } else {
                // Reached when the digits are not plain: "1.5E3" is read here as 1500, and a blank
                // field as 0.
                FormatValue('F', leadingDouble(text), format, out);
            }
            return;
        }
        case FieldType::Integer:
            FormatValue('N', int32At(bytes), format, out);
            return;
        case FieldType::Double:
            FormatValue('B', doubleOf(bytes), format, out);
            return;
        case FieldType::Currency:
            // The stored integer counts ten-thousandths: 123456 gives 12.3456.
            FormatValue('F', static_cast<double>(int64Of(bytes)) / 10000.0, format, out);
            return;
        case FieldType::Logical:
            FormatValue('L', empty ? std::string_view("F") : bytes, format, out);
            return;
        case FieldType::DateTime:
            out = empty ? std::string(kEmptyDateTime) : dateTimeText(bytes);
            return;
        case FieldType::Memo:
            out = empty ? std::string() : memo_->read(bytes, field.field.binary).text;
            return;
    }
    out.assign(textOf(bytes));
}

std::string DbfSource::pictureText(const StoredField& field) {
    if (header_.recordCount == 0) return {};
    MemoText memo = memo_->read(fieldBytes(field), true);
    // An error mark goes out bare, since inside the group it would stand where the picture data
    // belongs.
    return memo.found ? "{\\pict \\jpegblip " + memo.text + "}" : std::move(memo.text);
}

void DbfSource::GetValue(std::string_view name, std::string& out, const ItemFormat& format) {
    out = "...";
    // Macros come first, so a macro name hides a field of the same name; ResolveName tests IsMacro
    // first to keep the same order.
    if (GetMacro(name, out)) return;
    if (const StoredField* field = findField(name)) {
        fieldValue(*field, out, format);
        return;
    }
    out = expressionText(name, format);
    if (format.empty()) trimWhiteSpace(out);
}

std::int32_t DbfSource::ResolveName(std::string_view name) {
    const StoredField* field = IsMacro(name) ? nullptr : findField(name);
    return field ? static_cast<std::int32_t>(field - header_.fields.data()) : kByName;
}

void DbfSource::GetResolvedValue(std::int32_t key, std::string_view name, std::string& out,
                                 const ItemFormat& format) {
    // The key is not range-checked: it must be kByName or an index that ResolveName gave for the
    // table open now.
    if (key == kByName)
        GetValue(name, out, format);
    else
        fieldValue(header_.fields[static_cast<std::size_t>(key)], out, format);
}

double DbfSource::GetSumReading(std::int32_t key, std::string_view name, const ItemFormat& format,
                                std::string& scratch) {
    if (key != kByName && header_.recordCount > 0 && format == "%FS") {
        const StoredField& field = header_.fields[static_cast<std::size_t>(key)];
        const FieldType type = field.field.type;
        if ((type == FieldType::Numeric || type == FieldType::Float) && isFloating(field)) {
            const auto& fixed = storedNumber(field);
            // With "%FS" a value such as 0.125 would be written as 0.125000 and read back
            // unchanged, so the text is skipped and scratch is left alone. A number that needs
            // more than the six decimals goes through the base class instead.
            if (fixed && fixed->showsDigits(kSumDecimals)) return fixed->value;
        }
    }
    return DataSource::GetSumReading(key, name, format, scratch);
}

void DbfSource::fieldValue(const StoredField& field, std::string& out, const ItemFormat& format) {
    const FieldType type = field.field.type;
    if (type == FieldType::Memo && field.field.binary && format == kPictureFormat) {
        // Returned before finishValue, so the escaping never touches the group's own backslashes
        // and braces.
        out = pictureText(field);
        return;
    }
    // Character values asked again for the same record (a break key, then the item that shows it).
    const bool kept = type == FieldType::Character && !format.namesMacro();
    // A format naming a macro is left out because its output can change while the record stays the
    // same. text_ holds the finished text, so a hit skips escaping and trimming as well.
    if (kept && text_.record == currentRecord_ && text_.field == &field && text_.format == format.text()) {
        out = text_.value;
        return;
    }
    fieldText(field, format, out);
    finishValue(field, format, out);
    if (kept) {
        text_.record = currentRecord_;
        text_.field = &field;
        if (text_.format != format.text()) text_.format.assign(format.text());
        text_.value.assign(out);
    }
}

void DbfSource::finishValue(const StoredField& field, const ItemFormat& format, std::string& out) const {
    const FieldType type = field.field.type;
    if (type == FieldType::Character || type == FieldType::Memo) {
        escapeTableText(out, Escaping());
    } else {
        escapeForHtml(out, Escaping());
    }
    if (format.empty()) trimWhiteSpace(out);
}

// A field's reading as fieldValue gives it; the kinds below skip the steps their field never needs.
class DbfSource::FieldReading : public BoundReading {
public:
    // The reading keeps references and a view, not copies, so the source, its field list, the
    // name's characters and the format must outlive it. The key must be a field index, not
    // kByName.
    FieldReading(DbfSource& source, std::int32_t key, std::string_view name, const ItemFormat& format)
        : source_(source),
          field_(source.header_.fields[static_cast<std::size_t>(key)]),
          key_(key),
          name_(name),
          format_(format) {}
    void value(std::string& out) override {
        remember();
        source_.fieldValue(field_, out, format_);
    }
    double sumReading(std::string& scratch) override {
        return source_.GetSumReading(key_, name_, format_, scratch);
    }
    // The value follows from the field's bytes, unless the format names a macro.
    void watchChanges() override { watched_ = !format_.namesMacro(); }
    // Compares bytes, not record numbers, so two records in a row with equal contents count as
    // unchanged. It is false until value() has run with watching on.
    bool unchanged() override { return read_ && source_.fieldBytes(field_) == lastBytes_; }

protected:
    // Called by value(): the bytes it reads, when they are watched.
    void remember() {
        if (!watched_) return;
        lastBytes_.assign(source_.fieldBytes(field_));
        read_ = true;
    }

    DbfSource& source_;
    const StoredField& field_;
    std::int32_t key_;
    std::string_view name_;
    const ItemFormat& format_;

private:
    std::string lastBytes_;
    bool watched_ = false;
    bool read_ = false;
};

// Character text of a table with records: formatted, converted from DOS 866 where the table is, escaped,
// trimmed for an empty format.
class DbfSource::CharacterReading : public FieldReading {
public:
    using FieldReading::FieldReading;
    void value(std::string& out) override {
        remember();
        const std::string_view bytes = source_.fieldBytes(field_);
        if (format_.code().empty()) {
            const std::string_view text = textOf(bytes);
            // For "AB  " the last non-blank is at 1, so 2 characters stay. In an all-blank text
            // the search gives npos, and adding 1 wraps to 0, which leaves an empty result.
            out.assign(text.substr(0, text.find_last_not_of(' ') + 1));
        } else {
            FormatValue('C', bytes, format_, out);
        }
        if (oem_) oemToAnsi(out);
        source_.finishValue(field_, format_, out);
    }
    double sumReading(std::string& scratch) override {
        value(scratch);
        // Summed from the finished text: "12 pcs" counts as 12, and text with no leading number as
        // 0.
        return leadingDouble(scratch);
    }
    // Text that neither a format, a code page nor the escaping changes is appended as it stands.
    // Trailing blanks are neither escaped nor kept, so only the bytes before them are looked at, up to
    // the NUL that ends the text.
    void appendValue(std::string& out) override {
        if (format_.empty() && !oem_) {
            const std::string_view text = withoutTrailingBlanks(source_.fieldBytes(field_));
            // Finds where the escaping would first have something to do. If that is the end of the
            // text or its NUL, the part before it can be appended without a temporary; at another
            // byte the full path takes over.
            const std::size_t stop = tableEscapingStop(text, source_.Escaping());
            if (stop == text.size() || text[stop] == '\0') {
                out += whiteSpaceTrimmed(text.substr(0, stop));
                return;
            }
        }
        FieldReading::appendValue(out);
    }

private:
    bool oem_ = source_.convertsFromOem();
};

// A floating number of a table with records, from its stored digits where they are plain; a format of
// one floating conversion is rendered straight from them.
class DbfSource::FloatingReading : public FieldReading {
public:
    using FieldReading::FieldReading;
    void value(std::string& out) override {
        remember();
        const auto& fixed = source_.storedNumber(field_);
        if (!fixed) {
            FormatValue('F', leadingDouble(textOf(source_.fieldBytes(field_))), format_, out);
        } else if (bare_) {
            renderFixedPoint(*bare_, *fixed, out);
        } else {
            FormatFixedPoint(*fixed, format_, out);
        }
        source_.finishValue(field_, format_, out);
    }
    // Digits, a sign, a point and blanks, which no escaping changes.
    void appendValue(std::string& out) override {
        const auto& fixed = source_.storedNumber(field_);
        if (fixed && bare_)
            appendFixedPoint(*bare_, *fixed, out);
        else
            FieldReading::appendValue(out);
    }
    double sumReading(std::string& scratch) override {
        if (sumsStored_)
            if (const auto& fixed = source_.storedNumber(field_); fixed && fixed->showsDigits(kSumDecimals))
                return fixed->value;
        return FieldReading::sumReading(scratch);
    }

private:
    const Conversion* bare_ = BareFloatingConversion(format_);
    bool sumsStored_ = format_ == "%FS";
};

std::unique_ptr<BoundReading> DbfSource::Bind(std::int32_t key, std::string_view name,
                                              const ItemFormat& format) {
    if (key == kByName) return DataSource::Bind(key, name, format);
    const StoredField& field = header_.fields[static_cast<std::size_t>(key)];
    const FieldType type = field.field.type;
    // The special readings assume a current record and a format whose output depends on the field
    // alone; other cases go to the general reading. A Numeric field of width 12 with 2 decimals
    // gets FloatingReading, one of width 8 with none gets FieldReading.
    if (header_.recordCount > 0 && !format.namesMacro()) {
        if (type == FieldType::Character) return std::make_unique<CharacterReading>(*this, key, name, format);
        if ((type == FieldType::Numeric || type == FieldType::Float) && isFloating(field))
            return std::make_unique<FloatingReading>(*this, key, name, format);
    }
    return std::make_unique<FieldReading>(*this, key, name, format);
}

double DbfSource::GetNumber(std::string_view name) {
    const StoredField* field = findField(name);
    if (!field || header_.recordCount == 0) return 0.0;
    const std::string_view bytes = fieldBytes(*field);
    switch (field->field.type) {
        case FieldType::Double:
            return doubleOf(bytes);
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Logical:
            // No 32-bit limit applies here, unlike in fieldText: the number is read as a double
            // whatever the field's width.
            return leadingDouble(textOf(bytes));
        case FieldType::Integer:
            return int32At(bytes);
        case FieldType::Currency:
            return static_cast<double>(int64Of(bytes)) / 10000.0;
        default:
            return 0.0;
    }
}

}  // namespace lotrix

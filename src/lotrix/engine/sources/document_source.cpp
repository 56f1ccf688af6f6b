/*
 * Reads a binary document of fixed-length records described by its own header. Open walks the
 * header in order, from signature to limits to descriptors, and only then starts the records. Its
 * checks on lengths and positions are what let GetValue and GetNumber decode straight from the
 * record without comparing field positions again. When the header names code page 866, field names
 * and text values are converted.
 */
#include "lotrix/engine/sources/document_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <bit>

#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/ansi_text.h"
#include "lotrix/engine/sources/value_escaping.h"
#include "platform/dbf/byte_order.h"

namespace lotrix {
namespace {

using pelt::dbf::loadLe;

// The explicit length takes in the zero byte after the eight characters, where a view made from
// the bare literal would stop; the field count follows at offset 9.
constexpr std::string_view kSignature{"SPB-DOC1\0", 9};
constexpr std::size_t kNameBytes = 40;

// Text counts as one byte because its real length is found on reading. An unknown type gives 0,
// which exempts it from the bounds check in readDescriptors.
std::size_t valueSize(std::uint8_t type) {
    switch (static_cast<DocumentSource::FieldKind>(type)) {
        case DocumentSource::FieldKind::Text:
            return 1;
        case DocumentSource::FieldKind::Integer:
            return 4;
        case DocumentSource::FieldKind::Floating:
            return 8;
    }
    return 0;
}

}  // namespace

bool DocumentSource::Open(const std::filesystem::path& path) {
    if (!file_.open(path)) return fail(file_.error());
    isOpen_ = true;
    const auto problem = [&](std::string_view what) { return fail(file_.describe(what)); };
    std::array<char, kHeaderSize> header{};
    if (!file_.readAt(0, header.data(), header.size()) ||
        std::string_view(header.data(), kSignature.size()) != kSignature)
        return problem("це не документ SPB-DOC1 (немає підпису)");
    const std::size_t count = loadLe<std::uint16_t>(&header[9]);
    const std::uint64_t dataOffset = loadLe<std::uint32_t>(&header[11]);
    recordLength_ = loadLe<std::uint16_t>(&header[15]);
    oem_ = static_cast<std::int16_t>(loadLe<std::uint16_t>(&header[17])) == kOemCodePage;
    if (count > kMaxFields) return problem(fmt::format("{} полів, а можна не більше {}", count, kMaxFields));
    if (recordLength_ == 0) return problem("нульова довжина запису");
    // Keeps the unsigned subtraction below from wrapping, as the zero test above keeps the
    // division from failing.
    if (dataOffset > file_.size())
        return problem(
            fmt::format("дані починаються з байта {}, а файл має {} байтів", dataOffset, file_.size()));
    if (!readDescriptors(count)) return false;
    fieldCount_ = static_cast<std::int32_t>(count);
    // A partial record at the end is dropped: 1010 bytes with data from 200 and length 50 give 810
    // / 50 = 16 records.
    startRecords(dataOffset, recordLength_, (file_.size() - dataOffset) / recordLength_);
    return true;
}

// Open must have set recordLength_ and oem_ before this call, since both are used for each
// descriptor.
bool DocumentSource::readDescriptors(std::size_t count) {
    std::vector<char> bytes(count * kDescriptorSize);
    if (!file_.readAt(kHeaderSize, bytes.data(), bytes.size()))
        return fail(file_.describe("опис полів обрізано"));
    fields_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const char* d = bytes.data() + i * kDescriptorSize;
        DocumentField field;
        // At most 39 of the 40 name bytes are taken, so a name without a zero byte still ends
        // before the type byte.
        field.name.assign(d, std::find(d, d + kNameBytes - 1, '\0'));
        field.type = static_cast<std::uint8_t>(d[40]);
        field.position = loadLe<std::uint16_t>(d + 41);
        const std::size_t size = valueSize(field.type);
        // With a record length of 20, a floating value at 12 ends at 20 and passes; at 13 it would
        // end at 21, and Open fails.
        if (size > 0 && field.position + size > recordLength_)
            return fail(file_.describe(
                fmt::format("поле №{} виходить за межі запису довжиною {} байтів", i + 1, recordLength_)));
        if (oem_) oemToAnsi(field.name);
        fields_.push_back(std::move(field));
    }
    return true;
}

const DocumentSource::DocumentField* DocumentSource::findField(std::string_view name) const {
    const auto it = std::find_if(fields_.begin(), fields_.end(),
                                 [name](const DocumentField& f) { return f.name == name; });
    return it == fields_.end() ? nullptr : &*it;
}

const char* DocumentSource::valueAt(const DocumentField& field) const {
    return record().data() + std::min<std::size_t>(field.position, recordLength_);
}

void DocumentSource::GetValue(std::string_view name, std::string& out, const ItemFormat& format) {
    out = "...";
    if (GetMacro(name, out)) return;
    const DocumentField* field = findField(name);
    if (!field) {
        out = expressionText(name, format);
        return;
    }
    const char* at = valueAt(*field);
    switch (static_cast<FieldKind>(field->type)) {
        case FieldKind::Text: {
            // At least 1, because readDescriptors refused text fields starting at or past the
            // record's end. A text without a zero byte ends with the record.
            const std::size_t room = recordLength_ - field->position;
            out = FormatValue('C', std::string_view(at, std::find(at, at + room, '\0') - at), format);
            if (oem_) oemToAnsi(out);
            break;
        }
        case FieldKind::Integer:
            out = FormatValue('N', static_cast<std::int32_t>(loadLe<std::uint32_t>(at)), format);
            break;
        case FieldKind::Floating:
            out = FormatValue('F', std::bit_cast<double>(loadLe<std::uint64_t>(at)), format);
            break;
        default:
            // Leaves the "..." set at the top as the result.
            return;
    }
    escapeForHtml(out, Escaping());
}

double DocumentSource::GetNumber(std::string_view name) {
    const DocumentField* field = findField(name);
    // Macros and expressions are not tried here, unlike in GetValue.
    if (!field) return 0.0;
    const char* at = valueAt(*field);
    switch (static_cast<FieldKind>(field->type)) {
        case FieldKind::Integer:
            return static_cast<std::int32_t>(loadLe<std::uint32_t>(at));
        case FieldKind::Floating:
            return std::bit_cast<double>(loadLe<std::uint64_t>(at));
        default:
            return 0.0;
    }
}

}  // namespace lotrix

#pragma once
// The source of a group whose source name has none of the other extensions: a binary document with the
// signature "SPB-DOC1", field descriptors and fixed-length records.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/engine/sources/record_file_source.h"

namespace lotrix {

class DocumentSource : public RecordFileSource {
public:
    enum class FieldKind : std::uint8_t { Text = 1, Integer = 2, Floating = 3 };

    static constexpr std::size_t kHeaderSize = 35;
    static constexpr std::size_t kDescriptorSize = 45;
    static constexpr std::size_t kMaxFields = 255;
    static constexpr std::int16_t kOemCodePage = 866;

    // Checks the signature and the header, reads the descriptors and the first record. A header that
    // cannot be walked (record length 0, data past the end, more than 255 fields, a field outside the
    // record) makes Open fail.
    bool Open(const std::filesystem::path& path) override;
    // A field's value by its type; a name that is no field is evaluated as an expression; "..." for a
    // field of an unknown type. No escaping or trimming (HTML escaping for HTML templates).
    void GetValue(std::string_view name, std::string& out, const ItemFormat& format) override;
    // Integer and floating fields; 0.0 for text fields and unknown names.
    double GetNumber(std::string_view name) override;

private:
    struct DocumentField {
        std::string name;  // Windows-1251 (converted when the document is marked 866)
        std::uint8_t type = 0;
        std::uint16_t position = 0;
    };

    // Where the value starts in the current record; that of an unknown type, never read, is kept inside.
    const char* valueAt(const DocumentField& field) const;
    const DocumentField* findField(std::string_view name) const;
    bool readDescriptors(std::size_t count);

    std::size_t recordLength_ = 0;
    bool oem_ = false;
    std::vector<DocumentField> fields_;
};

}  // namespace lotrix

#pragma once
// The source of a ".LMK" group: a text file with one record per line, items written inside the line as
// "\:NAME:value", the value running to the next "\:" or to the end of the line.
#include <string>
#include <string_view>

#include "lotrix/engine/sources/data_source.h"
#include "lotrix/engine/sources/source_file.h"

namespace lotrix {

class LineFileSource : public DataSource {
public:
    static constexpr std::int32_t kRecordLimit = 1'000'000;
    // Longer lines go on as the next record.
    static constexpr std::size_t kMaxLineChars = 8'094;
    static constexpr std::size_t kMaxValueChars = 1'023;

    // Opens the file and reads the first line.
    bool Open(const std::filesystem::path& path) override;
    // The value of the first "\:NAME" in the line (names match in any letter case), as text; "..." when
    // the name is missing or not followed by ":". No conversion, escaping or trimming (HTML escaping for
    // HTML templates).
    void GetValue(std::string_view name, std::string& out, const ItemFormat& format) override;
    // Record 1 (or 0) starts the file again; any other number reads the next line.
    bool GoTo(std::int32_t record) override;
    // The last positioning found no more line. A last line without its line feed is still a record.
    bool IsEnd() override;

private:
    void readLine();

    SourceFile file_;
    std::string line_;
    std::string upper_;
    bool atEnd_ = false;
};

}  // namespace lotrix

#pragma once
// Helpers of the source tests: Windows-1251 literals and the walk the engine makes over a source.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lotrix/engine/sources/data_source.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace lotrix::test {

// The Windows-1251 bytes of a UTF-8 literal.
inline std::string ansi(std::string_view utf8) { return pelt::text::toCp1251(utf8); }

inline std::string valueOf(DataSource& source, std::string_view name, std::string_view format = {}) {
    std::string out;
    source.GetValue(name, out, format);
    return out;
}

// The item's value in every record the engine would print: GoTo(1), then GoTo(n) for n = 1 ..
// RecordCount() up to IsEnd(), leaving out deleted records. `limit` bounds sources of unknown length.
inline std::vector<std::string> walk(DataSource& source, std::string_view name, std::string_view format = {},
                                     std::int32_t limit = 1000) {
    std::vector<std::string> values;
    source.GoTo(1);
    for (std::int32_t n = 1; n <= source.RecordCount() && n <= limit; ++n) {
        source.GoTo(n);
        if (source.IsEnd()) break;
        if (!source.IsDeleted()) values.push_back(valueOf(source, name, format));
    }
    return values;
}

// A file content that a source must refuse, with what is wrong with it.
using BadFile = std::pair<const char*, std::string>;

// Writes each file in turn to `path` and expects a new `Source` to refuse it with an error naming it.
template <class Source>
void expectRefused(const std::filesystem::path& path, std::span<const BadFile> files) {
    for (const auto& [what, bytes] : files) {
        pelt::test::writeBytes(path, bytes);
        Source source;
        EXPECT_FALSE(source.Open(path)) << what;
        EXPECT_NE(source.OpenError().find(path.filename().string()), std::string::npos)
            << what << ": " << source.OpenError();
    }
}

}  // namespace lotrix::test

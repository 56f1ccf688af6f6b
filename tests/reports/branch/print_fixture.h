#pragma once
// The shipped templates of a branch print filled by the report generator in the test's print folder,
// and the document read back as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lotrix/core/host_recorder.h"
#include "lotrix/core/rtf_braces.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace pelt::reports::branch::test {

// Copies the shipped template beside the print's tables (unless the print generated it), runs it and gives
// the document's text.
inline std::string filled(const std::filesystem::path& templ, bool shipped = true) {
    lotrix::test::ScopedHostRecorder host;
    if (shipped)
        std::filesystem::copy_file(fs::programFolder() / "SAB" / templ.filename(), templ,
                                   std::filesystem::copy_options::overwrite_existing);
    lotrix::GenerateFromTemplate(templ.string(), lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput,
                                 {});
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    auto document = templ;
    document.replace_extension(".rtf");
    const std::string bytes = pelt::test::readBytes(document);
    EXPECT_TRUE(lotrix::test::rtfBracesBalance(bytes)) << document;
    return text::fromCp1251(bytes);
}

inline void put(db::Container& db, const char* table, const db::FieldValues& values) {
    db::Table::stored(db, table).insert(values);
}

// N(w,d) as the table holds it: right-aligned in its width.
inline std::string number(std::string_view text, std::size_t width) {
    return std::string(width - text.size(), ' ') + std::string(text);
}

// The text in Windows-1251 padded with blanks to `width` bytes, as a character field holds it.
inline std::string field(const std::string& utf8, std::size_t width) {
    std::string bytes = text::toCp1251(utf8);
    return bytes + std::string(width - bytes.size(), ' ');
}

}  // namespace pelt::reports::branch::test

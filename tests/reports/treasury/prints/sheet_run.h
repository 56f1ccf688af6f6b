#pragma once
// A spreadsheet template of the SAB folder run by the report generator over the rep.dbf of `folder`.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/dbf/reader.h"
#include "platform/fs/program_folder.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "support/temp_dir.h"

namespace pelt::reports::treasury::prints {

using SheetRecords = std::vector<std::map<std::string, std::string>>;

// The records of <folder>/rep.dbf as field -> text as the reader gives it (trailing blanks dropped); the
// table is in code page 1251.
inline SheetRecords sheetRecords(const std::filesystem::path& folder) {
    dbf::Reader reader(folder / "rep.dbf");
    EXPECT_EQ(reader.codePageMark(), 0xC9);
    SheetRecords out;
    dbf::Row row;
    while (reader.next(row)) {
        auto& rec = out.emplace_back();
        for (std::size_t i = 0; i < reader.fields().size(); ++i)
            rec[reader.fields()[i].name] = std::get<std::string>(row.values[i]);
    }
    return out;
}

// The document the template writes beside a copy of itself in `folder`; the generator says nothing.
inline std::string filledTemplate(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::copy_file(fs::programFolder() / "SAB" / name, folder / name);
    lotrix::test::ScopedHostRecorder host;
    lotrix::GenerateFromTemplate((folder / name).string(),
                                 lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput, {});
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    return test::readBytes((folder / name).replace_extension(".xml"));
}

}  // namespace pelt::reports::treasury::prints

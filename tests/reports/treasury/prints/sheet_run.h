#pragma once
// A spreadsheet template of the SAB folder run by the report generator over the rep.dbf of `folder`.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "support/temp_dir.h"

namespace pelt::reports::treasury::prints {

// The document the template writes beside a copy of itself in `folder`; the generator says nothing.
inline std::string filledTemplate(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::copy_file(sabFolder() / name, folder / name);
    lotrix::test::ScopedHostRecorder host;
    lotrix::GenerateFromTemplate((folder / name).string(),
                                 lotrix::kWorkInTemplateFolder | lotrix::kDoNotOpenOutput, {});
    EXPECT_TRUE(lotrix::test::hostLog().messages.empty()) << lotrix::test::hostLog().messages.front();
    return test::readBytes((folder / name).replace_extension(".xml"));
}

}  // namespace pelt::reports::treasury::prints

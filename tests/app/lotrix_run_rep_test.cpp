/*
 * Runs the library's RunRep on a small template and table written to a temporary folder, then
 * compares the text it leaves there. The folder, the table and the template are made before the
 * call because RunRep gets only a path and flags.
 */
#include <gtest/gtest.h>

#include "app/lotrix_library.h"
#include "platform/dbf/writer.h"
#include "platform/fs/program_folder.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace {

using RunRepFn = int (*)(const char*, int);

// The options are separate bits joined with |, so both together pass 17.
constexpr int kWorkInTemplateFolder = 1;
constexpr int kDoNotOpen = 16;

TEST(LotrixRunRep, FillsTheTemplateBesideItWithoutOpeningIt) {
    pelt::app::LotrixLibrary lib(pelt::fs::programFolder());
    ASSERT_TRUE(lib.loaded()) << lib.error();
    // The symbol arrives without a type, so RunRepFn has to match the exported function's real
    // signature.
    const auto runRep = reinterpret_cast<RunRepFn>(lib.symbol("RunRep"));
    ASSERT_NE(runRep, nullptr);

    const pelt::test::TempDir dir;
    pelt::dbf::writeTable(dir / "rep.dbf", {{"NAME", pelt::dbf::FieldType::Character, 20}},
                          std::vector<pelt::dbf::Row>{{0, false, {std::string("Іванов")}},
                                                      {0, false, {std::string("Петренко")}}},
                          pelt::dbf::WriteOptions(pelt::text::CodePage::Cp1251));
    pelt::test::writeBytes(
        dir / "Rep.txs",
        pelt::text::toCp1251("Список:\n[<rep.dbf][<Detal][CNTR:n]. [name]\n[Detal>][rep.dbf>]кінець"));

    EXPECT_EQ(runRep((dir / "Rep.txs").c_str(), kWorkInTemplateFolder | kDoNotOpen), 0);
    EXPECT_EQ(pelt::text::fromCp1251(pelt::test::readBytes(dir / "Rep.TXT")),
              "Список:\n1. Іванов\n2. Петренко\nкінець");

    // A missing template and a null path both return 0 as success does, so stderr alone tells them
    // apart.
    testing::internal::CaptureStderr();
    EXPECT_EQ(runRep((dir / "missing.sab").c_str(), kWorkInTemplateFolder | kDoNotOpen), 0);
    EXPECT_EQ(runRep(nullptr, kWorkInTemplateFolder), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Lotrix: Не удалось открыть файл шаблона\nLotrix: Не удалось открыть файл шаблона\n");
}

}  // namespace

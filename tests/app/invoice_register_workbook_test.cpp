// The register's workbook: its three data tables filled into the template SAB/excel.sbx by the report
// generator, as the print dialog's spreadsheet button runs it.
#include <gtest/gtest.h>

#include "app/lotrix_library.h"
#include "platform/fs/program_folder.h"
#include "reports/tax/invoice_register_prints.h"
#include "reports/tax/register_fixture.h"

namespace {

using namespace pelt;
using RunRepFn = int (*)(const char*, int);
using reports::tax::test::day;
using reports::tax::test::dec;

TEST(InvoiceRegisterWorkbook, TheTemplateShowsBothSectionsAndTheHead) {
    app::LotrixLibrary lib(fs::programFolder());
    ASSERT_TRUE(lib.loaded()) << lib.error();
    // The symbol comes without a type, so RunRepFn must match the library's function exactly; the
    // compiler can't check it. `lib` has to stay alive until after the call.
    const auto runRep = reinterpret_cast<RunRepFn>(lib.symbol("RunRep"));
    reports::tax::test::RegisterFixture f;
    // One issued invoice, one received and one head, each with its own name, so every text found
    // later points to its table.
    f.nal2_1.insert(db::FieldValues{{"f7", "1"},
                                    {"f1", day("2024-03-05")},
                                    {"f3", "15"},
                                    {"f8", "ТОВ Бук"},
                                    {"f30", dec("1200")},
                                    {"f17", dec("1000")},
                                    {"f28", dec("200")}});
    f.nal1_1.insert(db::FieldValues{
        {"f1", 1}, {"f2", day("2024-03-07")}, {"f4", "ПП Дуб"}, {"f6", dec("600")}, {"f9", dec("600")}});
    f.nal1_main.insert(db::FieldValues{{"h4", "12"}, {"h10", "Ліс"}, {"h20", day("2024-03-05")}});
    // The period is the whole of March 2024 and takes in both dates, the 5th and the 7th.
    reports::tax::writeRegisterWorkbookTables(
        f.dir.path(), f.nal2_1, f.nal1_1, f.nal1_main, {{2024, 3, 1}, {2024, 3, 31}},
        reports::tax::PrintDialog::Issued, {"Петренко", "Іваненко", "Директор", "Бухгалтер"},
        {.bossIdkod = "1234567890"}, {});
    // Copied beside the tables just written. The generator is given only the template's path, and
    // its result, excel.xml, is read from the same folder.
    std::filesystem::copy_file(fs::programFolder() / "SAB" / reports::tax::kWorkbookTemplate,
                               f.dir / "excel.sbx");
    // Zero means the report was made, so excel.xml can be read next.
    EXPECT_EQ(runRep((f.dir / "excel.sbx").c_str(), 1 | 8 | 16), 0);
    const std::string book = test::readBytes(f.dir / "excel.xml");  // UTF-8, as the template
    // EXPECT lets the loop go on, so one run lists every missing text.
    for (const char* shown :
         {"Номер порції реєстру: 12", "04 Платник: Ліс", "Дата подання реєстру: 05.03.2024", "ТОВ Бук",
          "1200.00", "Усього за звітний (податковий) період", "ПП Дуб", ">X<", "Усього за звітний період",
          "Директор ____________ Петренко 1234567890"})
        EXPECT_NE(book.find(shown), std::string::npos) << shown;
}

}  // namespace

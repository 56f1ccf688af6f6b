/*
 * Checks that an import is stopped by the first source file that cannot be found, with a message
 * naming that file and its key in vuz.ini. Each case builds a directory with some of the files and
 * a matching vuz.ini, then runs checkSourceFiles over the list that a form's rules or the treasury
 * import ask for. The result is either one path per source or an ImportStop carrying the title and
 * text to show.
 */
#include "framework/imports/source_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/imports/vorlen_import.h"
#include "reports/treasury/treasury_form.h"
#include "support/temp_dir.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;

using namespace reports::treasury::imports;

TEST(TreasuryImportSources, FirstMissingFileStops) {
    struct Case {
        const char* name;
        std::vector<std::string> present;  // keys whose file exists; other keys point nowhere
        // A key missing from vuz.ini and a key whose path leads nowhere are both expected to give
        // the same kind of message.
        bool listed;                       // keys not present are still in vuz.ini
        std::span<const SourceFile> files;
        // The file name in the message belongs to the source entry, not to the path: the files
        // made here are named after their keys, yet the text says balance.dbf.
        std::string expected;  // empty: every file found
    } cases[] = {
        {"all present",
         {"VORLEN_PATH_TO_BALANS", "VORLEN_PATH_TO_SSB", "VORLEN_PATH_TO_ZACHTO"},
         true,
         vorlenFiles(form2Layout().vorlen),
         ""},
        {"postings missing first",
         {},
         true,
         vorlenFiles(form2Layout().vorlen),
         "Невозможно найти файл balance.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_BALANS=путь)"},
        {"cost-code book not needed in currency",
         {"VORLEN_PATH_TO_BALANS", "VORLEN_PATH_TO_SSB"},
         false,
         vorlenFiles(form2vLayout().vorlen),
         ""},
        {"cost-code book needed in Form 2 although unread",
         {"VORLEN_PATH_TO_BALANS", "VORLEN_PATH_TO_SSB"},
         false,
         vorlenFiles(form2Layout().vorlen),
         "Невозможно найти файл zachto.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_ZACHTO=путь)"},
        {"missing budget stops the treasury import",
         {"KAZNA_PATH_TO_VIPISKA", "KAZNA_PATH_TO_DOCS", "KAZNA_PATH_TO_KPK", "KAZNA_PATH_TO_ACC",
          "KAZNA_PATH_TO_FOND", "KAZNA_PATH_TO_KEKV_ACC", "KAZNA_PATH_TO_ZACHTO"},
         false,
         kaznaFiles(),
         "Невозможно найти файл budget.dbf\rпроверьте путь в vuz.ini (KAZNA_PATH_TO_BUDGET=путь)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps files made for an earlier one from being found.
        TempDir dir;
        std::string ini = "[PATHS]\n";
        for (const SourceFile& f : c.files) {
            const bool present = std::ranges::find(c.present, f.key) != c.present.end();
            const auto file = dir / (f.key + ".dbf");
            // One byte is enough, since the check looks for the file and does not read it as a
            // table.
            if (present) writeBytes(file, "x");
            if (present || c.listed) ini += f.key + "=" + file.string() + "\n";
        }
        writeBytes(dir / "vuz.ini", ini);
        const auto result = checkSourceFiles(c.files, dir / "vuz.ini");
        if (c.expected.empty()) {
            // ASSERT leaves the test at once, so std::get below is not reached with the wrong
            // alternative, where it would throw.
            ASSERT_TRUE(std::holds_alternative<std::vector<std::filesystem::path>>(result));
            EXPECT_EQ(std::get<0>(result).size(), c.files.size());
        } else {
            ASSERT_TRUE(std::holds_alternative<ImportStop>(result));
            EXPECT_EQ(std::get<ImportStop>(result).title, "Импорт");
            EXPECT_EQ(std::get<ImportStop>(result).text, c.expected);
        }
    }
}

}  // namespace
}  // namespace pelt::test

/*
 * Checks importPostings, which values the statement lines whose book formula names accounts from
 * two DBF files of postings, this year's and last year's. ImportCase prepares both files, the ini
 * file that gives their paths, and a report with one line of each kind. A test then runs the
 * import on a form and looks at the result variant and the stored amounts. Where a file is
 * missing, locked or damaged, the report must stay exactly as typed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <variant>

#include "../balance/accounting_fixture.h"
#include "reports/self_supporting/statement_decl.h"
#include "reports/self_supporting/statement_import.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::form2;
using reports::self_supporting::importPostings;
using reports::self_supporting::PostingsImport;

// A report of 30 June 2011 (second quarter): an imported, an entered and a computed line.
struct ImportCase : StatementTree {
    ImportCase() : current(dir), previous(dir) {
        // Both years' files are called balans.dbf, so last year's needs a folder of its own.
        previous.folder = dir / "old";
        std::filesystem::create_directories(previous.folder);
        t.book("A", form2(), 10, "(701/01:311/01)");
        t.book("A", form2(), 20, "");
        t.book("A", form2(), 50, "s10+s20");
        t.row("A", form2(), 10, "1", "1");
        t.row("A", form2(), 20, "5", "6");
        t.row("A", form2(), 50, "7", "7");
        // The first two postings fall in the quarters up to 30 June and give 40 + 2.5 = 42.50; the
        // one of 1 July is a day late. Last year is cut at the same quarter: April's 30 counts and
        // December's 500 does not.
        current.postings({{day(2011, 2, 1), "701", "01", "311", "01", "40"},
                          {day(2011, 6, 30), "701", "01", "311", "01", "2.5"},
                          {day(2011, 7, 1), "701", "01", "311", "01", "1000"}});
        previous.postings({{day(2010, 4, 1), "701", "01", "311", "01", "30"},
                           {day(2010, 12, 1), "701", "01", "311", "01", "500"}});
        std::ofstream(ini) << "[VORLEN]\nVORLEN_PATH_TO_BALANS=" << (vorlen / "balans.dbf").string()
                           << "\nVORLEN_PATH_TO_OLDBAL=" << oldbal().string() << "\n";
    }

    std::filesystem::path oldbal() const { return previous.folder / "balans.dbf"; }

    // Lets the constructor call the inherited helpers in the same form as the tests do.
    StatementTree& t = *this;
    AccountingFiles current, previous;
    std::filesystem::path vorlen = current.folder;
    std::filesystem::path ini = dir / "vuz.ini";
};

// Equals the rows typed by the ImportCase constructor; the two must be changed together.
const Amounts kUntouched{{10, "1.00|1.00"}, {20, "5.00|6.00"}, {50, "7.00|7.00"}};

TEST(StatementImportTest, ImportedLinesTakeTheQuartersUpToTheReportDate) {
    ImportCase c;
    const auto result = importPostings(c.form(form2()), c.ini);
    ASSERT_TRUE(std::holds_alternative<PostingsImport>(result));
    EXPECT_EQ(std::get<PostingsImport>(result).rowsValued, 1);
    // Entered and computed lines are left; the computed one waits for the next totalling.
    EXPECT_EQ(c.amounts("A", form2()), (Amounts{{10, "42.50|30.00"}, {20, "5.00|6.00"}, {50, "7.00|7.00"}}));
}

TEST(StatementImportTest, AMissingOrLockedFileStopsWithItsWarning) {
    {
        ImportCase c;
        std::filesystem::remove(c.oldbal());
        const auto result = importPostings(c.form(form2()), c.ini);
        ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result));
        const auto& stop = std::get<framework::imports::ImportStop>(result);
        EXPECT_EQ(stop.title, "Импорт");
        // The warning must name the ini key, so that the user knows which path to correct.
        EXPECT_NE(stop.text.find("VORLEN_PATH_TO_OLDBAL"), std::string::npos) << stop.text;
        EXPECT_EQ(c.amounts("A", form2()), kUntouched);
    }
    {
        ImportCase c;
        // flock belongs to the open file description, so a lock taken through this descriptor also
        // blocks an open made by the same process. It must stay open until the import has
        // returned, as closing it drops the lock.
        const int fd = ::open((c.vorlen / "balans.dbf").c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        const auto result = importPostings(c.form(form2()), c.ini);
        ::close(fd);
        ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(result));
        EXPECT_EQ(std::get<framework::imports::ImportStop>(result).text, "Нет доступа к файлу balans.dbf!");
        EXPECT_EQ(c.amounts("A", form2()), kUntouched);
    }
}

TEST(StatementImportTest, ADamagedFileChangesNothing) {
    ImportCase c;
    // 20 bytes are fewer than the 32 of a DBF header, so the file exists but cannot be read. This
    // ends in an exception, not in an ImportStop, and again leaves the amounts alone.
    std::filesystem::resize_file(c.oldbal(), 20);
    EXPECT_ANY_THROW(importPostings(c.form(form2()), c.ini));
    EXPECT_EQ(c.amounts("A", form2()), kUntouched);
}

}  // namespace
}  // namespace pelt::test

/*
 * Checks the files that the build puts beside the program and the reader that turns template text
 * into rows. The report and system databases are opened read-only, and the settings list is read
 * from a DBF table, each being compared with what the program's declarations and setting names
 * need. The last test feeds faulty text files through reading, conversion and loading and expects
 * an error that points to the place.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/dbf/reader.h"
#include "platform/fs/program_folder.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "schema/template_rows.h"
#include "shell/core/app_state.h"
#include "support/temp_dir.h"

namespace pelt::schema {
namespace {

// The template that the build put beside the program.
std::filesystem::path templateFolder() { return fs::programFolder() / "db_template"; }

// Gives an empty string when the code is absent, so a missing row fails the caller's comparison
// and front() is not called on an empty result.
std::string kekvName(db::Container& report, int kekv) {
    auto rows = db::Table(report, zachto()).fetch({.where = "kekv = :k", .params = {{"k", kekv, "kekv"}}});
    return rows.empty() ? std::string() : std::string(rows.front()["cname"].text());
}

// The expected total is the sum of the groups listed below: 74 + 56 + 17 + 10 + 1 + 6 + 10 = 174.
// Adding a template row means changing both the list and the total.
TEST(InstallationTemplate, ReportTemplateHoldsTheReferenceBooks) {
    db::Container report(templateFolder() / "my" / "kazna.db", db::OpenMode::ReadOnly);
    // 74 codes, 56 annex lines, 17 lines of annual Form 15 and the older deposit annex, 10 off-balance
    // lines, the total line of the named-column Form 7, 6 more lines of Form 9, the 10 lines of Form 4-n
    EXPECT_EQ(db::Table(report, zachto()).count(), 174);
    EXPECT_EQ(kekvName(report, 2111), "Заробітна плата");
    EXPECT_NE(kekvName(report, 2210).find("Предмети, матеріали"), std::string::npos);
    EXPECT_NE(kekvName(report, 2800).find("Інші поточні видатки"), std::string::npos);
    EXPECT_GE(db::Table(report, adi_tp()).count(), 3);
    EXPECT_EQ(db::Table(report, kpk()).count({.where = "kpk = -1"}), 1);
    // Every reference row must have a key of full length; a blank or shortened one fails here.
    for (const auto& row : db::Table(report, zachto()).fetch()) EXPECT_EQ(row["pkey"].text().size(), 10u);
}

TEST(InstallationTemplate, SystemTemplateHasTheTemplateOrganisationWithQuestionMarkKeys) {
    db::Container system(templateFolder() / "data_sys" / "data_sys.db", db::OpenMode::ReadOnly);
    auto org = db::Table(system, schema::org()).fetch();
    ASSERT_EQ(org.size(), 1u);
    EXPECT_EQ(org[0]["pkey"].text(), "?");
    db::Table settings(system, schema::settings());
    // The settings exist twice, once with a blank owner and once under the template organisation's
    // key. The check for more than zero keeps the equality below from passing on two empty sets.
    const auto templateRows = settings.count({.where = "p_child = ''"});
    EXPECT_GT(templateRows, 0);
    EXPECT_EQ(settings.count({.where = "p_child = '?'"}), templateRows);
}

TEST(InstallationTemplate, SettingsTemplateCoversEverySettingTheProgramReads) {
    const auto table = dbf::readAll(fs::programFolder() / "t_settings.dbf");
    std::set<std::string> names;
    std::map<std::string, std::string> types;
    for (const auto& row : table.rows) {
        // Columns are taken by position: the second holds the setting's name and the fourth its
        // type letter. Reordering the DBF columns would break this.
        const auto name = std::get<std::string>(row.values[1]);
        names.insert(name);
        types[name] = std::get<std::string>(row.values[3]);
    }
    // Walks the program's own list, so a setting added there without a row in the template fails
    // by name.
    for (auto name : shell::kSettingGlobals) EXPECT_TRUE(names.count(std::string(name))) << name;
    for (const char* name : {"PROJ_PATH", "U_ORG_DIR", "ZAM_K", "EXP_KAS", "KFK"})
        EXPECT_TRUE(names.count(name)) << name;
    // Types the readers rely on.
    EXPECT_EQ(types["CODE_SET"], "N");
    // Looking up a name that is not in the map yields an empty type, so a missing row fails these
    // comparisons too.
    EXPECT_EQ(types["G_OR_M_BUD"], "N");
    EXPECT_EQ(types["CUR_DATE"], "D");
    EXPECT_EQ(types["EDRPOU"], "C");
}

TEST(TemplateRows, BadFilesStopWithFileLineAndField) {
    test::TempDir dir;
    struct Case {
        const char* content;
        const char* expected;
    };
    // In order: a row with one cell for two columns, a letter inside a number, an unknown escape,
    // columns in the wrong order, and a column the table does not have. Faults of layout must give
    // the line, as ":2:" for the first data row and ":1:" for the header; the others must name the
    // field.
    const Case cases[] = {
        {"kekv\tcname\n2111\n", ":2:"},
        {"kekv\tcname\n21x1\tЗарплата\n", "kekv"},
        {"kekv\tcname\n2111\tНазва\\q\n", ":2:"},
        {"cname\tkekv\nНазва\t2111\n", ":1:"},
        {"nosuch\n1\n", "nosuch"},
    };
    for (const auto& c : cases) {
        test::writeBytes(dir / "zachto.tsv", c.content);
        // The faults surface at different stages, so reading, conversion and loading share one try
        // block. Reaching ADD_FAILURE means that all three accepted the file. An exception of
        // another type is not caught here and fails the test.
        try {
            const auto rows = readTemplateRows(dir / "zachto.tsv");
            for (std::size_t r = 0; r < rows.rows.size(); ++r) templateValues(zachto(), rows, r);
            // The header order is checked when the rows go into a table.
            db::Container report(dir / "t.db", db::OpenMode::OpenOrCreate);
            db::ensureTable(report, zachto());
            db::Table table(report, zachto());
            loadTemplateRows(table, rows);
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace pelt::schema

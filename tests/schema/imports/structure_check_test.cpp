/*
 * Checks that the structure check reports each way a database can differ from its declarations and
 * that it writes nothing. The first test calls structureDifferences directly on a container
 * altered by hand. The second goes through do_validate_database, with its question, its close
 * callback and its final message, on regenerated databases that were then damaged. Both compare
 * message texts literally, so a change of wording in the check must be made here as well.
 */
#include "schema/imports/structure_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "schema/imports/import_fixture.h"
#include "schema/imports/maintenance_items.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "support/recording_messages.h"

namespace pelt::test {
namespace {

using namespace db::fields;

// Matches a whole line and ignores its position, so the order of the report is free.
bool listed(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(StructureCheck, ListsWhatDiffersFromTheDeclarationsAndNothingWhenItAgrees) {
    TempDir dir;
    const std::vector<db::TableDecl> declared = {
        {.name = "book", .fields = {C("kod", 10), N("suma", 12, 2), C("name", 40)}, .tags = {"kod"}},
        {.name = "gone", .fields = {C("kod", 4)}},
    };
    db::Container container(dir / "kazna.db", db::OpenMode::Create);
    for (const auto& decl : declared) db::ensureTable(container, decl);
    // A container built from the declarations themselves must give an empty list; otherwise the
    // lines expected below could include noise.
    EXPECT_TRUE(schema::imports::structureDifferences(container, declared).empty());

    container.dropTable("book");
    container.dropTable("gone");
    // The new book has three faults: suma keeps its width of 12 but loses two decimals, name
    // shrinks from 40 to 20, and the tag on kod is missing. The field kod is unchanged and must
    // yield no line.
    db::ensureTable(container, {.name = "book", .fields = {C("kod", 10), N("suma", 12, 0), C("name", 20)}});
    db::ensureTable(container, {.name = "stray", .fields = {C("kod", 4)}});
    // The extra field goes into a copy of the declarations, which makes lflag missing from the
    // database without touching the table.
    auto wider = declared;
    wider[0].fields.push_back(L("lflag"));
    const auto lines = schema::imports::structureDifferences(container, wider);
    for (const char* expected :
         {"book.suma: N(12,0) вужче за оголошене N(12,2)", "book.name: C(20) вужче за оголошене C(40)",
          "book: немає поля lflag", "book: немає тегу kod", "немає таблиці gone",
          "stray: таблицю не оголошено в програмі"})
        EXPECT_TRUE(listed(lines, expected)) << expected;
    // Together with the six lines found above, this count rules out any additional line.
    EXPECT_EQ(lines.size(), 6u);
}

TEST(StructureCheck, TheAdministratorItemListsTheDifferencesAndChangesNothing) {
    ImportFixture fixture;
    schema::db_regeneration(fixture.org / "my");
    schema::db_regeneration_sys(fixture.org / "data_sys");
    {
        // The block closes both connections before the files are read as bytes, so that later
        // differences can come only from the check.
        db::Container report(shell::reportDatabaseOf(fixture.org));
        report.dropTable("nal");
        report.dropTable("kpk");
        auto narrow = schema::kpk();
        // The second field of kpk is replaced by a shorter one of the same name; the report must
        // set its 20 against the declared 254.
        narrow.fields[1] = C("ckpk", 20);
        db::ensureTable(report, narrow);
        db::Container system(shell::systemDatabaseOf(fixture.org));
        system.dropTable("org");
        // Only pkey is left in org, so its other declared fields are missing; the test looks for
        // napos as one of them.
        db::ensureTable(system, {.name = "org", .fields = {C("pkey", 10)}});
    }
    const auto reportBytes = readBytes(shell::reportDatabaseOf(fixture.org));
    const auto systemBytes = readBytes(shell::systemDatabaseOf(fixture.org));

    ScopedMessages messages;
    EXPECT_FALSE(schema::imports::do_validate_database(fixture.context(false)));  // answered No
    ASSERT_EQ(messages->shown.size(), 1u);

    messages->answers = {true};
    // Set by the callback, which a confirmed run must call.
    bool closed = false;
    EXPECT_TRUE(schema::imports::do_validate_database(fixture.context(false), [&] { closed = true; }));
    EXPECT_TRUE(closed);
    // One question from the refused run, then a question and a result from the confirmed one.
    ASSERT_EQ(messages->shown.size(), 3u);
    const auto& shown = messages->shown.back();
    EXPECT_EQ(shown.title, "Проверка");
    EXPECT_EQ(shown.text.rfind("Проверка базы данных на корректность завершена!", 0), 0u);
    for (const char* expected :
         {"немає таблиці nal", "kpk.ckpk: C(20) вужче за оголошене C(254)", "org: немає поля napos"})
        EXPECT_NE(shown.text.find(expected), std::string::npos) << expected << "\n" << shown.text;
    // Comparing bytes also catches a write that leaves the rows the same.
    EXPECT_EQ(readBytes(shell::reportDatabaseOf(fixture.org)), reportBytes);
    EXPECT_EQ(readBytes(shell::systemDatabaseOf(fixture.org)), systemBytes);
}

}  // namespace
}  // namespace pelt::test

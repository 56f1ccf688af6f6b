/*
 * Checks the data protocol from stored rows to printed page: rep_protokol groups the rows of the
 * listed tables into lines, protocolBound turns typed dates into limits, and protRepJob with
 * renderPrint turns the lines into HTML. The fixture gives its tests a fresh database in a
 * temporary folder, holding three of the listed tables, which they fill through add. The last test
 * needs no database and hands ready lines straight to the printing step.
 */
#include "schema/maintenance/data_protocol.h"

#include <gtest/gtest.h>

#include "framework/print/print_parts.h"
#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/reference_books.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {

// Stays outside the unnamed namespace because gtest finds PrintTo by argument-dependent lookup,
// which does not look in there.
void PrintTo(const ProtocolLine& line, std::ostream* out) {
    *out << line.grp_n << " " << line.cname << " " << line.kpk << " " << text::toStorageText(line.datvz)
         << " [" << line.p_adi_tp << "] " << line.period;
}

namespace {

class DataProtocol : public ::testing::Test {
protected:
    DataProtocol() : report(dir.path() / "kazna.db", db::OpenMode::Create) {
        using namespace db::fields;
        db::ensureTable(report, schema::adi_tp());
        db::Table(report, schema::adi_tp())
            .insert(db::FieldValues{{"uid", 1}, {"cname", "Загальний фонд бюджету"}});
        const db::TableDecl row{
            .name = "",
            .fields = {N("kpk", 7, 0), N("p_adi_tp", 5, 0), N("m_k", 1, 0), N("d_m", 1, 0), D("datvz")}};
        for (const char* name : {"form2", "balance", "d_25"}) {
            auto decl = row;
            decl.name = name;
            db::ensureTable(report, decl);
        }
    }
    void add(const char* table, int kpk, int type, int mk, int dm, const char* date) {
        db::Table::stored(report, table)
            .insert(db::FieldValues{
                {"kpk", kpk}, {"p_adi_tp", type}, {"m_k", mk}, {"d_m", dm}, {"datvz", db::DateText{date}}});
    }

    // Declared before report, so the folder exists when the database is opened and is destroyed
    // after it.
    test::TempDir dir;
    db::Container report;
    test::ScopedMessages messages;
};

TEST_F(DataProtocol, GroupsEachTableByItsKind) {
    add("form2", 2201, 1, 1, 1, "2024-03-31");
    // Equal to the row above, so the two fold into one line; the next row differs in m_k alone and
    // still gets a line of its own.
    add("form2", 2201, 1, 1, 1, "2024-03-31");
    add("form2", 2201, 1, 2, 1, "2024-03-31");
    add("form2", -1, 7, 3, 2, "2023-12-31");
    add("balance", 2201, 1, 1, 1, "2024-03-31");
    add("balance", 2202, 2, 1, 1, "2024-03-31");
    // One row gives two lines, since d_25 stands behind entries 44 and 45. That is why the message
    // count below subtracts four although three tables exist.
    add("d_25", 2201, 1, 0, 0, "2024-01-31");
    // Lies before the lower bound of 1 January 2000, so no line shows it.
    add("form2", 2201, 1, 1, 1, "1999-01-31");

    const auto lines = rep_protokol(report, {protocolBound("01/01/2000"), protocolBound("")});
    // The period joins two codes: m_k 1, 2, 3 give Квартал, Месяц, Год and d_m 1, 2 give Д, М, so
    // 3 with 2 reads Год-М. The type name is cut to 16 characters.
    const std::vector<ProtocolLine> expected{
        {1, "Форма 2дм", -1, {2023, 12, 31}, "", "Год-М"},
        {1, "Форма 2дм", 2201, {2024, 3, 31}, "Загальний фонд б", "Квартал-Д"},
        {1, "Форма 2дм", 2201, {2024, 3, 31}, "Загальний фонд б", "Месяц-Д"},
        {12, "Форма№1(Баланс)", -1, {2024, 3, 31}, "", ""},
        {44, "Додаток №42", 2201, {2024, 1, 31}, "Загальний фонд б", ""},
        {45, "Додаток №43", 2201, {2024, 1, 31}, "Загальний фонд б", ""},
    };
    EXPECT_EQ(lines, expected);
    // Every other listed table is missing and reported, the run goes on.
    EXPECT_EQ(messages->shown.size(), kProtocolEntries.size() - 4);
    EXPECT_EQ(messages->shown.front().text, "Невозможно найти файл form2_v.dbf");
}

TEST(DataProtocolBounds, InvalidOrEarlyDatesSetNoBound) {
    EXPECT_EQ(protocolBound("31/12/1929"), std::nullopt);
    EXPECT_EQ(protocolBound("31/02/2024"), std::nullopt);
    EXPECT_EQ(protocolBound("  /  /    "), std::nullopt);
    // The earliest day taken as a bound; the day before it, checked above, sets none.
    EXPECT_EQ(protocolBound("01/01/1930"), (text::Date{1930, 1, 1}));
    // A code without a name leaves its half out, but the hyphen stays.
    EXPECT_EQ(protocolPeriod(9, 1), "-Д");
}

TEST_F(DataProtocol, PrintShowsEveryLine) {
    add("balance", 1, 1, 1, 1, "2024-03-31");
    const auto job = protRepJob(rep_protokol(report, {}), {});
    const auto result = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.html.find("Форма№1(Баланс)"), std::string::npos);
    EXPECT_NE(result.html.find("Протокол даних"), std::string::npos);
}

TEST(DataProtocolPrint, KpkOfAllProgrammesAndBlankDatesPrintAsTheyAre) {
    const auto result = print::renderPrint(
        protRepJob({{1, "Форма 2дм", -1, {2023, 12, 31}, "", "Год-М"}, {12, "Баланс", 2201, {}, "", ""}}, {}),
        print::programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    // Reading the page back into cells also catches a shifted or missing column, which a text
    // search would let pass.
    const print::PrintDocument document = print::readPrintDocument(result.html);
    const auto band = std::find_if(document.parts.begin(), document.parts.end(), [](const auto& part) {
        return std::holds_alternative<print::BandPart>(part.content);
    });
    ASSERT_NE(band, document.parts.end());
    const auto& rows = std::get<print::BandPart>(band->content).rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"1", "Форма 2дм", "-1", "31.12.2023", "", "Год-М"}));
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"12", "Баланс", "2201", "", "", ""}));
}

}  // namespace
}  // namespace pelt::schema::maintenance

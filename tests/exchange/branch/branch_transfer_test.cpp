/*
 * Sends the rows of one date from a database to dbf files with sendBranch, takes them into a
 * second database with takeBranch, and checks which of the receiver's rows changed. The first test
 * makes the whole round trip over every report. The other two write _tep.dbf by hand with
 * writeTep, which gives them control of each row's date and code and of the column width, and take
 * only that report. The databases lie in subfolders of a test's own temporary folder and the dbf
 * files in its root, so sender and receiver exchange nothing but those files.
 */
#include "exchange/branch/branch_transfer.h"

#include <gtest/gtest.h>

#include "exchange/transfer/transfer_send.h"
#include "platform/db/table.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::exchange::branch {
namespace {

// The result points into the list behind branchReports(), so that list must outlive it. Its order
// matters too: takeBranch answers in the same order, and the expected lists below rely on it.
std::vector<const BranchReport*> all() {
    std::vector<const BranchReport*> out;
    for (const auto& report : branchReports()) out.push_back(&report);
    return out;
}

TEST(BranchTransfer, RowsOfTheTypedDateTravelUnderTenLetterNamesAndReplaceTheDate) {
    test::TempDir dir;
    schema::db_regeneration_otr(dir / "a");
    schema::db_regeneration_otr(dir / "b");
    db::Container a(dir / "a" / shell::kBranchDatabase), b(dir / "b" / shell::kBranchDatabase);
    // Pins the shape of the generated schema, so a lost or added table or field stops the test
    // here and not in some later comparison.
    ASSERT_EQ(a.tables().size(), 19u);
    ASSERT_EQ(db::Table::stored(a, "marka_plan_vuz").decl().fields.size(), 180u);
    ASSERT_EQ(db::Table::stored(a, "marka_vuz").decl().fields.size(), 172u);
    db::Table::stored(a, "tep_zvit")
        .insert(db::FieldValues{
            {"datvz", db::DateText{"2011-03-15"}}, {"vid_marka_spr", "_BRAND0001"}, {"nstr", 3}});
    // A second date at the sender. The receiver has its own row of that day, and its count must
    // still be 1 after the take.
    db::Table::stored(a, "tep_zvit")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-16"}}, {"nstr", 4}});
    db::Table::stored(a, "marka_vuz")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-15"}}, {"vtv_p_obsyag", db::Decimal(12)}});
    // The receiver's own row of the typed date, which must give way: after the take the one row
    // left carries the sender's _BRAND0001.
    db::Table::stored(b, "tep_zvit")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-15"}}, {"nstr", 9}});
    db::Table::stored(b, "tep_zvit")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-16"}}, {"nstr", 8}});

    // The last argument is the code that the receiver has to repeat when it takes. Six files come
    // back although just two tables hold rows of the date.
    const auto files = sendBranch({a, dir.path(), {2011, 3, 15}, db::Decimal(2), "12345678"}, all());
    ASSERT_EQ(files.size(), 6u);
    // A dbf field name has room for ten characters: the 13 of vid_marka_spr are cut to vid_marka_
    // and the 12 of vtv_p_obsyag to vtv_p_obsy. The take has to find the full names again, which
    // the reads from b below confirm.
    EXPECT_TRUE(dbf::Reader(dir / "_tep.dbf").fieldIndex("vid_marka_").has_value());
    EXPECT_TRUE(dbf::Reader(dir / "_marka.dbf").fieldIndex("vtv_p_obsy").has_value());

    // The four reports without rows of the date are sent as empty files: each is refused and changes nothing.
    const std::vector<std::string> empty = {
        "Немає даних! \"Розрахунок витрат\"", "Немає даних! \"Розрахунок планової повної собівартості\"",
        "Немає даних! \"Планові показники з виробництва\"", "Немає даних! \"Звіт з праці\""};
    // The second round takes the same files over their own result, so rows that were added instead
    // of replaced would show up as doubles.
    for (int round = 0; round < 2; ++round) {
        const auto result = takeBranch({b, dir.path(), {2011, 3, 15}, "12345678"}, all());
        EXPECT_EQ(result.refusals, empty);
        EXPECT_EQ(result.taken,
                  (std::vector<std::string>{"\"Аналіз показників\"", "\"Техніко-економічні показники\""}));
    }
    // One row means that the receiver's own row is gone and that the second round added nothing.
    const auto tep = db::Table::stored(b, "tep_zvit").fetch({.where = "datvz = '2011-03-15'"});
    ASSERT_EQ(tep.size(), 1u);
    EXPECT_EQ(tep[0]["vid_marka_spr"].text(), "_BRAND0001");
    EXPECT_EQ(db::Table::stored(b, "tep_zvit").count({.where = "datvz = '2011-03-16'"}),
              1);  // another date stays
    // Summed over every date on purpose: a row doubled by the second round would give 24.
    EXPECT_EQ(db::Table::stored(b, "marka_vuz").sum("vtv_p_obsyag"), db::Decimal(12));

    // With a wrong code the four files without rows are still refused for lack of data, and the
    // two with rows for the code. The messages keep the order of the reports, so the two kinds
    // alternate.
    const auto refused = takeBranch({b, dir.path(), {2011, 3, 15}, "99999999"}, all());
    EXPECT_EQ(refused.refusals,
              (std::vector<std::string>{
                  empty[0], empty[1], "Коди ОКПО для файлу \"Аналіз показників\" не співпадають!", empty[2],
                  "Коди ОКПО для файлу \"Техніко-економічні показники\" не співпадають!", empty[3]}));
    EXPECT_TRUE(refused.taken.empty());
    // One row taken for the 15th plus the receiver's own of the 16th: the refused take removed
    // neither.
    EXPECT_EQ(db::Table::stored(b, "tep_zvit").count(), 2);
    // Here nullopt stands where the number 2 stood in the first send, and the call must throw
    // instead of returning a list of files.
    EXPECT_THROW(sendBranch({a, dir.path(), {2011, 3, 15}, std::nullopt, "1"}, all()),
                 transfer::TransferError);
}

// One row of a hand-written file. The date must have exactly this form, since writeTep cuts it by
// position, and nstr has 64 bits because one case uses 1234567890123.
struct FileRow {
    std::string date;  // yyyy-mm-dd
    std::int64_t nstr;
    std::string okpo;
};

// A _tep.dbf written by hand, its nstr as wide as `width` digits.
void writeTep(const std::filesystem::path& folder, const std::vector<FileRow>& rows, int width = 4) {
    // The columns stand in the order in which `values` is filled below, so a change to one needs
    // the same change to the other.
    dbf::Writer out(folder / "_tep.dbf",
                    {{"datvz", dbf::FieldType::Date},
                     {"nstr", dbf::FieldType::Numeric, width, 0},
                     {"comp_from", dbf::FieldType::Numeric, 10, 0},
                     {"okpo", dbf::FieldType::Character, 10}},
                    dbf::WriteOptions(text::CodePage::Cp1251));
    for (const auto& row : rows) {
        // Fixed positions: "2011-03-15" gives 2011 from 0, 3 from 5 and 15 from 8.
        const int y = std::stoi(row.date.substr(0, 4)), m = std::stoi(row.date.substr(5, 2)),
                  d = std::stoi(row.date.substr(8, 2));
        const std::vector<dbf::Value> values = {
            std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}},
            db::Decimal(row.nstr), db::Decimal(2), row.okpo};
        out.append(values);
    }
    out.finish();
}

// Picks the report by its position, so a reordered list would make the tests below look for
// another file and other messages.
const BranchReport* tep() { return &branchReports()[4]; }

// A file that cannot be taken whole leaves the receiver's rows of the date as they were, its own included.
TEST(BranchTransfer, AFileRefusedOnAnyRowLeavesTheDateAsItWas) {
    const std::string code = "12345678";
    // A file and the one message that refuses it. `width` has to hold the longest nstr of `rows`.
    struct Case {
        const char* name;
        std::vector<FileRow> rows;
        int width;
        std::string refusal;
    };
    const std::string noData = "Немає даних! \"Техніко-економічні показники\"";
    const std::string foreign = "Коди ОКПО для файлу \"Техніко-економічні показники\" не співпадають!";
    // The code is checked on rows of other dates too: in "foreign on another date" the row of the
    // 15th is in order, yet the row of the 31st refuses the file. In "too wide" the first row fits
    // and only the second, of 13 digits, exceeds the table's N(4,0), so the refusal must also
    // leave no trace of the first.
    const std::vector<Case> cases = {
        {"empty", {}, 4, noData},
        {"another date only", {{"2011-03-31", 5, code}}, 4, noData},
        {"foreign", {{"2011-03-15", 5, "99999999"}}, 4, foreign},
        {"foreign on another date", {{"2011-03-15", 5, code}, {"2011-03-31", 6, "99999999"}}, 4, foreign},
        {"mixed", {{"2011-03-15", 5, code}, {"2011-03-15", 6, "99999999"}}, 4, foreign},
        {"too wide",
         {{"2011-03-15", 5, code}, {"2011-03-15", 1234567890123, code}},
         13,
         "Файл \"_tep.dbf\", рядок 2, поле nstr: число 1234567890123 не вміщується в поле N(4,0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        schema::db_regeneration_otr(dir / "b");
        db::Container b(dir / "b" / shell::kBranchDatabase);
        // No case's file has a 9, so finding it afterwards proves that this very row survived.
        db::Table::stored(b, "tep_zvit")
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-15"}}, {"nstr", 9}});
        writeTep(dir.path(), c.rows, c.width);
        const std::vector<const BranchReport*> chosen = {tep()};
        const auto result = takeBranch({b, dir.path(), {2011, 3, 15}, code}, chosen);
        EXPECT_EQ(result.refusals, std::vector<std::string>{c.refusal});
        EXPECT_TRUE(result.taken.empty());
        // Fetched without a date filter, so a row let in under the 31st would be noticed as well.
        const auto rows = db::Table::stored(b, "tep_zvit").fetch();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["nstr"].decimal(), db::Decimal(9));
    }
}

// Of a file with rows of several dates, only those of the typed date replace it.
TEST(BranchTransfer, OnlyTheRowsOfTheTypedDateAreTaken) {
    test::TempDir dir;
    schema::db_regeneration_otr(dir / "b");
    db::Container b(dir / "b" / shell::kBranchDatabase);
    auto table = db::Table::stored(b, "tep_zvit");
    table.insert(db::FieldValues{{"datvz", db::DateText{"2011-03-15"}}, {"nstr", 9}});
    table.insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"nstr", 8}});
    // The row of the 31st stands between the two wanted ones, so the take has to skip it and go on
    // reading.
    writeTep(dir.path(), {{"2011-03-15", 5, "1"}, {"2011-03-31", 6, "1"}, {"2011-03-15", 7, "1"}});
    const std::vector<const BranchReport*> chosen = {tep()};
    const auto result = takeBranch({b, dir.path(), {2011, 3, 15}, "1"}, chosen);
    EXPECT_TRUE(result.refusals.empty());
    EXPECT_EQ(result.taken, std::vector<std::string>{"\"Техніко-економічні показники\""});
    EXPECT_EQ(table.sum("nstr", {.where = "datvz = '2011-03-15'"}), db::Decimal(12));  // 5 + 7
    // Still the receiver's own 8: the file's 6 has neither replaced it nor been added to make 14.
    EXPECT_EQ(table.sum("nstr", {.where = "datvz = '2011-03-31'"}), db::Decimal(8));
}

}  // namespace
}  // namespace pelt::exchange::branch

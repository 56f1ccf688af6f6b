/*
 * Checks how imports merge a DBF source into an organisation's own reference books under three
 * modes, and how the menu operation reports trouble. The direct tests write a source file into the
 * temp folder of an `OwnBooks`, read its columns, call one import function on an own table and
 * compare the rows in record order. The `ImportRun` tests go through `runImport` instead, which
 * takes the source path from an ini file and gets lambdas in place of the dialogs and the warning
 * box.
 */
#include "exchange/refbooks/reference_imports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/imports/outside_table.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/writer.h"
#include "schema/owned_tables.h"
#include "schema/reference_books.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::exchange::refbooks {
namespace {

using namespace db::fields;
using framework::imports::readColumns;

// The order matters: `KpkByMode` uses the position in this array to pick its expected rows.
constexpr ImportMode kModes[] = {ImportMode::AddAll, ImportMode::AddNew, ImportMode::AddAndUpdate};

// Takes the declaration from the application's own list, and throws if the name is gone, so a
// renamed table stops the test at set-up.
db::TableDecl koshtoDecl() {
    for (db::TableDecl& decl : schema::ownedTables())
        if (decl.name == "koshto") return decl;
    throw std::logic_error("no koshto");
}

// An organisation's folder whose report database holds the three books, the KEKV book with two of its
// row-number columns only.
class OwnBooks {
public:
    // The KEKV source carries eight row-number columns. Adding just `rad2k` and `rad41k` here lets
    // a test show that the import fills the columns the book has and passes over the other six.
    OwnBooks() {
        db::TableDecl zachto = schema::zachto();
        zachto.fields.push_back(N("rad2k", 6, 0));
        zachto.fields.push_back(N("rad41k", 6, 0));
        for (const db::TableDecl& decl : {schema::kpk(), zachto, koshtoDecl(), schema::adi_tp()})
            db::ensureTable(container_, decl);
    }

    db::Table table(std::string_view name) { return db::Table::stored(container_, name); }
    const std::filesystem::path& folder() const { return dir_.path(); }
    const test::TempDir& dir() const { return dir_; }

    // The rows in record order as "field=value" lists, marked rows flagged with "*".
    std::vector<std::string> rows(std::string_view name, std::initializer_list<const char*> fields) {
        std::vector<std::string> out;
        // Marked rows are fetched too, because the tests check that an import finds such a row by
        // its key and leaves it marked.
        for (const db::Record& r : table(name).fetch({.withDeleted = true})) {
            std::string line;
            for (const char* f : fields) line += (line.empty() ? "" : " ") + r[f].toString();
            out.push_back((r.deleted() ? "*" : "") + line);
        }
        return out;
    }

private:
    // Static because it runs while the members are still being initialised. The report folder must
    // exist before the container creates its file in it.
    static std::filesystem::path newDatabase(const test::TempDir& dir) {
        std::filesystem::create_directories(dir / shell::kReportFolder);
        return shell::reportDatabaseOf(dir.path());
    }

    // Must stay declared before `container_`, whose initialiser uses this folder. Destruction runs
    // in reverse, so the database is closed before its folder goes.
    test::TempDir dir_;
    db::Container container_{newDatabase(dir_), db::OpenMode::Create};
};

dbf::Value number(std::int64_t n) { return db::Decimal(n); }

// Key 30 comes twice with different names to show what a repeated key does in each mode. Key 40 is
// marked deleted in the source and must not arrive in any of them.
std::filesystem::path writeKpkSource(const test::TempDir& dir) {
    const std::vector<dbf::Row> rows = {{0, false, {number(10), std::string("Ten")}},
                                        {0, false, {number(30), std::string("Thirty")}},
                                        {0, false, {number(30), std::string("Thirty again")}},
                                        {0, false, {number(20), std::string("Twenty")}},
                                        {0, true, {number(40), std::string("Forty")}}};
    const auto path = dir / "kpk.dbf";
    dbf::writeTable(
        path, {{"kpk", dbf::FieldType::Numeric, 8, 0}, {"namep", dbf::FieldType::Character, 60, 0}}, rows);
    return path;
}

// One live row and one marked row, both with keys that the source also holds.
void addOwnKpk(db::Table& own) {
    own.insert({{"kpk", 10}, {"ckpk", "Old ten"}});
    own.markDeleted(own.insert({{"kpk", 20}, {"ckpk", "Old twenty"}}));
}

// `AddAll` appends the four live source rows without looking at keys. `AddNew` skips 10 and also
// 20, since a marked row counts as present, and the second 30 finds the first one just added, so
// "Thirty" stays. `AddAndUpdate` overwrites what it finds: 10 becomes "Ten", 20 becomes "Twenty"
// but stays marked, and the second 30 overwrites the first, leaving "Thirty again".
TEST(ReferenceImport, KpkByMode) {
    const std::vector<std::string> expected[] = {
        {"10 Old ten", "*20 Old twenty", "10 Ten", "30 Thirty", "30 Thirty again", "20 Twenty"},
        {"10 Old ten", "*20 Old twenty", "30 Thirty"},
        {"10 Ten", "*20 Twenty", "30 Thirty again"},
    };
    for (std::size_t m = 0; m < std::size(kModes); ++m) {
        // A fresh set of books for each mode, so that rows imported in one pass cannot match keys
        // in the next.
        OwnBooks own;
        db::Table kpk = own.table("kpk");
        addOwnKpk(kpk);
        import_kpk(readColumns(writeKpkSource(own.dir())), kpk, kModes[m]);
        EXPECT_EQ(own.rows("kpk", {"kpk", "ckpk"}), expected[m]) << "mode " << m + 1;
    }
}

// Text turns into a number by its leading digits: "  10" gives 10, "7a" gives 7, while "x1" and an
// empty text give 0. The existing 2111 row is overwritten even with that 0, so its `rad41k` goes
// from 2 to 0, and 2120 is added as a new row.
TEST(ReferenceImport, KekvRowNumbersFromTextIntoTheColumnsTheBookHas) {
    std::vector<dbf::Field> fields = {{"spz", dbf::FieldType::Numeric, 6, 0},
                                      {"sodi", dbf::FieldType::Character, 60, 0}};
    for (const char* rad : {"rad7k", "rad8k", "rad7m", "rad8m", "rad2k", "rad41k", "rad42k", "rad43k"})
        fields.push_back({rad, dbf::FieldType::Character, 5, 0});
    // The columns the book lacks all get "5", a value that appears nowhere in the expected rows.
    const auto row = [](std::int64_t kekv, const char* name, const char* rad2k, const char* rad41k) {
        return dbf::Row{
            0,
            false,
            {number(kekv), std::string(name), std::string("5"), std::string("5"), std::string("5"),
             std::string("5"), std::string(rad2k), std::string(rad41k), std::string("5"), std::string("5")}};
    };
    OwnBooks own;
    const std::vector<dbf::Row> rows = {row(2111, "Оплата праці", "  10", ""),
                                        row(2120, "Нарахування", "x1", "7a")};
    // The names are Cyrillic, so the file is written in code page 1251 and the import has to bring
    // them back unchanged.
    dbf::writeTable(own.dir() / "zachto.dbf", fields, rows, dbf::WriteOptions(text::CodePage::Cp1251));
    db::Table zachto = own.table("zachto");
    zachto.insert({{"kekv", 2111}, {"cname", "Стара назва"}, {"rad2k", 1}, {"rad41k", 2}});

    import_zachto(readColumns(own.dir() / "zachto.dbf"), zachto, ImportMode::AddAndUpdate);
    EXPECT_EQ(own.rows("zachto", {"kekv", "cname", "rad2k", "rad41k"}),
              (std::vector<std::string>{"2111 Оплата праці 10 0", "2120 Нарахування 0 7"}));
    // Neither the test's insert nor the source supplies `pkey`, yet the updated row and the added
    // one must both have it.
    for (const db::Record& r : zachto.fetch()) EXPECT_FALSE(r["pkey"].text().empty());
}

struct EstimateRow {
    std::int64_t year, fund, kpk, kekv;
    const char* bs;
    std::int64_t summe, summe5;
    bool deleted = false;
};

// Writes 51 amount columns: the three totals and sixteen numbered ones for each. Just `summe` and
// `summe5` vary by row. `summep16` is 1 in each row, so after grouping its sum tells how many
// source rows went into the group.
std::filesystem::path writeEstimateSource(const test::TempDir& dir, const std::vector<EstimateRow>& rows) {
    std::vector<dbf::Field> fields = {{"myear", dbf::FieldType::Numeric, 4, 0},
                                      {"fond", dbf::FieldType::Numeric, 1, 0},
                                      {"kfk", dbf::FieldType::Numeric, 8, 0},
                                      {"spz", dbf::FieldType::Numeric, 6, 0},
                                      {"bs", dbf::FieldType::Character, 3, 0}};
    std::vector<std::string> amounts = {"summe", "summel", "summep"};
    for (const char* prefix : {"summe", "summel", "summep"})
        for (int i = 1; i <= 16; ++i) amounts.push_back(fmt::format("{}{}", prefix, i));
    for (const std::string& a : amounts) fields.push_back({a, dbf::FieldType::Numeric, 15, 2});
    std::vector<dbf::Row> table;
    for (const EstimateRow& r : rows) {
        dbf::Row row{
            0, r.deleted, {number(r.year), number(r.fund), number(r.kpk), number(r.kekv), std::string(r.bs)}};
        for (const std::string& a : amounts)
            row.values.push_back(number(a == "summe"      ? r.summe
                                        : a == "summe5"   ? r.summe5
                                        : a == "summep16" ? 1
                                                          : 0));
        table.push_back(std::move(row));
    }
    const auto path = dir / "koshto.dbf";
    dbf::writeTable(path, fields, table);
    return path;
}

// For KEKV 2111 the fund 0 group is 100 + 50 = 150 in `summe`, 1 + 2 = 3 in `summe5` and 2 in
// `summep16`. It comes before 2120 although the source lists 2120 first. The own rows have `fond`
// 1 and still match, so `AddNew` adds just 2120, and `AddAndUpdate` rewrites the amounts of the
// first own row but keeps its `fond`. Fund 7 has no source rows, so nothing changes.
TEST(ReferenceImport, EstimateGroupsByYearKpkAndKekvAndFindsTheFirstOwnRow) {
    // Fund 0: two balance accounts of one KEKV fall into one group; another fund and a deleted row are left
    // out.
    const std::vector<EstimateRow> source = {
        {2026, 0, 1, 2120, "321", 7, 0},         {2026, 0, 1, 2111, "322", 50, 2},
        {2026, 1, 1, 2111, "321", 1000, 0},      {2026, 0, 1, 2111, "321", 100, 1},
        {2026, 0, 1, 2111, "323", 500, 0, true},
    };
    const char* const kFields[] = {"kekv", "uid_adi_tp", "fond", "summe", "summe5", "summep16"};
    const struct {
        ImportMode mode;
        int fund;
        std::vector<std::string> rows;
    } cases[] = {
        {ImportMode::AddAll,
         0,
         {"2111 5 1 9.00 0.00 0.00", "2111 5 1 8.00 0.00 0.00", "2111 5 0 150.00 3.00 2.00",
          "2120 5 0 7.00 0.00 1.00"}},
        {ImportMode::AddNew,
         0,
         {"2111 5 1 9.00 0.00 0.00", "2111 5 1 8.00 0.00 0.00", "2120 5 0 7.00 0.00 1.00"}},
        {ImportMode::AddAndUpdate,
         0,
         {"2111 5 1 150.00 3.00 2.00", "2111 5 1 8.00 0.00 0.00", "2120 5 0 7.00 0.00 1.00"}},
        {ImportMode::AddAndUpdate, 7, {"2111 5 1 9.00 0.00 0.00", "2111 5 1 8.00 0.00 0.00"}},
    };
    for (const auto& c : cases) {
        OwnBooks own;
        db::Table koshto = own.table("koshto");
        // Two own rows share one key and differ in `summe`, so the result shows that the row with
        // 9 is updated and the row with 8 is left alone.
        for (int summe : {9, 8})
            koshto.insert({{"myear", 2026},
                           {"kpk", 1},
                           {"kekv", 2111},
                           {"uid_adi_tp", 5},
                           {"fond", 1},
                           {"summe", db::Decimal(summe)}});
        import_koshto(readColumns(writeEstimateSource(own.dir(), source)), koshto, c.mode, {5, c.fund});
        std::vector<std::string> rows;
        for (const db::Record& r : koshto.fetch()) {
            std::string line;
            for (const char* f : kFields) line += (line.empty() ? "" : " ") + r[f].toString();
            rows.push_back(line);
        }
        EXPECT_EQ(rows, c.rows) << static_cast<int>(c.mode) << " fund " << c.fund;
    }
}

// The menu operation over an organisation's folder and a vuz.ini naming the accounting product's table.
class ImportRun : public ::testing::Test {
protected:
    // Opening the stream truncates the file, so a later call replaces the path. The temporary
    // stream is closed at the end of the statement, before `runImport` reads the file.
    void writeIni(const std::string& kpkPath) {
        std::ofstream(dir_ / "vuz.ini") << "[VORLEN_PATH]\r\nVORLEN_PATH_TO_KPK=" << kpkPath << "\r\n";
    }
    // An empty `mode` plays a cancelled dialog. The estimate callback also answers with nothing
    // but counts its calls, so a test can tell whether the question was asked at all.
    void run(ReferenceBook book, std::optional<ImportMode> mode) {
        runImport(book, {dir_ / "vuz.ini", own_.folder()},
                  {.askMode =
                       [mode](ImportMode preset) {
                           EXPECT_EQ(preset, ImportMode::AddNew);
                           return mode;
                       },
                   .askEstimate =
                       [this] {
                           ++estimateAsked_;
                           return std::optional<EstimateTarget>();
                       },
                   .warn = [this](const std::string& title,
                                  const std::string& text) { warnings_.push_back(title + ": " + text); }});
    }

    test::TempDir dir_;
    OwnBooks own_;
    std::vector<std::string> warnings_;
    int estimateAsked_ = 0;
};

TEST_F(ImportRun, TakesTheConfiguredTableInTheChosenMode) {
    writeIni(writeKpkSource(dir_).string());
    run(ReferenceBook::Kpk, ImportMode::AddNew);
    // The streamed part is evaluated only when the check fails, so `at(0)` is not reached on an
    // empty list.
    EXPECT_TRUE(warnings_.empty()) << warnings_.at(0);
    EXPECT_EQ(own_.rows("kpk", {"kpk"}), (std::vector<std::string>{"10", "30", "20"}));
}

// Walks through a cancel and three failures on the same books, clearing the warnings between them.
// The table is checked once at the end, so a row left behind by any step would show there.
TEST_F(ImportRun, CancelOrFailureChangesNothingAndSaysWhy) {
    writeIni(writeKpkSource(dir_).string());
    run(ReferenceBook::Kpk, std::nullopt);
    EXPECT_TRUE(warnings_.empty());

    // A key missing from vuz.ini tests the empty path; the estimate's choice is never asked.
    run(ReferenceBook::Koshto, ImportMode::AddAll);
    EXPECT_EQ(warnings_, std::vector<std::string>{"Импорт данных: Нет доступа к файлу "});

    // A database another connection is writing is no accessible own table.
    warnings_.clear();
    {
        // The second connection holds its write transaction while the import runs. Leaving the
        // block ends it without a commit, so key 99 is not kept and the next import meets no lock.
        db::Container other(shell::reportDatabaseOf(own_.folder()));
        db::Transaction writing(other);
        db::Table::stored(other, "kpk").insert({{"kpk", 99}});
        run(ReferenceBook::Kpk, ImportMode::AddAll);
    }
    EXPECT_EQ(warnings_, std::vector<std::string>{"Импорт данных: Нет доступа к файлу " +
                                                  (own_.folder() / "my" / "kpk.dbf").string()});

    // A source lacking a field read.
    warnings_.clear();
    dbf::writeTable(dir_ / "bad.dbf", {{"kpk", dbf::FieldType::Numeric, 8, 0}},
                    std::vector<dbf::Row>{{0, false, {number(1)}}});
    writeIni((dir_ / "bad.dbf").string());
    run(ReferenceBook::Kpk, ImportMode::AddAll);
    // Stops the test here if nothing was reported, since the next check reads element 0.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("namep"), std::string::npos) << warnings_[0];

    EXPECT_TRUE(own_.rows("kpk", {"kpk"}).empty());
    EXPECT_EQ(estimateAsked_, 0);
}

}  // namespace
}  // namespace pelt::exchange::refbooks

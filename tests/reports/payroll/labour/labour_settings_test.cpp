/*
 * Checks how the labour report settings pass between vuz.ini, the dialog boxes and the typed
 * options, and how two reference books receive their default rows. Boxes travel as a vector of
 * strings whose positions follow the section's key order, so the tests address a setting by its
 * index. The book tests start from an empty database and call the ensure functions on partly
 * filled tables, because those must add what is absent without touching what is there.
 */
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/labour_tables.h"
#include "support/temp_dir.h"

namespace pelt::reports::payroll::labour {
namespace {

using framework::params::loadIniSection;

// Only the path is formed here. The file does not exist until a test stores something, so the
// first reads show the defaults.
struct LabourSettings : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path ini = dir / "vuz.ini";
};

// An absent key and an empty key are different: txtkdnu1020 falls back to 6000 when absent, but
// stays "" once stored empty and then becomes the number 0. Section and key names are matched
// without regard to case.
TEST_F(LabourSettings, MissingKeysGiveTheirDefaultsAndEmptyKeysStayEmpty) {
    EXPECT_EQ(loadIniSection(monthlyDialogSection(), ini),
              (std::vector<std::string>{"", "", "", "", "", "6000", "6000", "01", "1020", "1030", ""}));
    EXPECT_EQ(trudValue(ini, "kNn"), "1");
    EXPECT_EQ(trudValue(ini, "nn"), "1");
    EXPECT_EQ(storedReportKind(ini), 62);

    text::WriteFileIni(ini, "TRUD", "txtkdnu1020", "");
    text::WriteFileIni(ini, "trud", "TXTOZNAKA1020", " 02 ");
    text::WriteFileIni(ini, "TRUD", "knn", "7");
    const auto boxes = loadIniSection(monthlyDialogSection(), ini);
    EXPECT_EQ(boxes[5], "");
    const MonthlyOptions o = monthlyOptions(boxes);
    EXPECT_EQ(o.kdnu1020, 0);
    EXPECT_EQ(o.oznaka1020, "02");
    EXPECT_EQ(trudValue(ini, "kNn"), "7");
}

TEST_F(LabourSettings, AKeySharedByTwoDialogsIsOneSetting) {
    // ekvi3 belongs to the quarterly dialog and the selections alike.
    EXPECT_EQ(&trudKey("ekvi3"), &trudKey("EKVI3"));
    // Slot 8 of the quarterly boxes is ekvi3. Storing the section writes its empty boxes too,
    // which is why kodboln is afterwards present with an empty value.
    auto values = loadIniSection(quarterlyDialogSection(), ini);
    values[8] = "1";
    ASSERT_TRUE(framework::params::storeIniSection(quarterlyDialogSection(), values, ini));
    EXPECT_EQ(trudValue(ini, "ekvi3"), "1");
    EXPECT_EQ(*text::ReadFileIni(ini, "TRUD", "kodboln"), "");
}

// The number is padded on the left to ten characters, eight blanks and then 67, and reading it
// back ignores the padding.
TEST_F(LabourSettings, TheReportKindIsStoredRightAlignedInTenCharacters) {
    storeReportKind(ini, 67);
    EXPECT_NE(test::readBytes(ini).find("is_trud_rep=        67"), std::string::npos);
    EXPECT_EQ(storedReportKind(ini), 67);
}

// Outer blanks go, but the comma that closes the list of kinds stays: " 0,9, " is stored as
// "0,9,".
TEST_F(LabourSettings, TheHidingStoresTheCodesWithoutBlanksAndTheRowTextsTrimmed) {
    std::vector<std::string> boxes = {"2",    "3",   "1",     "0",    "5",     " 6100 ",
                                      "6000", " 01", "1020 ", "1030", " 0,9, "};
    const MonthlyOptions o = monthlyOptions(boxes);
    EXPECT_EQ(o.group, 5);
    EXPECT_EQ(
        monthlyBoxesToStore(o, boxes),
        (std::vector<std::string>{"2", "3", "1", "0", "5", "6100", "6000", "01", "1020", "1030", "0,9,"}));
}

// Code 3 is read from characters 11 to 14, which are blank, and code 4 from 16 to 19, "ab12"; both
// give 0 without shifting 8005 from fifth place. The text must therefore keep its fixed spacing.
TEST_F(LabourSettings, TheQuarterlyBoxesGiveTheirNumbersTheStartAndTheTwelveCodes) {
    // Code k stands in characters 5k-4 to 5k-1 of the trimmed text; an empty or wordy group is 0.
    const std::vector<std::string> boxes = {"3",    "",     "x7", "01/01/2026", "6",
                                            "12",   "1",    "12", "1",          " 8001,8002,    ,ab12,8005 ",
                                            "8002", "8003", "",   "7"};
    const QuarterlyOptions o = quarterlyOptions(boxes);
    EXPECT_EQ(o.category, 3);
    EXPECT_EQ(o.source, 0);
    EXPECT_EQ(o.maternity, 0);
    EXPECT_TRUE(o.startValid);
    EXPECT_EQ(o.start, (text::Date{2026, 1, 1}));
    EXPECT_EQ(o.months, 6);
    EXPECT_EQ(o.group, 12);
    EXPECT_EQ(o.decimals, 6);  // the most decimals an amount holds
    EXPECT_EQ(o.sickCodes, (std::array<std::int64_t, 12>{8001, 8002, 0, 0, 8005}));
    EXPECT_EQ(o.sickFirstDays, 8002);
    EXPECT_EQ(o.nn, "7");
    std::vector<std::string> badStart = boxes;
    // 31 February must be reported as invalid, not rolled over into March.
    badStart[3] = "31/02/2026";
    EXPECT_FALSE(quarterlyOptions(badStart).startValid);
}

// The folder is declared before the database because members are destroyed in reverse order: the
// database closes first and its folder is removed afterwards.
struct LabourBooks : ::testing::Test {
    test::TempDir dir;
    db::Container db{dir / "kazna.db", db::OpenMode::OpenOrCreate};
    db::Table table(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        return db::Table(db, decl);
    }
};

// Three groups of twelve months make 36 rows; the repeated call for group 1 adds none. Renumbering
// works on one group, so the twelve rows of group 1 keep their wrong 9.
TEST_F(LabourBooks, AGroupGetsItsTwelveMonthsOnceAndOnlyItsOwnRowsAreRenumbered) {
    db::Table koef = table(sprKoefTable());
    ensureKoefGroupNumbered(koef, 0);
    ensureKoefGroup(koef, 1);
    ensureKoefGroup(koef, 12);
    ensureKoefGroup(koef, 1);
    EXPECT_EQ(koef.count(), 36);
    const auto first = koef.fetch({.where = "ngrp = 0"});
    ASSERT_EQ(first.size(), 12U);
    EXPECT_EQ(first[0]["cname"].text(), "С\x69чень");
    EXPECT_EQ(first[3]["cname"].text(), "Кв\x69тень");
    EXPECT_EQ(first[11]["nmonth"].decimal(), 12);

    // Month numbers typed wrong come back in stored order from January on; group 1 is left alone.
    for (const auto& r : koef.fetch({.where = "ngrp IN (0, 1)"})) koef.update(r.recno(), {{"nmonth", 9}});
    ensureKoefGroupNumbered(koef, 0);
    const auto renumbered = koef.fetch({.where = "ngrp = 0"});
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(renumbered[i]["nmonth"].decimal(), int(i) + 1);
    EXPECT_EQ(koef.count({.where = "ngrp = 1 AND nmonth = 9"}), 12);
}

TEST_F(LabourBooks, MissingIntervalNumbersGetTheirDefaultsAndExistingOnesKeepTheirAmounts) {
    db::Table pred = table(sprPredTable());
    // Numbers 1 to 10 are present beforehand, so 24 rows are added to reach 34. Number 4 keeps 4 ×
    // 7 = 28, while 11 and above show the defaults.
    for (int n = 1; n <= 10; ++n) pred.insert({{"num", n}, {"summe", db::Decimal(n * 7)}});
    ensurePredRows(pred);
    ASSERT_EQ(pred.count(), 34);
    auto amount = [&](int n) {
        return pred.fetch({.where = "num = :num", .params = {{"num", n}}}).at(0)["summe"].decimal();
    };
    EXPECT_EQ(amount(4), db::Decimal(28));
    EXPECT_EQ(amount(11), db::Decimal(0));
    EXPECT_EQ(amount(21), db::Decimal(150));
    EXPECT_EQ(amount(22), db::Decimal(237));
    EXPECT_EQ(amount(23), db::Decimal(200));
    EXPECT_EQ(amount(34), db::Decimal(2000));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour

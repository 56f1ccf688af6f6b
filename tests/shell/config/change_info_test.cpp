/*
 * Checks how a build's version data becomes a version string, a numbered list of actions and a
 * message, and how the last seen version is kept in an ini file. Groups of four bits give the hex
 * digits of the version, and the same bits select the actions to list. On showing, the current
 * version is compared with the stored one, and the stored one becomes the previous version when
 * they differ.
 */
#include <gtest/gtest.h>

#include "platform/text/ini_file.h"
#include "shell/config/change_info.h"
#include "shell/config/hex_digit.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::shell::config {
namespace {

TEST(HexDigit, BitStringsAndDigitsConvertBothWays) {
    const std::vector<std::pair<std::string_view, char>> table{{"0000", '0'}, {"0001", '1'}, {"0111", '7'},
                                                               {"1000", '8'}, {"1010", 'A'}, {"1111", 'F'}};
    for (const auto& [bits, digit] : table) {
        EXPECT_EQ(in_hex(bits), digit) << bits;
        EXPECT_EQ(out_hex(digit), std::string(bits)) << digit;
    }
    // The table above samples six digits; this round trip covers all sixteen.
    for (const char digit : std::string_view("0123456789ABCDEF")) EXPECT_EQ(in_hex(*out_hex(digit)), digit);
    // A group needs exactly four characters, each 0 or 1; anything else gives an empty result.
    for (const std::string_view bad : {"", "101", "10101", "10a0", "2000"}) EXPECT_FALSE(in_hex(bad)) << bad;
    // Digits are upper case only, so a lower-case a is refused although A is valid.
    for (const char bad : {'a', 'G', ' '}) EXPECT_FALSE(out_hex(bad)) << bad;
}

TEST(ChangeInfo, ThisBuildsVersionAndActions) {
    // The leading 8 is the group 1000, whose single set bit is the first one and selects the first
    // action.
    EXPECT_EQ(versionString(kVersionData), "8000000-0505c");
    EXPECT_EQ(actionList(kVersionData), "1)Исправление структуры БД\n");
}

TEST(ChangeInfo, ActionsAreNumberedInBitOrderAndNameTheirTexts) {
    VersionData data = kVersionData;
    // Each group becomes one digit: 4, 0, 0, 9, 0, 0, 2. Counted from the left over all groups,
    // the set bits are 2, 13, 16 and 27; they pick the texts, while the list itself is numbered 1
    // to 4 without gaps.
    data.ver_build = {"0100", "0000", "0000", "1001", "0000", "0000", "0010"};
    // The letter ends the version string and also switches the heading of the message to the one
    // for test builds.
    data.ver_tc = "t";
    EXPECT_EQ(versionString(data), "4009002-0505t");
    EXPECT_EQ(actionList(data),
              "1)Исправление структуры системной БД\n"
              "2)Импорт справочной информации для формы 2Ф\n"
              "3)Импорт справочной информации для формы 1-М\n"
              "4)Импорт справочной информации для отчетов по зарплате\n");
    EXPECT_TRUE(changeInformationText(data, {"a", "b"})
                    .starts_with(".:: Даная версия преднозначина для проверок ::.\n"));

    data.ver_build[6] = "0001";  // names a 28th text
    EXPECT_THROW(versionString(data), std::invalid_argument);
    // The group has the right length but holds a character that is not a bit, and the action list
    // must refuse it too.
    data.ver_build[6] = "01x0";
    EXPECT_THROW(actionList(data), std::invalid_argument);
}

TEST(ChangeInfo, MessageTextWithoutActions) {
    VersionData data = kVersionData;
    data.ver_build = {"0000", "0000", "0000", "0000", "0000", "0000", "0000"};
    data.ver_primich = "тест";
    // The pair holds the previous and the stored version. The previous one is empty, so the arrow
    // follows directly after the label, and the empty action list leaves a blank line before the
    // note.
    EXPECT_EQ(changeInformationText(data, {"", "0000000-0505c"}),
              ".:: Рабочая версия ::.\nДата создания изменений: 05/05/2006\n"
              "Инф. для Программиста: =>0000000-0505c\n\n"
              "Для нармальной работы программы вам надо сделать следующине дейсвия: \n\nПримечание:тест");
}

class SeenVersionTest : public ::testing::Test {
protected:
    std::string value(std::string_view entry) const {
        // The marker separates an absent entry from any real version text.
        return text::ReadFileIni(file, "VER", entry).value_or("<missing>");
    }

    pelt::test::TempDir dir;
    std::filesystem::path file = dir / "vuz.ini";
};

TEST_F(SeenVersionTest, FirstShowingCreatesTheKeysAndLaterOnesReadThemBack) {
    pelt::test::ScopedMessages shown;
    show_change_info(file);
    ASSERT_EQ(shown->shown.size(), 1U);
    EXPECT_EQ(shown->shown[0].icon, MessageIcon::None);
    // Two blanks precede the arrow, against one in the message built from an empty previous
    // version, so the first showing prints a blank for the previous version it does not have.
    EXPECT_EQ(shown->shown[0].text,
              ".:: Рабочая версия ::.\nДата создания изменений: 05/05/2006\n"
              "Инф. для Программиста:  =>8000000-0505c\n\n"
              "Для нармальной работы программы вам надо сделать следующине дейсвия: \n"
              "1)Исправление структуры БД\n\nПримечание:");
    EXPECT_EQ(value("e_ver"), "8000000-0505c");
    EXPECT_EQ(text::IniFile::load(file).value("VER", "s_ver"), "");

    // The same version again counts as no change, so nothing moves into the previous one.
    const SeenVersions again = recordSeenVersion(file, "8000000-0505c");
    EXPECT_EQ(again.previous, "");
    EXPECT_EQ(again.stored, "8000000-0505c");
}

TEST_F(SeenVersionTest, NewBuildMovesTheStoredVersionIntoThePreviousOne) {
    text::WriteFileIni(file, "VER", "e_ver", "8000000-0505c");
    text::WriteFileIni(file, "VER", "s_ver", "");
    // The first pass moves 8000000-0505c to s_ver. The second finds its own version already stored
    // and must not move it, or the previous version would become 9000000-0606c.
    for (int showing = 0; showing < 2; ++showing) {
        const SeenVersions seen = recordSeenVersion(file, "9000000-0606c");
        EXPECT_EQ(seen.previous, "8000000-0505c");
        EXPECT_EQ(seen.stored, "9000000-0606c");
        EXPECT_EQ(value("e_ver"), "9000000-0606c");
        EXPECT_EQ(value("s_ver"), "8000000-0505c");
    }
}

TEST_F(SeenVersionTest, StoredVersionDifferingOnlyInCaseIsTheSameVersion) {
    // Outer blanks and the capital C must not make this a new version. The call returns it trimmed
    // and in lower case, yet leaves the spelling in the file.
    text::WriteFileIni(file, "VER", "e_ver", " A000000-0505C ");
    text::WriteFileIni(file, "VER", "s_ver", "9000000-0101c");
    const std::string before = pelt::test::readBytes(file);
    const SeenVersions seen = recordSeenVersion(file, "A000000-0505c");
    EXPECT_EQ(seen.previous, "9000000-0101c");
    EXPECT_EQ(seen.stored, "a000000-0505c");
    // Comparing all bytes also catches a rewrite that would merely tidy the entry.
    EXPECT_EQ(pelt::test::readBytes(file), before);
}

}  // namespace
}  // namespace pelt::shell::config

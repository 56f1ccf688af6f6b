/*
 * Pins down GetAppConf, which takes its answer from the first line containing the key anywhere,
 * whatever the section, and CTOL, which looks for a Latin T in either case. Files are mostly
 * written as Windows-1251 while keys and results are UTF-8, so conversion is tested along the way.
 * An empty string stands for not found, which covers a missing file and an empty key.
 */
#include "platform/text/app_conf.h"

#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace pelt::text {
namespace {

using pelt::test::TempDir;
using pelt::test::writeBytes;

TEST(GetAppConf, ValueOfTheFirstLineHoldingTheKey) {
    struct Case {
        std::string_view name;
        std::string file;  // UTF-8, stored as 1251
        std::string_view key;
        std::string expected;
    };
    // With "K=" in front, the 250 letters leave room for two more bytes before the cut at 254, so
    // the value ends in "ta". With "abcd" behind them the line is exactly full and KEY opens the
    // next one; with "xx" only KE still fits and the key is torn apart.
    const std::string filler(250, 'x');
    const Case cases[] = {
        {"outside any section, trimmed", "  DB_R_PATH =  C:\\Pelt\\data\\  \r\n[CONF]\r\n", "DB_R_PATH",
         "C:\\Pelt\\data\\"},
        {"sections do not matter", "[CONF]\r\nIS_ERR=1\r\nDCS_NOT=0\r\n", "DCS_NOT", "0"},
        {"key is a prefix of a longer key",
         "[VORLEN_PATH]\r\nVORLEN_PATH_TO_SSB=c:\\ssb.dbf\r\nVORLEN_PATH_TO_BALANS=c:\\v\\balans.dbf\r\n",
         "VORLEN_PATH_TO_BAL", "c:\\v\\balans.dbf"},
        {"earlier comment holding the key wins", "; set DCS_NOT=1 to stop totals\r\n[CONF]\r\nDCS_NOT=0\r\n",
         "DCS_NOT", "1 to stop totals"},
        {"text after the first equals sign", "K=a=b\r\n", "K", "a=b"},
        {"line without equals sign is returned whole", "\t PROJ_PATH c:\\p\\ \r\n", "PROJ_PATH",
         "PROJ_PATH c:\\p\\"},
        {"section header holding the key", "[DCS_NOT]\r\nDCS_NOT=0\r\n", "DCS_NOT", "[DCS_NOT]"},
        {"letter case matters", "dcs_not=0\r\n", "DCS_NOT", ""},
        {"missing key", "[CONF]\r\nIS_ERR=1\r\n", "DCS_NOT", ""},
        {"empty key", "A=1\r\n", "", ""},
        {"lf and cr line ends", "A=1\nB=2\rC=3", "C", "3"},
        {"cyrillic", "Шлях = Дані\\Звіти\\\r\n", "Шлях", "Дані\\Звіти\\"},
        {"key outside 1251", "A=1\r\n", "Ω", ""},
        {"long line is cut at 254 bytes", "K=" + filler + "tail\r\n", "K", filler + "ta"},
        {"rest of a long line is a line of its own", filler + "abcdKEY=7\r\n", "KEY", "7"},
        {"key split by the cut is not found", filler + "xxKEY=7\r\n", "KEY", ""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "vuz.ini", toCp1251(c.file));
        EXPECT_EQ(GetAppConf(dir / "vuz.ini", c.key), c.expected);
    }
    EXPECT_EQ(GetAppConf(dir / "missing.ini", "A"), "");
}

TEST(GetAppConf, ReadsVuzIniOfTheCurrentFolder) {
    TempDir dir;
    writeBytes(dir / "vuz.ini", "PROJ_PATH=c:\\pelt\\\r\n");
    // The current folder belongs to the whole process, so it is put back before the check, and
    // later tests do not start in the temporary one.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string value = GetAppConf("PROJ_PATH");
    std::filesystem::current_path(previous);
    EXPECT_EQ(value, "c:\\pelt\\");
}

TEST(CTOL, TrueWhenTheTextHoldsLatinT) {
    // The last text starts with the Cyrillic letter that looks like T but has another code point,
    // so it must not count.
    const std::pair<std::string_view, bool> cases[] = {
        {"T", true}, {".t.", true}, {"TRUE", true}, {"F", false}, {"", false}, {"ТАК", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CTOL(text), expected) << text;
}

}  // namespace
}  // namespace pelt::text

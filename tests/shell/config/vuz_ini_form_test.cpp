/*
 * Checks loading vuz.ini into a form of path lists and two-button choices, and saving that form
 * back. Loading is not read-only: it writes a default for an entry the file lacks, so tests that
 * compare bytes take their copy after it. Choices follow the order of choiceDecls() and paths the
 * order of pathLists(), and the tests index both by position. Saving first looks for a path the
 * file cannot hold and leaves the file untouched if there is one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/text/app_conf.h"
#include "platform/text/codepage.h"
#include "platform/text/ini_file.h"
#include "shell/config/vuz_ini_form.h"
#include "shell/config/vuz_ini_paths.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace pelt::shell::config {
namespace {

using pelt::test::readBytes;
using pelt::test::writeBytes;
using enum ChoiceButton;

// Gives each test its own vuz.ini, which does not exist until write() is called, and records the
// messages shown.
class VuzIniFormTest : public ::testing::Test {
protected:
    std::string value(std::string_view section, std::string_view entry) const {
        // The marker keeps an absent entry apart from one that is present with an empty value.
        return text::ReadFileIni(file, section, entry).value_or("<missing>");
    }
    // The file is kept in code page 1251, so test text is converted from UTF-8 before it is
    // written.
    void write(std::string_view utf8) const { writeBytes(file, text::toCp1251(utf8)); }

    pelt::test::TempDir dir;
    std::filesystem::path file = dir / "vuz.ini";
    pelt::test::ScopedMessages shown;
};

TEST_F(VuzIniFormTest, EmptyFileGetsEveryDefaultAndSavingRightAwaySwitchesThreeEntriesOn) {
    write("");
    const auto form = loadVuzIniForm(file);
    ASSERT_TRUE(form);

    for (const PathList& list : pathLists())
        for (const PathEntry& entry : list.entries) EXPECT_EQ(value(list.section, entry.entry), "c:\\db.dbf");
    // Listed in the order of choiceDecls(), because the loop below pairs the two by index.
    const std::vector<std::pair<std::string_view, std::string_view>> written{
        {"DCS_NOT", "0"}, {"ORG_LIST_SORT", "0"}, {"IS_ERR", "0"}, {"IS_PATH", "0"}, {"impPen", "1"},
        {"zar", "0"},     {"nal", "0"},           {"otr", "0"},    {"En", "0"},      {"osn", "0"},
        {"order", "0"},   {"protError", "0"},     {"FormUv", "0"}};
    const auto decls = choiceDecls();
    for (std::size_t i = 0; i < decls.size(); ++i) {
        SCOPED_TRACE(decls[i].entry);
        EXPECT_EQ(value(decls[i].section, written[i].first), written[i].second);
    }
    // The written default and the selected button are separate matters: ORG_LIST_SORT, IS_ERR and
    // IS_PATH hold 0 yet select First, while zar holds 0 and selects Second.
    EXPECT_EQ(form->choices, (std::vector<ChoiceButton>{First, First, First, First, First, Second, Second,
                                                        Second, Second, Second, Second, Second, Second}));
    // The line lookup now finds the carrying switch.
    EXPECT_EQ(text::GetAppConf(file, "DCS_NOT"), "0");

    // The form is saved unedited. First stands for 1 in ORG_LIST_SORT, IS_ERR and IS_PATH, so
    // these three go from 0 to 1; in DCS_NOT it stands for 0, so that entry stays.
    ASSERT_TRUE(saveVuzIniForm(file, *form));
    EXPECT_EQ(value("CONF", "DCS_NOT"), "0");
    EXPECT_EQ(value("CONF", "ORG_LIST_SORT"), "1");
    EXPECT_EQ(value("CONF", "IS_ERR"), "1");
    EXPECT_EQ(value("CONF", "IS_PATH"), "1");
    EXPECT_EQ(value("savedod", "impPen"), "1");
    // A successful save shows one message, the request to restart the program.
    ASSERT_EQ(shown->shown.size(), 1U);
    EXPECT_EQ(shown->shown[0].text, "У зв'язку із змінами потрібний перезапуск програми");
    EXPECT_EQ(shown->shown[0].title, "Увага!");
}

// One entry present in the file: the button it selects and the value saving that button writes back.
struct ChoiceCase {
    // The whole content of the file, so the other entries are missing and get their defaults on
    // loading.
    std::string_view fileLines;
    std::string_view entry;
    ChoiceButton loaded;
    // May differ from the value in the file, because a button writes its own table value and not
    // the text that selected it.
    std::string_view saved;
};

TEST_F(VuzIniFormTest, ValuesInTheFileSelectButtonsThatSaveTheirTableValues) {
    // Covers values outside the table as well. impPen=0 selects Second and is saved as 3,
    // DCS_NOT=yes selects First and is saved as 0, and 1.0 or 01 counts as 1. Section and entry
    // names match in any letter case.
    const std::vector<ChoiceCase> cases{
        {"[CONF]\nDCS_NOT=1", "DCS_NOT", Second, "1"},  {"[CONF]\nDCS_NOT=0", "DCS_NOT", First, "0"},
        {"[CONF]\nDCS_NOT=yes", "DCS_NOT", First, "0"}, {"[conf]\nis_err = 1 ", "IS_ERR", First, "1"},
        {"[CONF]\nIS_PATH=2", "IS_PATH", Second, "0"},  {"[savedod]\nimpPen=3", "impPen", Second, "3"},
        {"[savedod]\nimpPen=0", "impPen", Second, "3"}, {"[CONF]\nprotError=1.0", "protError", First, "1"},
        {"[CONF]\nFormUv=01", "FormUv", First, "1"},    {"[CONF]\nFormUv=2", "FormUv", Second, "0"},
        {"[Call]\nZar=1", "zar", First, "1"},           {"[Call]\nOsn=0", "osn", Second, "0"},
        {"[call]\norder=1", "order", First, "1"},
    };
    const auto decls = choiceDecls();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileLines);
        write(c.fileLines);
        // The size stands for not found, so a misspelt entry in the table stops at the assertion
        // below and does not index past the end.
        std::size_t at = decls.size();
        for (std::size_t i = 0; i < decls.size(); ++i)
            if (decls[i].entry == c.entry) at = i;
        ASSERT_LT(at, decls.size());

        const auto form = loadVuzIniForm(file);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->choices[at], c.loaded);
        ASSERT_TRUE(saveVuzIniForm(file, *form));
        EXPECT_EQ(value(decls[at].section, c.entry), c.saved);
    }
}

TEST_F(VuzIniFormTest, PathsKeepTheirLetterCaseAndEditsAreSavedAsTyped) {
    // DB_R_PATH stands before the first section header; it belongs to no section and must survive
    // the save.
    write(
        "DB_R_PATH=D:\\Data\\\n[VORLEN_PATH]\nVORLEN_PATH_TO_STABN = D:\\Vorlen\\Zarplata\\STABN.DBF\n"
        "[KAZNA_PATH]\nKAZNA_PATH_TO_ZACHTO=/home/Buh/Kazna/ZachTo.dbf\n");
    auto form = loadVuzIniForm(file);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->paths[0][0], "D:\\Vorlen\\Zarplata\\STABN.DBF");
    EXPECT_EQ(form->paths[1][8], "/home/Buh/Kazna/ZachTo.dbf");
    // An entry absent from the file is filled with the default even though its section exists.
    EXPECT_EQ(form->paths[0][1], "c:\\db.dbf");

    form->paths[0][8] = "E:\\Buh\\Balans.DBF";
    ASSERT_TRUE(saveVuzIniForm(file, *form));
    EXPECT_EQ(value("VORLEN_PATH", "VORLEN_PATH_TO_STABN"), "D:\\Vorlen\\Zarplata\\STABN.DBF");
    EXPECT_EQ(value("VORLEN_PATH", "VORLEN_PATH_TO_BALANS"), "E:\\Buh\\Balans.DBF");
    EXPECT_EQ(value("KAZNA_PATH", "KAZNA_PATH_TO_ZACHTO"), "/home/Buh/Kazna/ZachTo.dbf");
    // The name asked for is shorter than the entry VORLEN_PATH_TO_BALANS, yet its line is found:
    // this lookup goes by lines and does not need the full entry name.
    EXPECT_EQ(text::GetAppConf(file, "VORLEN_PATH_TO_BAL"), "E:\\Buh\\Balans.DBF");
    EXPECT_EQ(text::GetAppConf(file, "DB_R_PATH"), "D:\\Data\\");
}

TEST_F(VuzIniFormTest, OpeningWritesOnlyTheMissingEntries) {
    // Two entries in two sections are given the value 1, which differs from their default 0, so an
    // overwrite on opening would show.
    write("[CONF]\nIS_ERR=1\n[call]\notr=1\n");
    const auto form = loadVuzIniForm(file);
    ASSERT_TRUE(form);
    EXPECT_EQ(value("CONF", "IS_ERR"), "1");
    EXPECT_EQ(value("CONF", "IS_PATH"), "0");
    EXPECT_EQ(value("call", "otr"), "1");
    EXPECT_EQ(value("call", "osn"), "0");
    // Positions 7 and 9 are those of otr and osn in choiceDecls().
    EXPECT_EQ(form->choices[7], First);   // otr
    EXPECT_EQ(form->choices[9], Second);  // osn
    EXPECT_TRUE(shown->shown.empty());
}

TEST_F(VuzIniFormTest, MissingFileIsReportedAndNothingIsWritten) {
    // Loading fills gaps in an existing file but does not create one, so a wrong path leaves no
    // new file behind.
    EXPECT_FALSE(loadVuzIniForm(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(shown->shown.size(), 1U);
    EXPECT_EQ(shown->shown[0].text, "vuz.ini - не найден");
}

TEST_F(VuzIniFormTest, PathsTheFileCannotHoldAreRefusedAndTheFileStaysAsItWas) {
    write("[CONF]\nDCS_NOT=1\n");
    const auto loaded = loadVuzIniForm(file);
    ASSERT_TRUE(loaded);
    // Taken after loading, since loading has already added the missing entries.
    const std::string before = readBytes(file);

    struct BadPath {
        std::size_t list, index;
        std::string path;
    };
    // Characters that code page 1251 lacks, a line that grows too long, and a line break that
    // would split the entry in two. The long path has 9 + 230 + 4 = 243 characters, which together
    // with its entry name and the equals sign passes the 254 that the longest line may have.
    const std::vector<BadPath> cases{
        {0, 3, "C:\\数据\\sotd.dbf"},
        {1, 2, "C:\\Kazna\\" + std::string(230, 'a') + ".dbf"},
        {0, 29, "C:\\a\nb.dbf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh copy for each case, so exactly one path is bad and the reported position can be
        // checked.
        auto form = *loaded;
        form.paths[c.list][c.index] = c.path;
        const auto problem = findPathProblem(form);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->list, c.list);
        EXPECT_EQ(problem->index, c.index);
        // The message carries the text the user sees in the list, not just the entry name.
        EXPECT_NE(problem->message.find(pathLists()[c.list].entries[c.index].listText), std::string::npos);

        shown->shown.clear();
        EXPECT_FALSE(saveVuzIniForm(file, form));
        EXPECT_EQ(readBytes(file), before);
        ASSERT_EQ(shown->shown.size(), 1U);
        EXPECT_EQ(shown->shown[0].text, problem->message);
    }
}

TEST_F(VuzIniFormTest, LongestPathThatStillReadsBackWholeIsSaved) {
    write("");
    auto form = loadVuzIniForm(file);
    ASSERT_TRUE(form);
    const std::string_view entry = pathLists()[0].entries[29].entry;
    const std::string path = "C:\\" + std::string(254 - entry.size() - 1 - 3, 'x');
    form->paths[0][29] = path;
    ASSERT_TRUE(saveVuzIniForm(file, *form));
    // Read through the line lookup, which is the reader that must get the path back without losing
    // its end.
    EXPECT_EQ(text::GetAppConf(file, entry), path);
}

TEST_F(VuzIniFormTest, FileThatCannotBeWrittenIsReportedAndKept) {
    write("[CONF]\nDCS_NOT=0\n");
    auto form = loadVuzIniForm(file);
    ASSERT_TRUE(form);
    // Changes the 0 in the file to a 1 on saving, so the save has a real difference to write.
    form->choices[0] = Second;
    // The copy is made before the file is set to read-only, after loading has added its defaults.
    const std::string before = readBytes(file);
    ::chmod(file.c_str(), 0444);

    EXPECT_FALSE(saveVuzIniForm(file, *form));
    EXPECT_EQ(readBytes(file), before);
    ASSERT_FALSE(shown->shown.empty());
    // Only the last message is checked, so others may come before the one with the stop icon.
    EXPECT_EQ(shown->shown.back().icon, MessageIcon::Stop);
}

}  // namespace
}  // namespace pelt::shell::config

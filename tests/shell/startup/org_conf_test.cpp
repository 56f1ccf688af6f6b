/*
 * Checks what choosing an organisation does to the shared application state, to the settings rows
 * in the system database and to the window caption. Most tests write rows through an installation
 * in a temporary folder, pick an organisation with choose() and compare the state, the stored rows
 * and the captured caption. The application state is one object for the whole process, so the
 * fixture resets it before each test. Later tests cover folder names that are refused, a database
 * from before the key columns, and the change made through enterChosenOrg, which must put the
 * previous organisation back when it fails.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "installation.h"
#include "platform/db/raw_sql.h"
#include "shell/core/local_time.h"
#include "shell/core/org_tree.h"
#include "shell/startup/org_change.h"
#include "shell/startup/org_conf.h"
#include "support/recording_messages.h"

namespace pelt::shell {
namespace {

namespace stdfs = std::filesystem;
using test::Installation;

// Joining with an empty name adds a trailing separator, so ".../data/school" becomes
// ".../data/school/". Stored folder rows and the caption use that form, and a comparison without
// the separator would fail.
std::string folder(const stdfs::path& path) { return (path / "").string(); }

class OrgConf : public ::testing::Test {
protected:
    void SetUp() override {
        // The root gets no U_ORG_DIR row, while the school gets one naming "school". Neither has a
        // DB_R_PATH row, so a test that wants the stored folder worked out must add one.
        root = inst.addOrg("Управління освіти", "");
        school = inst.addOrg("Школа №5", root, "school");
        // The hook captures this fixture, so the one it replaces is kept for TearDown to put back
        // before the fixture is destroyed.
        previousHook = installCaptionHook([this](const std::string& text) { caption = text; });
        auto& state = appState();
        // Replacing the whole state drops settings left by an earlier test. This matters because a
        // setting missing from the new organisation keeps its old value.
        state = AppState{};
        state.lcfileini = inst.vuzIni();
        state.DB_SYS_PATH = inst.data() / kSystemFolder;
        state.MAIN_DB_PATH = inst.data() / "";
        state.DB_R_PATH = state.MAIN_DB_PATH;
        state.THIS_ORG = root;
        // A real date to start from, so that a test expecting an empty working date shows that it
        // was cleared and not merely never set.
        state.setSetting("CUR_DATE", today());
    }
    void TearDown() override { installCaptionHook(previousHook); }

    // set_org_conf takes the organisation from CURRENT_ORG, so the key has to be set first. An
    // exception passes through to the caller, which the test of refused folders relies on.
    void choose(const std::string& key) {
        appState().CURRENT_ORG = key;
        set_org_conf();
    }

    Installation inst;
    std::string root, school;
    // The last text given to the caption hook; each new caption overwrites it.
    std::string caption;
    CaptionHook previousHook;
};

// The row's type decides the value: N gives a number, C trimmed text, D a date, and L no value at
// all. Names are matched without their blanks and letter case, so " f4_mat " is read as F4_MAT.
TEST_F(OrgConf, LoadsTheCardAndEachSettingByItsType) {
    db::Table org(inst.system(), schema::org());
    const auto row = org.fetch({.where = "pkey = :k", .params = {{"k", school, "pkey"}}}).front();
    org.update(row.recno(),
               db::FieldValues{{"rs", "26001"}, {"mfo", "305299"}, {"codpred", "49005"}, {"gor", "Дніпро"}});
    // NL is set at three levels, 9 for the empty key, 7 for the root and 2 for the school. The
    // school's own row must win, and its blanks must not spoil the number.
    inst.addSetting("", "NL", "N", "9");
    inst.addSetting(root, "NL", "N", "7");
    inst.addSetting(school, "R_NAME", "C", "  Школа №5 м. Дніпра  ");
    inst.addSetting(school, "NL", "N", " 2 ");
    // Digits are read up to the first other character, so "12abc" gives 12; the empty value in the
    // next row gives 0.
    inst.addSetting(school, "CODE_SET", "N", "12abc");
    inst.addSetting(school, "KOD_OBL", "N", "");
    inst.addSetting(school, "CUR_DATE", "D", "31/12/2015");
    // February has no 31st day, so this loads as an empty date and not as one moved into March.
    inst.addSetting(school, "DOD_19_KEKV", "D", "31/02/2015");
    inst.addSetting(school, " f4_mat ", "C", "1");
    inst.addSetting(school, "KPKSUM", "L", "1");

    choose(school);
    const auto& state = appState();
    const std::pair<const char*, SettingValue> expected[] = {
        {"R_NAME", std::string("Школа №5 м. Дніпра")},
        {"NL", db::Decimal(2)},
        {"CODE_SET", db::Decimal(12)},
        {"KOD_OBL", db::Decimal(0)},
        {"CUR_DATE", text::Date{2015, 12, 31}},
        {"DOD_19_KEKV", text::Date{}},
        {"F4_MAT", std::string("1")},
        {"KPKSUM", std::monostate{}},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(state.setting(name), value) << name;
    EXPECT_EQ(state.gnapos, "Школа №5");
    EXPECT_EQ(state.grs, "26001");
    EXPECT_EQ(state.gmfo, "305299");
    EXPECT_EQ(state.gpostcode, "49005");
    EXPECT_EQ(state.gtown, "Дніпро");
    // The path is the data folder although the school has a folder of its own: without a DB_R_PATH
    // row, the path that SetUp put into the state stays.
    EXPECT_EQ(caption, "Калмира  |  Текущая организация: Школа №5  |  путь к БД: " + folder(inst.data()));
}

// Settings are laid over those already loaded. KPKSUM survives from the school because the second
// organisation has no such row, while NL goes from 1 to 2.
TEST_F(OrgConf, ChangeOfOrganisationKeepsWhatTheNewOneLacks) {
    inst.addSetting(school, "KPKSUM", "N", "1");
    inst.addSetting(school, "NL", "N", "1");
    // This key has a place in the tree but no card in org, so the name in the state, and with it
    // the caption, remains the school's.
    const std::string orphan = "_NOORGROW1";
    db::Table(inst.system(), schema::hierarchy())
        .insert(db::FieldValues{{"p_parent", root}, {"p_child", orphan}});
    inst.addSetting(orphan, "U_ORG_DIR", "C", "orphan");
    inst.addSetting(orphan, "NL", "N", "2");
    // A blank row is enough to have the folder worked out: the path becomes data/orphan/, from the
    // U_ORG_DIR row above.
    inst.addSetting(orphan, "DB_R_PATH", "C", "");

    choose(school);
    choose(orphan);
    const auto& state = appState();
    EXPECT_EQ(state.settingNumber("KPKSUM"), db::Decimal(1));
    EXPECT_EQ(state.settingNumber("NL"), db::Decimal(2));
    EXPECT_EQ(state.gnapos, "Школа №5");
    EXPECT_EQ(state.DB_R_PATH, inst.data() / "orphan" / "");
    EXPECT_EQ(caption,
              "Калмира  |  Текущая организация: Школа №5  |  путь к БД: " + folder(inst.data() / "orphan"));
}

// Choosing one organisation corrects the DB_R_PATH rows of the others too, which is why rows of
// several organisations are checked after the single choice of the school.
TEST_F(OrgConf, StoredFoldersFollowTheTree) {
    const auto tech = inst.addOrg("Технікум", root, "tech");
    const auto uni = inst.addOrg("Університет", root, "uni");
    std::string uniUpper = folder(inst.data() / "uni");
    // The bytes are taken as unsigned char because toupper is undefined for negative values, which
    // a non-ASCII byte in a plain char may have.
    std::transform(uniUpper.begin(), uniUpper.end(), uniUpper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    inst.addSetting("", "DB_R_PATH", "C", "");
    inst.addSetting(school, "DB_R_PATH", "C", "/somewhere/else/");
    inst.addSetting(tech, "DB_R_PATH", "C", "/old/tech/");
    // This path differs from the right one only in letter case. That counts as equal, so the row
    // must stay as written.
    inst.addSetting(uni, "DB_R_PATH", "C", uniUpper);
    // Names as another program may have written them: in any letter case, with blanks before them.
    const auto college = inst.addOrg("Коледж", root);
    // The college was added without a folder, so this hand-written row is its only U_ORG_DIR row
    // and must be found in spite of its spelling.
    inst.addSetting(college, " u_org_dir", "C", "college");
    inst.addSetting(college, " Db_R_Path", "C", "/old/college/");

    choose(school);
    EXPECT_EQ(inst.setting(college, " Db_R_Path"), folder(inst.data() / "college"));
    EXPECT_EQ(inst.setting(school, "DB_R_PATH"), folder(inst.data() / "school"));
    EXPECT_EQ(inst.setting(tech, "DB_R_PATH"), folder(inst.data() / "tech"));
    EXPECT_EQ(inst.setting("", "DB_R_PATH"), folder(inst.data()));
    EXPECT_EQ(inst.setting(uni, "DB_R_PATH"), uniUpper);
    EXPECT_EQ(appState().DB_R_PATH, inst.data() / "school" / "");
    EXPECT_EQ(appState().settingText("DB_R_PATH"), folder(inst.data() / "school"));
    EXPECT_TRUE(caption.ends_with("  |  путь к БД: " + folder(inst.data() / "school")));

    choose(uni);
    EXPECT_EQ(inst.setting(uni, "DB_R_PATH"), uniUpper);
    // The state takes the spelling stored in the row, not the path worked out from the tree.
    EXPECT_EQ(appState().DB_R_PATH.string(), uniUpper);
    EXPECT_EQ(appState().settingText("DB_R_PATH"), uniUpper);
}

// Unlike DB_R_PATH, a PROJ_PATH row is corrected only for the chosen organisation. The new value
// equals PROJ_PATH of vuz.ini, and the root's blank row stays blank.
TEST_F(OrgConf, MovedProgramFolderRewritesOnlyTheCurrentOrganisationsRow) {
    inst.addSetting(school, "PROJ_PATH", "C", "C:\\old\\prog\\");
    inst.addSetting(school, "R_NAME", "C", "Школа");
    inst.addSetting(root, "PROJ_PATH", "C", "");

    choose(school);
    EXPECT_EQ(inst.setting(school, "PROJ_PATH"), folder(inst.program()));
    EXPECT_EQ(inst.setting(root, "PROJ_PATH"), "");
    EXPECT_EQ(appState().settingText("R_NAME"), "Школа");
}

// With IS_PATH set to 1, blanks around it allowed, the working date and the reporting period come
// from the root organisation and not from the chosen one.
TEST_F(OrgConf, RootWorkingDateAndPeriodWithSharedPaths) {
    inst.set("CONF", "IS_PATH", " 1 ");
    const auto other = inst.addOrg("Ліцей", root, "lyceum");
    // Deliberately different from MAIN_DB_PATH, so that the check after the choice proves it was
    // overwritten.
    appState().PATH_MAIN_DB = inst.data() / "school";

    choose(other);
    // No organisation has a date row yet, so today's date from SetUp must give way to an empty
    // one.
    EXPECT_EQ(appState().settingDate("CUR_DATE"), text::Date{});
    EXPECT_EQ(appState().settingText("ZVIT_PERIOD"), "");
    EXPECT_EQ(appState().PATH_MAIN_DB, appState().MAIN_DB_PATH);

    // Three dates compete: 2005 under the empty key, 2020 at the root and 2015 at the school. Only
    // the root's may be loaded, so the empty key does not stand for the root here.
    inst.addSetting("", "CUR_DATE", "D", "05/05/2005");
    inst.addSetting(root, "CUR_DATE", "D", "01/01/2020");
    inst.addSetting(root, "ZVIT_PERIOD", "C", "  за рік  ");
    inst.addSetting(school, "CUR_DATE", "D", "31/12/2015");
    inst.addSetting(school, "ZVIT_PERIOD", "C", "за I квартал");
    choose(school);
    EXPECT_EQ(appState().settingDate("CUR_DATE"), (text::Date{2020, 1, 1}));
    EXPECT_EQ(appState().settingText("ZVIT_PERIOD"), "за рік");
}

TEST_F(OrgConf, BranchEditionCaption) {
    // Both flags are set together, so this test does not tell which of them changes the first part
    // of the caption.
    appState().gOtr = true;
    appState().gOsn = true;
    choose(school);
    EXPECT_EQ(caption, "Торевіт  |  Текущая организация: Школа №5  |  путь к БД: " + folder(inst.data()));
}

TEST_F(OrgConf, BlankFolderIsTheParentsAndAnUnsafeOneRefusesOnlyItsOwnOrganisations) {
    const auto blank = inst.addOrg("Без каталогу", school);
    // A folder name of blanks counts as none, so this organisation shares the folder of its
    // parent, data/school/.
    inst.addSetting(blank, "U_ORG_DIR", "C", "  ");
    inst.addSetting(blank, "DB_R_PATH", "C", "");
    const auto bad = inst.addOrg("Чужа", root, "../../etc");
    // Its own folder name is acceptable, but its path runs through the refused parent, so it is
    // refused as well.
    const auto underBad = inst.addOrg("Філія", bad, "branch");
    inst.addSetting(school, "DB_R_PATH", "C", "/stale/");
    inst.addSetting(school, "R_NAME", "C", "Школа");
    inst.addSetting(bad, "DB_R_PATH", "C", "/stale/");
    inst.addSetting(bad, "R_NAME", "C", "Чужа");
    inst.addSetting(underBad, "DB_R_PATH", "C", "/stale/");
    test::ScopedMessages messages;

    // Refused folders elsewhere in the tree give a warning but do not stop the choice of an
    // organisation whose own folder is good. The refused ones keep their stale rows.
    choose(school);
    EXPECT_EQ(inst.setting(school, "DB_R_PATH"), folder(inst.data() / "school"));
    EXPECT_EQ(inst.setting(blank, "DB_R_PATH"), folder(inst.data() / "school"));
    EXPECT_EQ(inst.setting(bad, "DB_R_PATH"), "/stale/");
    EXPECT_EQ(inst.setting(underBad, "DB_R_PATH"), "/stale/");
    EXPECT_EQ(appState().settingText("R_NAME"), "Школа");
    // One warning naming the organisation whose folder name is unsafe and its subordinate, each once.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages->shown[0].text,
              "Організація \"Чужа\" має недопустиму назву каталогу \"../../etc\" (U_ORG_DIR): її дані "
              "недоступні, доки назву не виправлено в картці організації.\nОрганізація \"Філія\" лежить у "
              "каталозі організації \"Чужа\", що має недопустиму назву \"../../etc\" (U_ORG_DIR): її дані "
              "недоступні, доки назву не виправлено в картці організації.");

    choose(blank);
    EXPECT_EQ(appState().DB_R_PATH, inst.data() / "school" / "");

    // A copy, not a reference, as the state itself may change during the refused choices below.
    const AppState before = appState();
    const std::string shownCaption = caption;
    for (const auto& refused : {bad, underBad}) {
        EXPECT_THROW(choose(refused), OrgFolderError);
        EXPECT_EQ(appState().DB_R_PATH, before.DB_R_PATH);
        // This value still comes from the school: the organisation chosen after it has no R_NAME
        // row and kept it. The refused one's "Чужа" must not get in, so the refusal has to come
        // before any of its settings are loaded.
        EXPECT_EQ(appState().settingText("R_NAME"), "Школа");
        EXPECT_EQ(appState().gnapos, before.gnapos);
        EXPECT_EQ(caption, shownCaption);
    }
}

// Of two folder rows of one organisation the earlier names its folder, whatever their values' order.
TEST_F(OrgConf, TheEarlierOfTwoFolderRowsNamesTheFolder) {
    // The school already has a row naming "school". "annex" sorts before it, so picking by value
    // would give the wrong folder and fail the test.
    inst.addSetting(school, "U_ORG_DIR", "C", "annex");
    inst.addSetting(school, "DB_R_PATH", "C", "");

    choose(school);
    EXPECT_EQ(inst.setting(school, "DB_R_PATH"), folder(inst.data() / "school"));
    EXPECT_EQ(appState().DB_R_PATH, inst.data() / "school" / "");
}

// Rows of unsafe folders refuse in the order of the rows, not of the organisations' keys, each reason once.
TEST_F(OrgConf, RefusedFoldersAreNamedInTheOrderOfTheirRows) {
    const auto dot = inst.addOrg("Крапка", root, "..");
    const auto up = inst.addOrg("Вгору", root, "../x");
    const auto reason = [](const char* name, const char* dir) {
        return fmt::format(
            "Організація \"{}\" має недопустиму назву каталогу \"{}\" (U_ORG_DIR): її дані "
            "недоступні, доки назву не виправлено в картці організації.",
            name, dir);
    };
    // The rows of the greater key come first, the order of the index the other.
    const bool dotFirst = dot > up;
    // Keys are generated, so which is greater is known only at run time. Giving the greater key
    // the first rows makes row order and key order disagree, and the message shows which one was
    // followed.
    const auto& [earlier, later] = dotFirst ? std::pair(dot, up) : std::pair(up, dot);
    inst.addSetting(earlier, "DB_R_PATH", "C", "/stale/");
    inst.addSetting(later, "DB_R_PATH", "C", "/stale/");
    // A second row for the same organisation, which must not repeat its reason in the message.
    inst.addSetting(earlier, "DB_R_PATH", "C", "/stale/too/");
    test::ScopedMessages messages;

    choose(school);
    ASSERT_EQ(messages->shown.size(), 1u);
    const std::string dotReason = reason("Крапка", ".."), upReason = reason("Вгору", "../x");
    EXPECT_EQ(messages->shown[0].text, dotFirst ? dotReason + "\n" + upReason : upReason + "\n" + dotReason);
    EXPECT_EQ(inst.setting(later, "DB_R_PATH"), "/stale/");
}

// Settings rows as a program from before the key columns wrote them, keys and names in any letter case;
// read at start-up straight away, or after the structure repair.
TEST_F(OrgConf, AnInstallationFromBeforeTheKeyColumnsKeepsEverySettingReadable) {
    using db::testing::rawSql;
    // Each pass builds its own old installation, since choosing an organisation or repairing the
    // structure changes the database for good.
    for (const bool repairFirst : {false, true}) {
        SCOPED_TRACE(repairFirst ? "repaired first" : "started first");
        Installation old;
        const auto top = old.addOrg("Управління", "");
        const auto gymnasium = old.addOrg("Гімназія", top, "gym");
        // The indexes go before the columns, because SQLite refuses to drop a column that an index
        // still uses.
        rawSql(old.system(), "DROP INDEX \"_pelt_cover.settings.c_name\"");
        for (const char* field : {"p_child", "c_name"})
            rawSql(old.system(), fmt::format("DROP INDEX \"_pelt_key.settings.{0}\"; "
                                             "ALTER TABLE settings DROP COLUMN _pelt_key_{0}",
                                             field));
        rawSql(old.system(), "DROP INDEX \"_pelt_key.org.pkey\"; ALTER TABLE org DROP COLUMN _pelt_key_pkey");
        // An organisation the older program wrote, its key in lower case and padded.
        rawSql(old.system(), "INSERT INTO org (pkey, napos) VALUES (' _old1', 'Ліцей')");
        // The tree holds the key as _OLD1 while the card holds it in lower case with a blank
        // before it; the two must still be matched.
        rawSql(old.system(), fmt::format("INSERT INTO hierarchy (p_parent, p_child) VALUES ('{}', '_OLD1')", top));
        const auto lower = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        // Numbers the rows so that each gets its own pkey: _OLD1, _OLD2 and so on.
        int written = 0;
        const auto addOld = [&](const std::string& org, const std::string& name, const char* type,
                                const std::string& value) {
            // Raw SQL leaves the key columns unfilled, as the older program would; inserting
            // through db::Table would not give that certainty.
            rawSql(old.system(), fmt::format("INSERT INTO settings (pkey, p_child, c_name, c_type, c_val) "
                                             "VALUES ('_OLD{}', '{}', '{}', '{}', '{}')",
                                             ++written, org, name, type, value));
        };
        addOld(lower(gymnasium), " nl", "N", "3");
        addOld(gymnasium, "r_name", "C", "Гімназія №1");
        addOld(gymnasium, "Db_R_Path", "C", "/stale/");
        if (repairFirst) schema::db_regeneration_sys(old.data() / kSystemFolder);
        // SetUp pointed the state at the fixture's installation, so it is turned to the old one
        // before anything is chosen.
        appState().lcfileini = old.vuzIni();
        appState().DB_SYS_PATH = old.data() / kSystemFolder;
        appState().THIS_ORG = top;

        choose(gymnasium);
        EXPECT_EQ(appState().settingNumber("NL"), db::Decimal(3));
        EXPECT_EQ(appState().settingText("R_NAME"), "Гімназія №1");
        EXPECT_EQ(appState().DB_R_PATH, old.data() / "gym" / "");
        EXPECT_EQ(old.setting(gymnasium, "Db_R_Path"), folder(old.data() / "gym"));
        // Every organisation's folder rows are read from their covering index from now on.
        EXPECT_EQ(db::testing::rawValue(old.system(),
                                        "SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                        "name = '_pelt_cover.settings.c_name'"),
                  "_pelt_cover.settings.c_name");

        // A row the older program adds later is read as well.
        addOld(lower(gymnasium), "kpksum", "N", "1");
        // The key columns and the index exist by now, but the new row was written without regard
        // to them. Choosing the organisation again must still find it.
        choose(gymnasium);
        EXPECT_EQ(appState().settingNumber("KPKSUM"), db::Decimal(1));
        choose("_OLD1");
        EXPECT_EQ(appState().gnapos, "Ліцей");
    }
}

TEST_F(OrgConf, ARefusedChangePutsThePreviousOrganisationBack) {
    const auto bad = inst.addOrg("Чужа", root, "..");
    // Makes the school's path data/school/ once it is chosen. Otherwise it would stay the data
    // folder, and a path put back could not be told from the root's.
    inst.addSetting(school, "DB_R_PATH", "C", "");
    test::ScopedMessages messages;
    // Builds a function that acts as the login: it writes the choice into the state and returns
    // true. The key and count are captured by value because the function outlives this call.
    const auto changeTo = [](const std::string& key, int children) {
        return [key, children] {
            auto& state = appState();
            state.CURRENT_ORG = key;
            state.P_CHILD_NUM = children;
            state.MENU_ACCES = false;
            return true;
        };
    };
    ASSERT_EQ(enterChosenOrg(changeTo(school, 2)), OrgChange::Changed);
    const AppState before = appState();

    // The login has already overwritten the state when the folder ".." is refused, so the key and
    // the child count 5 must go back to the school and 2.
    EXPECT_EQ(enterChosenOrg(changeTo(bad, 5)), OrgChange::Refused);
    const auto& state = appState();
    EXPECT_EQ(state.CURRENT_ORG, school);
    EXPECT_EQ(state.P_CHILD_NUM, 2);
    EXPECT_FALSE(state.MENU_ACCES);
    EXPECT_EQ(state.DB_R_PATH, before.DB_R_PATH);
    // Ends the test here if nothing was shown, since back() on an empty vector is undefined.
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->shown.back().icon, MessageIcon::Stop);
    EXPECT_NE(messages->shown.back().text.find("Чужа"), std::string::npos);

    EXPECT_EQ(enterChosenOrg([] { return false; }), OrgChange::Cancelled);
    EXPECT_EQ(appState().CURRENT_ORG, school);

    // A folder the guard refuses (an unfinished receive names it): the organisation is not opened.
    std::vector<std::filesystem::path> asked;
    // The guard is asked with the folder about to be opened, and the text it returns is shown as
    // the reason for refusing. It holds a reference to the local list, so it must be removed
    // before the test ends.
    const auto previous = installOrgOpenGuard([&](const std::filesystem::path& folder) {
        asked.push_back(folder);
        return std::optional<std::string>("отримання не завершено");
    });
    // EXPECT and not ASSERT: a failed ASSERT would leave the test before the previous guard is put
    // back.
    EXPECT_EQ(enterChosenOrg(changeTo(root, 7)), OrgChange::Refused);
    installOrgOpenGuard(previous);
    // Exactly one question, for the root's folder: going back to the school must not ask the guard
    // again.
    EXPECT_EQ(asked, std::vector<std::filesystem::path>{get_db_path(root)});
    EXPECT_EQ(appState().CURRENT_ORG, school);
    EXPECT_EQ(appState().P_CHILD_NUM, 2);
    EXPECT_EQ(appState().DB_R_PATH, before.DB_R_PATH);
    EXPECT_EQ(messages->shown.back().text, "отримання не завершено");
}

}  // namespace
}  // namespace pelt::shell

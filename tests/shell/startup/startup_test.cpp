/*
 * Runs whole program starts against an installation on disk, with a fake user interface that logs
 * its steps and with recorded message boxes, then checks the end, the messages, the stored
 * settings and the global state. A start that reaches StartupEnd::EventLoop logs "shutdown
 * handler" last; the others end in StartupEnd::ProgramEnds. The stamp tests follow `dataexe`, kept
 * both in vuz.ini and in the stamp file of the data folder, together with `is_update`: while a
 * repair is due, these stay as they are until it reports success. The repair is a callback given
 * by the test, so a test can see when it is called and decide how it ends.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "fake_startup_ui.h"
#include "installation.h"
#include "platform/dbf/writer.h"
#include "platform/text/trim.h"
#include "schema/settings_template.h"
#include "shell/core/local_time.h"
#include "shell/core/org_tree.h"
#include "shell/startup/program_stamp.h"
#include "shell/startup/startup.h"
#include "support/recording_messages.h"

namespace pelt::shell {
namespace {

namespace stdfs = std::filesystem;
using test::Installation;

// A message box without its icon. The defaulted == lets whole lists be compared, so the number and
// the order of the boxes are checked along with their words.
struct Shown {
    std::string title;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
};

std::vector<Shown> shownBy(test::ScopedMessages& messages) {
    std::vector<Shown> out;
    for (const auto& m : messages->shown) out.push_back({m.title, m.text});
    return out;
}

// Fixture for tests that work on one installation. GoogleTest makes a new object for each test, so
// the folders, the logged steps and the messages start afresh; tests that loop over cases build
// their own set for each case instead.
class StartupTest : public ::testing::Test {
protected:
    StartupEnd run(StructureRepair repair = {}) {
        // An empty callback selects the recording one, which notes the request and reports
        // success. A start with no repair at all therefore can't go through here and has to build
        // its Startup itself, as the case "no repair to run" does.
        if (!repair)
            repair = [this](const StructureRepairRequest& request) {
                repairs.push_back(request);
                return StructureRepairResult{.done = true, .failure = {}};
            };
        // Preparing the installation may have left the test's own connection to the system
        // database open; it is closed before the start works on the same file.
        inst.closeSystem();
        Startup startup(ui, {.startFolder = inst.start(), .executable = inst.executable(), .repair = repair});
        return startup.run();
    }

    Installation inst;
    test::FakeStartupUi ui;
    test::ScopedMessages messages;
    // Filled only by the default repair of run(); a test that passes its own callback finds this
    // empty.
    std::vector<StructureRepairRequest> repairs;
};

// Last line of the stop messages when vuz.ini exists; the message for a missing vuz.ini is
// expected to end in a different number.
constexpr const char* kOwnSupport = "\nОбратитесь к разработчикам (056) 123-45-67";

// Each case changes one thing in a sound installation and lists the exact messages and the end it
// must lead to. A missing database or folder ends the program, a missing help file only warns.
TEST(Startup, ConditionsThatStopOrWarnInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(Installation&)> prepare;
        std::vector<Shown> shown;
        StartupEnd end;
    };
    // Takes a function rather than a path, because the installation whose file is to go is made
    // only when the case runs.
    const auto remove = [](auto file) { return [file](Installation& i) { stdfs::remove(file(i)); }; };
    const auto branchOn = [](Installation& i) { i.set("Call", "Otr", "1"); };
    const std::vector<Case> cases = {
        {"no vuz.ini",
         remove([](Installation& i) { return i.vuzIni(); }),
         {{"Ошибка", "Нет файла настройки!\nОбратитесь к разработчикам (044) 000-00-00"}},
         StartupEnd::ProgramEnds},
        {"no system database",
         remove([](Installation& i) { return systemDatabaseOf(i.data()); }),
         {{"Ошибка",
           std::string("Нет системной базы данных, проверьте пути в файле vuz.ini.!") + kOwnSupport}},
         StartupEnd::ProgramEnds},
        {"system database is no database",
         [](Installation& i) { test::writeBytes(systemDatabaseOf(i.data()), "not a database at all"); },
         {{"Ошибка",
           std::string("Нет системной базы данных, проверьте пути в файле vuz.ini.!") + kOwnSupport}},
         StartupEnd::ProgramEnds},
        {"no report database",
         remove([](Installation& i) { return reportDatabaseOf(i.data()); }),
         {{"Ошибка", std::string("Нет базы данных, проверьте пути в файле vuz.ini.!") + kOwnSupport}},
         StartupEnd::ProgramEnds},
        {"branch part on without branch database",
         branchOn,
         {{"Ошибка",
           std::string("Нет отраслевой базы данных, проверьте пути в файле vuz.ini.!") + kOwnSupport}},
         StartupEnd::ProgramEnds},
        {"program folder missing",
         [](Installation& i) {
             std::string ini = test::readBytes(i.vuzIni());
             const std::string program = (i.program() / "").string();
             // The folder is searched with its trailing separator, the way the ini holds it. If
             // the text were not there, find would give npos and replace would throw, so the case
             // can't pass on an unchanged ini.
             ini.replace(ini.find(program), program.size(), "/nonexistent/prog/");
             test::writeBytes(i.vuzIni(), ini);
         },
         {{"Ошибка", std::string("Нет каталога программы «/nonexistent/prog/» (PROJ_PATH), проверьте пути в "
                                 "файле vuz.ini.!") +
                         kOwnSupport}},
         StartupEnd::ProgramEnds},
        {"branch part off, branch database not looked for", [](Installation&) {}, {}, StartupEnd::EventLoop},
        {"help missing goes on",
         remove([](Installation& i) { return i.program() / "help" / "index.html"; }),
         {{"Увага!", "Файл довідки help/index.html не знайдено!"}},
         StartupEnd::EventLoop},
        {"branch edition checks its own help",
         [](Installation& i) {
             i.set("Call", "Otr", "1");
             i.set("Call", "Osn", "1");
             // Without this database the start would stop earlier, as in the case above, and never
             // come to the check of the help file.
             schema::db_regeneration_otr(i.data() / kBranchFolder);
         },
         {{"Увага!", "Файл довідки help/ugol.html не знайдено!"}},
         StartupEnd::EventLoop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst;
        test::FakeStartupUi ui;
        test::ScopedMessages messages;
        c.prepare(inst);
        Startup startup(ui, {.startFolder = inst.start(),
                             .executable = inst.executable(),
                             .repair = [](const StructureRepairRequest&) {
                                 // No case here is due for a repair. ADD_FAILURE marks the test as
                                 // failed but lets it run on, so the remaining checks still
                                 // report.
                                 ADD_FAILURE() << "no repair";
                                 return StructureRepairResult{};
                             }});
        EXPECT_EQ(startup.run(), c.end);
        EXPECT_EQ(shownBy(messages), c.shown);
        // The help warnings carry the Stop icon too, although the start goes on after them.
        for (const auto& m : messages->shown) EXPECT_EQ(m.icon, MessageIcon::Stop);
        const bool stopped = c.end == StartupEnd::ProgramEnds;
        // Only the start without vuz.ini ends before any step is logged; the later stops have
        // steps behind them. `stopped` is tested first because front() may not be called on the
        // empty list of the case that shows nothing.
        EXPECT_EQ(ui.steps.empty(), stopped && c.shown.front().text.starts_with("Нет файла"));
        EXPECT_EQ(!ui.steps.empty() && ui.steps.back() == "shutdown handler", !stopped);
    }
}

TEST_F(StartupTest, RunsEveryStepInOrderAndMakesTheChosenOrganisationCurrent) {
    const auto root = inst.addOrg("Управління", "");
    const auto school = inst.addOrg("Школа", root, "school");
    // Stored empty on purpose: the folder "school" of the chosen organisation has to give
    // DB_R_PATH, which is checked below as data/school/.
    inst.addSetting(school, "DB_R_PATH", "C", "");
    // Section and key in lower case must reach the same setting. The three values show how a
    // switch is read: " 1" and "1.0" turn gZar and gNal on, while "2" leaves gEn off.
    inst.set("call", "zar", " 1");
    inst.set("Call", "Nal", "1.0");
    inst.set("Call", "En", "2");
    ui.choices = {school};

    ASSERT_EQ(run(), StartupEnd::EventLoop);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(repairs.empty());
    // The wait window is hidden before the login opens, shown again after the choice and hidden
    // once more before the shutdown handler is set.
    const std::vector<std::string> steps = {"main window", "help",        "wait window",     "screen",
                                            "toolbars",    "main menu",   "wait hidden",     "login",
                                            "wait shown",  "wait hidden", "shutdown handler"};
    EXPECT_EQ(ui.steps, steps);
    EXPECT_EQ(ui.help, inst.program() / "help" / "index.html");
    EXPECT_EQ(ui.screen.caption, "Калмира");
    EXPECT_EQ(ui.screen.title, std::vector<std::string>{"Калмира"});
    EXPECT_EQ(ui.screen.versionLabel,
              "Програмний комплекс «Калмира» - Версія від 09/02/15 - Дата exe-файлу 09/02/15 07:05:03");

    const auto& state = appState();
    EXPECT_EQ(state.lcfileini, inst.vuzIni());
    EXPECT_EQ(state.MAIN_DB_PATH, inst.data() / "");
    EXPECT_EQ(state.DB_SYS_PATH, inst.data() / kSystemFolder);
    EXPECT_EQ(state.PROJ_PATH, inst.program() / "");
    // The choice at the login moves the data paths but not THIS_ORG, which stays the root of the
    // tree.
    EXPECT_EQ(state.THIS_ORG, root);
    EXPECT_EQ(state.DB_R_PATH, inst.data() / "school" / "");
    EXPECT_EQ(state.PATH_MAIN_DB, state.DB_R_PATH);
    EXPECT_EQ(state.settingDate("CUR_DATE"), today());
    EXPECT_FALSE(state.MENU_ACCES);
    EXPECT_TRUE(state.gZar);
    EXPECT_TRUE(state.gNal);
    EXPECT_FALSE(state.gEn);
    EXPECT_FALSE(state.gOtr);
    EXPECT_FALSE(state.gOsn);
}

// Runs the same start twice, first with a `finishInterrupted` that succeeds and then with one that
// throws; both must reach the event loop.
TEST_F(StartupTest, WhatAKilledFolderOperationLeftIsFinishedBeforeTheLoginAndAFailureOnlyWarns) {
    const auto root = inst.addOrg("Управління", "");
    // Needed here because this test builds its Startup directly and so does without the closing
    // done in run().
    inst.closeSystem();
    for (const bool fails : {false, true}) {
        // A new UI for each round, so that the step count noted in `seen` starts from zero; the
        // message recording is shared and has to be cleared instead.
        test::FakeStartupUi fresh;
        messages->shown.clear();
        fresh.choices = {root};
        std::vector<std::string> seen;
        Startup startup(fresh, {.startFolder = inst.start(),
                                .executable = inst.executable(),
                                .repair = [](const StructureRepairRequest&) {
                                    return StructureRepairResult{.done = true};
                                },
                                .finishInterrupted =
                                    [&] {
                                        // Notes the state at the moment of the call. The expected
                                        // text ends in 2 for the two steps logged by then, "main
                                        // window" and "help", and the single entry in the list
                                        // shows that the call came once.
                                        seen.push_back(appState().PROJ_PATH.string() + " " +
                                                       std::to_string(fresh.steps.size()));
                                        if (fails) throw std::runtime_error("папку зайнято");
                                    }});
        ASSERT_EQ(startup.run(), StartupEnd::EventLoop) << fails;
        // Once, with the program folder known and before any window.
        EXPECT_EQ(seen, std::vector<std::string>{(inst.program() / "").string() + " 2"}) << fails;
        EXPECT_EQ(messages->shown.size(), fails ? 1u : 0u);
        if (fails) {
            // The text of the exception must reach the user inside the warning.
            EXPECT_NE(messages->shown.front().text.find("папку зайнято"), std::string::npos);
        }
    }
}

TEST_F(StartupTest, EmptyTreeGetsItsRootAndCancelledLoginEndsWritingNothing) {
    // A missing stamp file and is_update 1 would each be enough to make a repair due. None may run
    // here, because the login is cancelled first, and both signs must still be there afterwards
    // for the next start.
    stdfs::remove(inst.data() / kStampFile);
    inst.set("CONF", "is_update", "1");
    // An empty choice stands for a login that was cancelled.
    ui.choices = {std::nullopt};

    EXPECT_EQ(run(), StartupEnd::ProgramEnds);
    EXPECT_EQ(ui.steps.back(), "login");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(repairs.empty());
    EXPECT_FALSE(stdfs::exists(inst.data() / kStampFile));
    EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "is_update"), "1");

    // The root organisation is stored before the login opens, so it is in the table despite the
    // cancel, and THIS_ORG holds its key.
    auto orgs = db::Table(inst.system(), schema::org()).fetch();
    ASSERT_EQ(orgs.size(), 1u);
    EXPECT_EQ(orgs[0]["napos"].text(), kFirstOrgName);
    EXPECT_EQ(appState().THIS_ORG, orgs[0]["pkey"].text());
}

// A repair is due when is_update is 1 or when the stored stamp does not begin with the running
// one. Against "09/02/15 07:05" the stored "09/02/15 07:05:59" passes, while "09/02/15 07:0", one
// character short, asks for a repair.
TEST(Startup, StampDecidesTheStructureRepair) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nullopt: no stamp file; "": an empty one
        const char* isUpdate;
        bool repair;
    };
    const Case cases[] = {
        {"first start", std::nullopt, "0", true},
        {"empty stamp file", "", "0", true},
        {"equal", "09/02/15 07:05", "0", false},
        {"stored begins with running", "09/02/15 07:05:59", "0", false},
        {"stored shorter than running", "09/02/15 07:0", "0", true},
        {"another program", "08/02/15 07:05", "0", true},
        {"is_update 1 with equal stamps", "09/02/15 07:05", " 1 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst;
        inst.addOrg("Управління", "");
        inst.closeSystem();
        const auto stampFile = inst.data() / kStampFile;
        // Removed in each case, so that a case without a stored stamp really starts with no file.
        stdfs::remove(stampFile);
        if (c.stored)
            test::writeBytes(stampFile, c.stored->empty() ? "" : "[CONF]\r\ndataexe=" + *c.stored + "\r\n");
        // Differs from every stamp used here. It shows that vuz.ini is written in the end, and
        // also that its copy does not decide: in the case "equal" it is just as wrong, yet no
        // repair is asked for.
        inst.set("CONF", "dataexe", "old");
        inst.set("CONF", "is_update", c.isUpdate);
        test::FakeStartupUi ui;
        test::ScopedMessages messages;
        std::vector<std::string> atRepair;
        StructureRepairRequest request;
        const auto repair = [&](const StructureRepairRequest& r) {
            request = r;
            // Read from disk inside the callback, since after run() the files already hold the new
            // stamp and could not show what was there during the repair.
            atRepair = {inst.get(inst.vuzIni(), "CONF", "is_update"),
                        inst.get(inst.vuzIni(), "CONF", "dataexe"), inst.get(stampFile, "CONF", "dataexe")};
            return StructureRepairResult{.done = true, .failure = {}};
        };
        Startup startup(ui, {.startFolder = inst.start(), .executable = inst.executable(), .repair = repair});

        // A start that has repaired ends the program instead of going on to the event loop; the
        // new stamp is in both files either way.
        EXPECT_EQ(startup.run(), c.repair ? StartupEnd::ProgramEnds : StartupEnd::EventLoop);
        const std::string stamp(Installation::kStamp);
        EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "dataexe"), stamp);
        EXPECT_EQ(inst.get(stampFile, "CONF", "dataexe"), stamp);
        EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "is_update"), c.repair ? "0" : c.isUpdate);
        EXPECT_EQ(ui.steps.back(), c.repair ? "wait hidden" : "shutdown handler");
        if (c.repair) {
            const std::vector<Shown> announced = {
                {"Зачекайте...", "У звязку з оновленням програми необхідно зробити виправлення структур!"}};
            EXPECT_EQ(shownBy(messages), announced);
            EXPECT_EQ(messages->shown[0].icon, MessageIcon::Information);
            // Nothing clears the update before the repair has gone through.
            const std::string stored = c.stored && !c.stored->empty() ? *c.stored : "<missing>";
            // The ini value comes back without its outer blanks, so " 1 " is expected as "1".
            const std::string isUpdate(text::trimBlanks(c.isUpdate));
            EXPECT_EQ(atRepair, (std::vector<std::string>{isUpdate, "old", stored}));
            EXPECT_EQ(request.folder, inst.data() / "");
            EXPECT_FALSE(request.branch);
        } else {
            EXPECT_TRUE(messages->shown.empty());
            EXPECT_TRUE(atRepair.empty());
        }
    }
}

// One organisation has an empty folder name, the other a name that leads out of the data folder.
// The first can be entered, the second is refused, and neither may keep the program from starting.
TEST_F(StartupTest, BlankAndUnsafeFolderNamesLeaveTheStartToTheOtherOrganisations) {
    const auto root = inst.addOrg("Управління", "");
    // The folder setting as the settings repair gives it to a new organisation.
    const auto blank = inst.addOrg("Без каталогу", root);
    inst.addSetting(blank, "U_ORG_DIR", "C", "");
    inst.addSetting(blank, "DB_R_PATH", "C", "");
    const auto bad = inst.addOrg("Чужа", root, "../../etc");
    // A marker value: finding it unchanged at the end proves that the refused choice wrote nothing
    // to this organisation's setting.
    inst.addSetting(bad, "DB_R_PATH", "C", "/stale/");
    // Taken in order, one for each opening of the login: the refused organisation first, then the
    // one with the blank folder.
    ui.choices = {bad, blank};

    ASSERT_EQ(run(), StartupEnd::EventLoop);
    EXPECT_EQ(ui.steps.back(), "shutdown handler");
    // The refused choice puts everything back as it was before the login, which opens again.
    using Login = test::FakeStartupUi::LoginState;
    EXPECT_EQ(ui.atLogin, (std::vector<Login>{{"", true}, {"", true}}));
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(messages->shown[1].icon, MessageIcon::Exclamation);
    for (const auto& shown : messages->shown) EXPECT_NE(shown.text.find("Чужа"), std::string::npos);

    const auto& state = appState();
    EXPECT_EQ(state.CURRENT_ORG, blank);
    EXPECT_FALSE(state.MENU_ACCES);
    // An empty folder name means the data folder itself, and this path is also stored as the
    // organisation's DB_R_PATH.
    EXPECT_EQ(state.DB_R_PATH, inst.data() / "");
    EXPECT_EQ(inst.setting(blank, "DB_R_PATH"), (inst.data() / "").string());
    EXPECT_EQ(inst.setting(bad, "DB_R_PATH"), "/stale/");
}

// Covers three ways for a due repair not to succeed: it reports a failure, it throws, or there is
// no callback to run. In the first two the reason given must appear in the message.
TEST(Startup, ARepairThatFailsLeavesTheUpdateDueAndTheStartGoesOn) {
    struct Case {
        const char* name;
        const char* stored;
        const char* isUpdate;
        StructureRepair repair;
        const char* named;  // in the message
    };
    // The throwing case is due through is_update 1 with an equal stamp, the other two through the
    // stamp of another program, so both signs are shown to survive a failure.
    const Case cases[] = {
        {"repair reports a failure", "08/02/15 07:05", "0",
         [](const StructureRepairRequest&) {
             return StructureRepairResult{.done = false,
                                          .failure = "Не виправлено бази даних організацій: Б"};
         },
         "Не виправлено бази даних організацій: Б"},
        {"repair throws", "09/02/15 07:05", "1",
         [](const StructureRepairRequest&) -> StructureRepairResult {
             throw std::runtime_error("disk full");
         },
         "disk full"},
        {"no repair to run", "08/02/15 07:05", "0", {}, "не завершено"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst;
        inst.addOrg("Управління", "");
        inst.closeSystem();
        inst.setLastStart(c.stored, c.isUpdate);
        const auto stampFile = inst.data() / kStampFile;
        test::ScopedMessages messages;
        int repairs = 0;
        std::vector<std::string> steps;
        // Each start gets its own UI but works on the same installation, so what one start leaves
        // in the files decides the next. The steps are copied out because the UI is gone when the
        // lambda returns.
        const auto start = [&](const StructureRepair& repair) {
            test::FakeStartupUi ui;
            Startup startup(ui,
                            {.startFolder = inst.start(), .executable = inst.executable(), .repair = repair});
            const auto end = startup.run();
            steps = ui.steps;
            return end;
        };

        // Twice: each start goes on into the program, the update still due.
        for (int round = 0; round < 2; ++round) {
            messages->shown.clear();
            EXPECT_EQ(start(c.repair), StartupEnd::EventLoop);
            EXPECT_EQ(steps.back(), "shutdown handler");
            EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "dataexe"), c.stored);
            EXPECT_EQ(inst.get(stampFile, "CONF", "dataexe"), c.stored);
            EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "is_update"), c.isUpdate);
            ASSERT_EQ(messages->shown.size(), 2u);  // the announcement, then the failure
            EXPECT_EQ(messages->shown.back().icon, MessageIcon::Exclamation);
            EXPECT_NE(messages->shown.back().text.find(c.named), std::string::npos)
                << messages->shown.back().text;
            // The user must also be told that the repair is left for the next start.
            EXPECT_NE(messages->shown.back().text.find("наступного запуску"), std::string::npos);
        }

        const auto succeeds = [&](const StructureRepairRequest&) {
            // Reports success on each call while counting it: ++repairs is 1 at the first call,
            // which is already above 0.
            return StructureRepairResult{.done = ++repairs > 0, .failure = {}};
        };
        EXPECT_EQ(start(succeeds), StartupEnd::ProgramEnds);
        EXPECT_EQ(repairs, 1);
        EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "dataexe"), Installation::kStamp);
        EXPECT_EQ(inst.get(stampFile, "CONF", "dataexe"), Installation::kStamp);
        EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "is_update"), "0");

        // Stamp and is_update are now settled, so this start goes straight on and the count stays
        // at 1.
        EXPECT_EQ(start(succeeds), StartupEnd::EventLoop);
        EXPECT_EQ(repairs, 1);
    }
}

// Uses a real kill instead of an exception, because after SIGKILL no handler and no destructor
// runs: only what is already on disk can tell the next start that the repair is still due.
TEST_F(StartupTest, ARepairKilledHalfWayRunsAgainAtTheNextStart) {
    inst.addOrg("Управління", "");
    inst.setLastStart("08/02/15 07:05", "0");
    const auto stampFile = inst.data() / kStampFile;
    // No connection of the test's own crosses into the child.
    inst.closeSystem();

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child passes its own repair; the second start, in the parent, uses the recording
        // one.
        run([](const StructureRepairRequest& request) {
            // Shows the parent that the repair had begun when the process died.
            test::writeBytes(request.folder / "half", "repaired");
            ::kill(::getpid(), SIGKILL);
            return StructureRepairResult{.done = true, .failure = {}};
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child whose repair was never called would leave through _exit(0) and fail here, so the
    // test can't pass without the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(stdfs::exists(inst.data() / "half"));
    EXPECT_EQ(inst.get(stampFile, "CONF", "dataexe"), "08/02/15 07:05");
    EXPECT_EQ(inst.get(inst.vuzIni(), "CONF", "dataexe"), "08/02/15 07:05");

    EXPECT_EQ(run(), StartupEnd::ProgramEnds);
    // The child's entries died with its memory, so this counts the parent's start alone. ASSERT,
    // because the next line reads the first element.
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].folder, inst.data() / "");
    EXPECT_EQ(inst.get(stampFile, "CONF", "dataexe"), Installation::kStamp);
}

}  // namespace
}  // namespace pelt::shell

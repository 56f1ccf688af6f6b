#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <regex>
#include <sstream>

#include "exchange/archive/database_receive.h"
#include "exchange/archive/database_send.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/receive_marker.h"
#include "exchange/archive/two_installations.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/org_tree.h"
#include "schema/maintenance/folder_exchange.h"
#include "support/kill_rounds.h"

namespace pelt::exchange::archive {
namespace {

namespace stdfs = std::filesystem;
using test_support::Installation;
using test_support::refusal;

// Runs `work` in a child process that sees `folder` as a file system of `size` ("1m"); gives what
// `work` gave, or nullopt when the child may not mount one.
std::optional<std::string> onSmallDisk(const stdfs::path& folder, const char* size,
                                       const std::function<std::string()>& work) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0)
            _exit(3);
        const std::string text = work();
        if (write(out[1], text.data(), text.size()) < 0) _exit(2);
        _exit(0);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3) return std::nullopt;
    return text;
}

struct Receive : test_support::TwoInstallations {
    stdfs::path sent(const std::string& folder, SendMode mode) {
        const auto out = dir / ("out_" + folder + (mode == SendMode::WholeStructure ? "_all" : "_one"));
        stdfs::create_directories(out);
        sendDatabase(sender.sending(folder, false), mode, out, {});
        return out;
    }
    stdfs::path econDb() const { return shell::reportDatabaseOf(parent.data() / "econ"); }
    // Rows of the parent's econ report with `nord`.
    std::int64_t econRows(int nord) const {
        db::Container econ(econDb(), db::OpenMode::ReadOnly);
        return db::Table::stored(econ, "balance").count({.where = "nord = :n", .params = {{"n", nord}}});
    }
    void addEconRow(int nord) const {
        db::Container econ(econDb());
        db::Table::stored(econ, "balance")
            .insert(db::FieldValues{{"datvz", db::DateText{"2026-11-30"}}, {"nord", nord}});
    }
    void finish() const { finishInterruptedReceives(parent.systemDb(), parent.program()); }
    // The installation's rows and files; a rollback journal that a killed writer's transaction left
    // before it wrote anything into the database is no part of it.
    std::string state() const {
        std::istringstream in(parent.snapshot());
        std::string out;
        for (std::string line; std::getline(in, line);)
            if (line.find("-journal ") == std::string::npos) out += line + "\n";
        return out;
    }
    // What a kill may leave in the data folder besides the organisations' own files.
    bool leftovers() const {
        for (const auto& entry : stdfs::recursive_directory_iterator(parent.data())) {
            const auto name = entry.path().filename().string();
            if (name.find(".pelt-") != std::string::npos || name == kReceivedMark) return true;
        }
        return false;
    }
};

TEST_F(Receive, AnUpdateOrDeleteKilledAtAnyMomentIsWhollyBeforeOrAfterAndARerunSucceeds) {
    const auto archive = sent("econ", SendMode::WholeStructure);
    const auto trial = unpackForTrial(parent.receiving(), archive);
    const std::size_t orgs = subordinatesOf(parent.receiving(), false).size();
    int round = 0, wasBefore = 0, wasAfter = 0;
    std::string before, oldKey;
    const auto update = [&] { updateOrganisation(parent.receiving(), subordinate("econ"), trial); };
    test::KillPlan plan{.rounds = 20,
                        .longest = test::timeOf(update) * 3 / 2,
                        .before =
                            [&] {
                                addEconRow(1000 + ++round);
                                before = state();
                                oldKey = parent.keyOf("econ");
                            },
                        .work = update,
                        .after =
                            [&](int, unsigned seed) {
                                finish();
                                EXPECT_FALSE(leftovers()) << seed;
                                ++(state() == before ? wasBefore : wasAfter);
                                if (state() != before) {
                                    // After: the received folder with the received tree under a new key.
                                    EXPECT_EQ(econRows(1000 + round), 0) << seed;
                                    EXPECT_NE(parent.keyOf("econ"), oldKey) << seed;
                                    EXPECT_FALSE(parent.keyOf("econ").empty()) << seed;
                                    EXPECT_NE(parent.keyOf("fin"), "") << seed;
                                    EXPECT_EQ(subordinatesOf(parent.receiving(), false).size(), orgs) << seed;
                                }
                                // The rerun in the same second.
                                EXPECT_NO_THROW(update()) << seed;
                                EXPECT_EQ(econRows(1000 + round), 0) << seed;
                                EXPECT_EQ(subordinatesOf(parent.receiving(), false).size(), orgs) << seed;
                                EXPECT_FALSE(leftovers()) << seed;
                            }};
    test::killRounds(plan);
    std::cout << "update kills: 20 rounds, before " << wasBefore << ", after " << wasAfter
              << ", torn 0, reruns 20 whole\n";
    EXPECT_TRUE(stdfs::exists(parent.program() / "db_updated" / "21_12_2026_14_05_09_2"));
    wasBefore = wasAfter = 0;

    round = 0;
    const auto remove = [&] { deleteOrganisation(parent.receiving(), subordinate("econ")); };
    const auto putBack = [&] {
        if (parent.keyOf("econ").empty()) takeNewOrganisation(parent.receiving(), "econ", trial);
    };
    putBack();
    const auto once = test::timeOf(remove);
    putBack();
    plan = {.rounds = 20,
            .longest = once * 3 / 2,
            .before =
                [&] {
                    putBack();
                    addEconRow(1000 + ++round);
                    before = state();
                },
            .work = remove,
            .after =
                [&](int, unsigned seed) {
                    finish();
                    EXPECT_FALSE(leftovers()) << seed;
                    ++(state() == before ? wasBefore : wasAfter);
                    if (state() == before) {
                        EXPECT_NO_THROW(remove()) << seed;
                    }
                    EXPECT_EQ(parent.keyOf("econ"), "") << seed;
                    EXPECT_EQ(parent.keyOf("fin"), "") << seed;
                    EXPECT_FALSE(stdfs::exists(parent.data() / "econ")) << seed;
                    EXPECT_EQ(subordinatesOf(parent.receiving(), false).size(), orgs - 1) << seed;
                }};
    test::killRounds(plan);
    std::cout << "delete kills: 20 rounds, before " << wasBefore << ", after " << wasAfter
              << ", torn 0, reruns " << wasBefore << " whole\n";
}

// An update killed after its swap, its finish refused while another user had the database open, and a
// user saving into the received folder meanwhile: the next finish keeps what was saved, keeps the folder it
// replaced aside and says so.
TEST_F(Receive, AFinishKeepsWhatWasSavedIntoTheReceivedFolderMeanwhile) {
    const auto trial = unpackForTrial(parent.receiving(), sent("econ", SendMode::WholeStructure));
    const stdfs::path econ = parent.data() / "econ", fresh = parent.data() / "econ.pelt-new";
    addEconRow(7);  // in the old folder only
    stdfs::create_directories(fresh);
    fs::DoCopyDirTree(trial.folder.string(), fresh.string());
    test::writeBytes(fresh / kReceivedMark, "");
    schema::maintenance::exchangeFolders(econ, fresh);
    { ReceiveMarker marker(parent.program(), {.step = ReceiveStep::Update,
                                              .systemDb = parent.systemDb(),
                                              .folder = econ,
                                              .beside = fresh,
                                              .key = parent.keyOf("econ")}); }
    ASSERT_EQ(econRows(7), 0);
    stdfs::last_write_time(econ / kReceivedMark, stdfs::file_time_type::clock::now() - std::chrono::seconds(2));
    addEconRow(6);  // saved into the received folder
    const auto notices = finishInterruptedReceives(parent.systemDb(), parent.program());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("збережено дані"), std::string::npos) << notices[0];
    EXPECT_EQ(econRows(6), 1);
    EXPECT_FALSE(stdfs::exists(econ / kReceivedMark));
    EXPECT_FALSE(leftovers());
    // The replaced folder, with the row only it had, is kept in db_updated and named.
    std::vector<stdfs::path> kept;
    for (const auto& entry : stdfs::directory_iterator(parent.program() / "db_updated")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(notices[0].find(kept[0].string()), std::string::npos) << notices[0];
    db::Container old(shell::reportDatabaseOf(kept[0]), db::OpenMode::ReadOnly);
    EXPECT_EQ(db::Table::stored(old, "balance").count({.where = "nord = 7"}), 1);
    EXPECT_TRUE(finishInterruptedReceives(parent.systemDb(), parent.program()).empty());
}

// While an operation on a folder is unfinished (its marker left, no program running it), neither that
// organisation nor one inside its folder may be opened; others may, and so may all once it is finished.
TEST_F(Receive, AnUnfinishedReceiveKeepsItsOrganisationFromBeingOpened) {
    const stdfs::path econ = parent.data() / "econ";
    const auto refused = [&](const stdfs::path& folder) {
        return unfinishedReceiveOf(parent.systemDb(), parent.program(), folder).has_value();
    };
    const PendingReceive update{.step = ReceiveStep::Update,
                                .systemDb = parent.systemDb(),
                                .folder = econ,
                                .beside = parent.data() / "econ.pelt-new",
                                .key = parent.keyOf("econ")};
    {
        ReceiveMarker running(parent.program(), update);
        EXPECT_FALSE(refused(econ)) << "an operation that runs holds its databases itself";
    }
    EXPECT_TRUE(refused(econ));
    EXPECT_TRUE(refused(econ / "fin"));
    EXPECT_FALSE(refused(parent.data() / "library"));
    EXPECT_FALSE(refused(parent.data()));
    const auto said = unfinishedReceiveOf(parent.systemDb(), parent.program(), econ);
    ASSERT_TRUE(said);
    EXPECT_NE(said->find(econ.string()), std::string::npos) << *said;
    finish();
    EXPECT_FALSE(refused(econ));
}

// A marker is finished only by the installation that wrote it, only for an organisation's folder in its
// data folder, and only while no one else has the folder's databases open; what goes is kept.
TEST_F(Receive, AMarkerIsFinishedOnlyForItsInstallationsOwnFoldersWhileNoOneHasThemOpen) {
    const auto trial = unpackForTrial(parent.receiving(), sent("econ", SendMode::WholeStructure));
    const stdfs::path econ = parent.data() / "econ", fresh = parent.data() / "econ.pelt-new";
    // An update killed after the swap: the received folder in place, the old one beside.
    stdfs::create_directories(fresh);
    fs::DoCopyDirTree(trial.folder.string(), fresh.string());
    test::writeBytes(fresh / kReceivedMark, "");
    schema::maintenance::exchangeFolders(econ, fresh);
    const auto leave = [&](const PendingReceive& pending) {
        ReceiveMarker marker(parent.program(), pending);
    };
    const PendingReceive update{.step = ReceiveStep::Update,
                                .systemDb = parent.systemDb(),
                                .folder = econ,
                                .beside = fresh,
                                .key = parent.keyOf("econ")};
    const auto removal = [&](const stdfs::path& folder) {
        return PendingReceive{.step = ReceiveStep::Delete,
                              .systemDb = parent.systemDb(),
                              .folder = folder,
                              .beside = folder.string() + ".pelt-deleted",
                              .key = "_GONE"};
    };
    // Markers that would each take a folder away: another installation's with the same program folder, a
    // planted one outside the data folder, one naming the root's report folder, one of a folder in use.
    PendingReceive foreign = update;
    foreign.systemDb = sender.systemDb();
    stdfs::create_directories(dir / "outside");
    test::writeBytes(dir / "outside" / "keep.txt", "x");
    for (const auto& pending : {foreign, removal(dir / "outside"), removal(parent.data() / "my"),
                                removal(parent.data() / "library")})
        leave(pending);
    const std::string before = state();
    {
        // Another user saves into the old database meanwhile.
        db::Container user(shell::reportDatabaseOf(fresh));
        db::Transaction save(user);
        db::Table::stored(user, "balance")
            .insert(db::FieldValues{{"datvz", db::DateText{"2026-11-30"}}, {"nord", 5}});
        leave(update);
        const std::string refused = refusal([&] { finish(); });
        EXPECT_NE(refused.find("відкрита іншим користувачем"), std::string::npos) << refused;
        EXPECT_EQ(state(), before);
        save.commit();
    }
    finish();
    EXPECT_EQ(econRows(5), 1);
    EXPECT_FALSE(stdfs::exists(econ / kReceivedMark));
    EXPECT_FALSE(leftovers());
    std::vector<std::string> kept;
    for (const auto& entry : stdfs::directory_iterator(parent.program() / "db_updated"))
        if (stdfs::exists(entry.path() / kReceivedMark)) kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept.front().ends_with("_econ.pelt-new")) << kept.front();
    // The other markers stay, and so does what they name.
    EXPECT_EQ(test::readBytes(dir / "outside" / "keep.txt"), "x");
    EXPECT_TRUE(stdfs::exists(shell::reportDatabaseOf(parent.data())));
    EXPECT_TRUE(stdfs::exists(shell::reportDatabaseOf(parent.data() / "library")));
    std::size_t markers = 0;
    for ([[maybe_unused]] const auto& entry : stdfs::directory_iterator(parent.program() / "db_receiving"))
        ++markers;
    EXPECT_EQ(markers, 3u);
}

TEST_F(Receive, ATakeKilledAtAnyMomentLeavesNoFolderWithoutRowsNorRowsWithoutFolder) {
    const auto trial = unpackForTrial(parent.receiving(), sent("college", SendMode::CurrentOnly));
    std::string before;
    const auto take = [&] { takeNewOrganisation(parent.receiving(), "college2", trial); };
    const auto once = test::timeOf(take);
    test::KillPlan plan{
        .rounds = 20,
        .longest = once * 3 / 2,
        .before =
            [&] {
                if (!parent.keyOf("college2").empty())
                    deleteOrganisation(parent.receiving(), subordinate("college2"));
                ASSERT_FALSE(stdfs::exists(parent.data() / "college2"));
                before = state();
            },
        .work = take,
        .after =
            [&](int, unsigned seed) {
                finish();
                EXPECT_FALSE(leftovers()) << seed;
                const std::string key = parent.keyOf("college2");
                EXPECT_EQ(stdfs::exists(shell::reportDatabaseOf(parent.data() / "college2")), !key.empty())
                    << seed;
                if (key.empty()) {
                    EXPECT_TRUE(state() == before) << seed;
                    EXPECT_NO_THROW(take()) << seed;
                }
            }};
    test::killRounds(plan);
}

TEST_F(Receive, AnotherUsersOpenDatabaseRefusesUpdateAndDeleteAndNothingChanges) {
    const auto trial = unpackForTrial(parent.receiving(), sent("econ", SendMode::WholeStructure));
    const std::string before = state();
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* message;
    };
    const Case cases[] = {
        {"update", [&] { updateOrganisation(parent.receiving(), subordinate("econ"), trial); },
         "Нет доступа к обновляемой базе данных."},
        {"delete", [&] { deleteOrganisation(parent.receiving(), subordinate("econ")); },
         "Нет доступа к удаляемой базе данных."},
    };
    for (const char* file : {"econ/my/kazna.db", "econ/fin/my/kazna.db"})
        for (const auto& c : cases) {
            // The other user is saving: its write transaction is open.
            db::Container other(parent.data() / file);
            db::Transaction saving(other);
            db::Table::stored(other, "balance").insert(db::FieldValues{{"nord", 5}});
            EXPECT_EQ(refusal(c.action).substr(0, std::string_view(c.message).size()), c.message)
                << c.name << " " << file;
            saving.commit();
            EXPECT_EQ(db::Table::stored(other, "balance").count({.where = "nord = 5"}), 1);  // it landed
            db::Table::stored(other, "balance").markDeleted({.where = "nord = 5"});
            db::Table::stored(other, "balance").pack();
        }
    EXPECT_TRUE(state() == before);

    // A save tried while an update runs waits for it and never lands in the folder that goes.
    std::optional<db::Container> other;
    auto setup = parent.receiving();
    std::string saved = "not tried";
    setup.progress = [&](std::string_view step) {
        if (step != "swap") return;
        try {
            other.emplace(econDb());
            db::Table::stored(*other, "balance").insert(db::FieldValues{{"nord", 6}});
            saved = "saved";
        } catch (const db::DbError& error) {
            saved = error.what();
        }
    };
    updateOrganisation(setup, subordinate("econ"), trial);
    EXPECT_NE(saved, "saved");
    EXPECT_NE(saved, "not tried");
    EXPECT_EQ(econRows(6), 0);
}

std::string firstCode(const stdfs::path& folder) {
    db::Container system(shell::systemDatabaseOf(folder), db::OpenMode::ReadOnly);
    return std::string(text::trimBlanks(db::Table::stored(system, "org").fetch().front()["codtown"].text()));
}

std::size_t entriesOf(const stdfs::path& folder) {
    std::error_code ec;
    std::size_t count = 0;
    for (auto it = stdfs::directory_iterator(folder, ec); !ec && it != stdfs::directory_iterator();
         it.increment(ec))
        ++count;
    return count;
}

// Two users receiving at once, interleaved (A unpacks, B unpacks, A updates, B takes): each organisation
// gets its own archive's files, whichever unpacked last.
TEST_F(Receive, TwoInterleavedReceivesEachGraftTheirOwnArchive) {
    const std::string libraryCode = subordinate("library").okpo, collegeCode = subordinate("college").okpo;
    ASSERT_NE(libraryCode, collegeCode);
    const auto libraryArchive = sent("library", SendMode::CurrentOnly);
    const auto collegeArchive = sent("college", SendMode::CurrentOnly);
    for (const bool libraryFirst : {true, false}) {
        SCOPED_TRACE(libraryFirst);
        const auto first = unpackForTrial(parent.receiving(), libraryFirst ? libraryArchive : collegeArchive);
        const auto second = unpackForTrial(parent.receiving(), libraryFirst ? collegeArchive : libraryArchive);
        const auto& library = libraryFirst ? first : second;
        const auto& college = libraryFirst ? second : first;
        EXPECT_NE(library.folder, college.folder);
        updateOrganisation(parent.receiving(), subordinate("library"), library);
        const std::string name = libraryFirst ? "college2" : "college3";
        takeNewOrganisation(parent.receiving(), name, college);
        EXPECT_EQ(firstCode(parent.data() / "library"), libraryCode);
        EXPECT_EQ(firstCode(parent.data() / name), collegeCode);
        EXPECT_EQ(subordinate("library").okpo, libraryCode);
        EXPECT_EQ(subordinate(name).okpo, collegeCode);
    }
}

// A key another user's update replaced (its window listed the tree before): update and delete refuse it
// with nothing held, backed up or moved, and the organisation's folder and the root's stay as they were.
TEST_F(Receive, AStaleKeyIsRefusedForUpdateAndDeleteAndNothingMoves) {
    const auto archive = sent("library", SendMode::CurrentOnly);
    const Subordinate stale = subordinate("library");
    updateOrganisation(parent.receiving(), subordinate("library"), unpackForTrial(parent.receiving(), archive));
    ASSERT_NE(subordinate("library").key, stale.key);
    const auto trial = unpackForTrial(parent.receiving(), archive);
    const std::string before = state();
    const std::size_t updated = entriesOf(parent.program() / "db_updated");
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"update", [&] { updateOrganisation(parent.receiving(), stale, trial); }},
        {"delete", [&] { deleteOrganisation(parent.receiving(), stale); }},
    };
    for (const auto& [name, action] : actions) {
        const std::string said = refusal(action);
        EXPECT_NE(said.find("нет в дереве"), std::string::npos) << name << ": " << said;
        EXPECT_TRUE(state() == before) << name;
        EXPECT_EQ(entriesOf(parent.program() / "db_updated"), updated) << name;
        EXPECT_EQ(entriesOf(parent.program() / "db_deleted"), 0u) << name;
    }
    // Where a folder is asked for a key the tree lacks, the answer is an error, never the root.
    db::Container system(parent.systemDb(), db::OpenMode::ReadOnly);
    EXPECT_THROW(shell::get_db_path(system, parent.data(), parent.keyOf(""), stale.key), shell::OrgNotInTree);
}

// An archive that brings no branch database leaves the receiver's own branch database of the organisation
// in its folder; one that brings its own replaces it.
TEST_F(Receive, AnUpdateFromAnArchiveWithoutABranchDatabaseKeepsTheReceiversOwn) {
    const auto branch = shell::branchDatabaseOf(parent.data() / "library");
    stdfs::create_directories(branch.parent_path());
    {
        db::Container own(branch, db::OpenMode::OpenOrCreate);
        ASSERT_EQ(sqlite3_exec(own.handle(), "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('own')", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    const std::string bytes = test::readBytes(branch);
    const auto archive = sent("library", SendMode::CurrentOnly);
    ASSERT_FALSE(stdfs::exists(shell::branchDatabaseOf(unpackForTrial(parent.receiving(), archive).folder)));
    updateOrganisation(parent.receiving(), subordinate("library"), unpackForTrial(parent.receiving(), archive));
    ASSERT_TRUE(stdfs::exists(branch));
    EXPECT_EQ(test::readBytes(branch), bytes);
    EXPECT_FALSE(leftovers());
}

TEST_F(Receive, AnUpdateFromAnArchiveWithoutPartOfTheSubtreeIsRefusedNamingWhatWouldGo) {
    const auto trial = unpackForTrial(parent.receiving(), sent("econ", SendMode::CurrentOnly));
    const std::string before = state();
    const std::string message =
        refusal([&] { updateOrganisation(parent.receiving(), subordinate("econ"), trial); });
    EXPECT_NE(message.find("«Кафедра фінансів і обліку», «Кафедра менеджменту»"), std::string::npos)
        << message;
    EXPECT_TRUE(state() == before);
    EXPECT_FALSE(stdfs::exists(parent.program() / "db_updated"));

    // An organisation without subordinates is updated from its own archive.
    const auto library = unpackForTrial(parent.receiving(), sent("library", SendMode::CurrentOnly));
    EXPECT_NO_THROW(updateOrganisation(parent.receiving(), subordinate("library"), library));
}

TEST_F(Receive, AFullDiskIsSaidToBeFullAndChangesNothing) {
    const auto trial = unpackForTrial(parent.receiving(), sent("econ", SendMode::WholeStructure));
    const std::string before = parent.snapshot();
    const stdfs::path small = dir / "small";
    stdfs::create_directories(small);
    struct Case {
        const char* name;
        std::function<void(const ReceiveSetup&)> action;
    };
    const Case cases[] = {
        {"update", [&](const ReceiveSetup& setup) { updateOrganisation(setup, subordinate("econ"), trial); }},
        {"delete", [&](const ReceiveSetup& setup) { deleteOrganisation(setup, subordinate("econ")); }},
    };
    for (const auto& c : cases) {
        // The backup goes to a program folder on a disk of 1 MB.
        const auto said = onSmallDisk(small, "1m", [&] {
            auto setup = parent.receiving();
            setup.programFolder = small;
            return refusal([&] { c.action(setup); });
        });
        if (!said) GTEST_SKIP() << "no file system of limited size can be mounted here";
        EXPECT_EQ(said->substr(0, said->find('\n')), "Недостаточно места на диске для резервной копии.")
            << c.name << ": " << *said;
        EXPECT_TRUE(parent.snapshot() == before) << c.name;
    }
    // The trial unpack on that disk: the shortage is said, with its size, and not as damage.
    const auto archive = sent("college", SendMode::CurrentOnly);
    const auto unpacked = onSmallDisk(small, "1m", [&] {
        auto setup = parent.receiving();
        setup.startFolder = small / "db_deleted" / "tmp";
        return refusal([&] { unpackForTrial(setup, archive); });
    });
    ASSERT_TRUE(unpacked);
    EXPECT_TRUE(unpacked->starts_with("Невозможно принять архив! Недостатньо місця на диску: архів"))
        << *unpacked;
    EXPECT_EQ(unpacked->find("поврежден"), std::string::npos) << *unpacked;
    // Short by the content and the margin kept free less what is free: at most 1 MB is, and the margin
    // is 256 MB (the figures in whole megabytes, rounded up but the free space).
    std::smatch figures;
    const std::regex said(
        ", бракує (\\d+) МБ \\(його вміст (\\d+) МБ, вільно (\\d+) МБ, з них 256 МБ лишаються");
    ASSERT_TRUE(std::regex_search(*unpacked, figures, said)) << *unpacked;
    const int shortBy = std::stoi(figures[1]), content = std::stoi(figures[2]), free = std::stoi(figures[3]);
    EXPECT_LE(free, 1);
    EXPECT_GE(shortBy, content + 256 - free - 1) << *unpacked;
    EXPECT_LE(shortBy, content + 256 - free) << *unpacked;
}

TEST_F(Receive, DeletingAnOrganisationWhoseFolderIsGoneRemovesItsRows) {
    stdfs::rename(parent.data() / "college", dir / "elsewhere");
    deleteOrganisation(parent.receiving(), subordinate("college"));
    EXPECT_EQ(parent.keyOf("college"), "");
    EXPECT_EQ(parent.keyOf("workshops"), "");
    EXPECT_FALSE(stdfs::exists(parent.program() / "db_deleted"));
}

}  // namespace
}  // namespace pelt::exchange::archive

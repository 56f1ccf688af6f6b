// An organisation that works in another organisation's folder is never removed, replaced or sent as a
// folder of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "exchange/archive/database_receive.h"
#include "exchange/archive/database_send.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/two_installations.h"
#include "schema/repair/org_list.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {
namespace {

namespace stdfs = std::filesystem;
using test_support::Installation;
using test_support::refusal;

// Every file below `folder` with its bytes.
std::map<std::string, std::string> bytesBelow(const stdfs::path& folder) {
    // Keys are paths relative to `folder` with forward slashes, so two maps compare equal when the
    // same files hold the same bytes. Directories are skipped, so an empty one that appears or
    // vanishes goes unnoticed here.
    std::map<std::string, std::string> out;
    for (const auto& entry : stdfs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out[entry.path().lexically_relative(folder).generic_string()] = test::readBytes(entry.path());
    return out;
}

// Runs each case on the same receiving installation: find the organisation, record the folder's
// bytes and the installation's snapshot, act, then compare the refusal text, the files and the
// tree with what the case expects. State carries over from one case to the next.
TEST(SharedFolder, DeleteUpdateAndSendLeaveTheOwnersFolderWholeAndSayWhy) {
    test::TempDir dir;
    Installation sender(dir / "a"), at(dir / "b");
    // "Кафедра в каталозі факультету" works in econ's folder (a blank setting); "Двійник бібліотеки"
    // names the library's folder as its own.
    const std::string shared = at.addOrg("Кафедра в каталозі факультету", at.keyOf("econ"), "");
    const std::string twin = at.addOrg("Двійник бібліотеки", at.keyOf(""), "library");
    // Looks under the root first and then under econ, because the organisation in econ's folder is
    // listed only when econ is the current one. The setup is returned too: its `currentOrg` is the
    // parent that listed the organisation, and the action has to run with it.
    const auto subordinate = [&](const std::string& key) {
        auto setup = at.receiving();
        for (const std::string& parent : {at.keyOf(""), at.keyOf("econ")}) {
            setup.currentOrg = parent;
            for (auto& sub : subordinatesOf(setup, false))
                if (sub.key == key) return std::pair{setup, sub};
        }
        // This failure does not stop the test by itself; the empty key returned with it trips the
        // ASSERT in the loop below.
        ADD_FAILURE() << key;
        return std::pair{setup, Subordinate{}};
    };
    stdfs::create_directories(dir / "econ_out");
    sendDatabase(sender.sending("econ", false), SendMode::WholeStructure, dir / "econ_out", {});
    const auto trial = unpackForTrial(at.receiving(), dir / "econ_out");

    struct Case {
        const char* what;
        std::string key;
        stdfs::path folder;  // the folder that must stay byte for byte
        bool removed;        // the organisation's rows go
        std::function<void(const ReceiveSetup&, const Subordinate&)> action;
        std::string message;  // a part of the refusal; empty when the action goes through
    };
    const auto remove = [](const ReceiveSetup& setup, const Subordinate& sub) {
        deleteOrganisation(setup, sub);
    };
    // `sub` is taken by value, so the changed code stays in this copy. The archive is econ's while
    // the targets are other organisations; giving the target the archive's code rules out a code
    // mismatch as the reason for the refusal.
    const auto update = [&](const ReceiveSetup& setup, Subordinate sub) {
        sub.okpo = trial.receivedCode;
        updateOrganisation(setup, sub, trial);
    };
    const auto send = [&](SendMode mode) {
        // `mode` is captured by value because the returned function outlives this call's
        // parameter; `at` and `dir` live as long as the test.
        return [&at, &dir, mode](const ReceiveSetup&, const Subordinate& sub) {
            auto sending = at.sending("econ", false);
            sending.currentOrg = sub.key;
            sending.currentFolder = sub.folder;
            stdfs::create_directories(dir / "out");
            sendDatabase(sending, mode, dir / "out", {});
        };
    };
    const std::string notOwn = "это не её собственный каталог";
    // Order matters: both deletes stand last, since the earlier cases need the rows they remove.
    // The update of the library, for one, is refused by naming the twin, which must still be in
    // the tree then.
    const Case cases[] = {
        {"update of the child in its parent's folder", shared, at.data() / "econ", false, update, notOwn},
        {"whole-structure send from it", shared, at.data() / "econ", false, send(SendMode::WholeStructure),
         notOwn},
        {"send of it alone", shared, at.data() / "econ", false, send(SendMode::CurrentOnly), notOwn},
        {"update of the library, whose folder the twin shares", at.keyOf("library"), at.data() / "library",
         false, update, "«Двійник бібліотеки»"},
        {"delete of the child in its parent's folder", shared, at.data() / "econ", true, remove, ""},
        {"delete of the twin", twin, at.data() / "library", true, remove, ""},
    };
    for (const auto& c : cases) {
        const auto [setup, sub] = subordinate(c.key);
        ASSERT_FALSE(sub.key.empty()) << c.what;
        EXPECT_TRUE(sharedFolderOf(setup, sub).has_value()) << c.what;
        // Both records are taken anew for each case, so an accepted delete does not disturb the
        // comparison in the next one.
        const auto files = bytesBelow(c.folder);
        const std::string before = at.snapshot();
        // The init captures give the lambda ordinary names for the structured bindings, which also
        // works where a compiler cannot capture such bindings directly.
        const std::string message = refusal([&, &setup = setup, &sub = sub] { c.action(setup, sub); });
        if (c.message.empty()) {
            EXPECT_EQ(message, "accepted") << c.what;
        } else {
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
            // Checked only after a refusal: an accepted delete changes the rows, while the
            // folder's files are compared in both outcomes.
            EXPECT_TRUE(at.snapshot() == before) << c.what;
        }
        EXPECT_EQ(bytesBelow(c.folder), files) << c.what;
        db::Container system(at.systemDb(), db::OpenMode::ReadOnly);
        const auto tree = shell::readHierarchy(system);
        EXPECT_EQ(std::ranges::none_of(tree, [&](const shell::TreeRow& row) { return row.p_child == c.key; }),
                  c.removed)
            << c.what;
    }
    // Holds after all the cases together: the refused sends wrote no first volume, and even the
    // two accepted deletes set no folder aside.
    EXPECT_FALSE(stdfs::exists(dir / "out" / "db.zip.001"));
    EXPECT_FALSE(stdfs::exists(at.program() / "db_deleted"));
    EXPECT_FALSE(stdfs::exists(at.program() / "db_updated"));
}

// A child whose folder setting names one of its parent's database folders would have those as its own.
TEST(SharedFolder, AChildNamedLikeItsParentsDatabaseFoldersIsRefusedAndTheirFilesStay) {
    test::TempDir dir;
    Installation sender(dir / "a"), at(dir / "b");
    stdfs::create_directories(dir / "college_out");
    sendDatabase(sender.sending("college", false), SendMode::CurrentOnly, dir / "college_out", {});
    const auto trial = unpackForTrial(at.receiving(), dir / "college_out");
    const std::string root = at.keyOf("");
    // Each round first tries to create an organisation under the name in three ways, then plants
    // one directly in the tree and tries to update, delete and send it. It ends by removing what
    // it planted, so the next name starts from the same tree.
    for (const std::string name : {"my", "data_sys", "data_otr"}) {
        SCOPED_TRACE(name);
        const std::string before = at.snapshot();
        EXPECT_NE(refusal([&] { takeNewOrganisation(at.receiving(), name, trial); }).find("«" + name + "»"),
                  std::string::npos);
        EXPECT_NE(refusal([&] { newFromTemplate(at.receiving(), name); }).find("«" + name + "»"),
                  std::string::npos);
        {
            // The inner block closes this writable connection before the snapshot below is
            // compared.
            db::Container system(at.systemDb());
            EXPECT_THROW(create_under_org(system, shell::systemDatabaseOf(trial.folder), root, name),
                         ArchiveRefusal);
        }
        EXPECT_EQ(at.snapshot(), before);

        // One stored so by an earlier version, with a child below it.
        const std::string planted = at.addOrg("Вкладена " + name, root, name, trial.receivedCode);
        at.addOrg("Під вкладеною " + name, planted, "below");
        Subordinate sub;
        for (auto& listed : subordinatesOf(at.receiving(), false))
            if (listed.key == planted) sub = listed;
        ASSERT_EQ(sub.key, planted);
        // The listing still shows the organisation but gives it no folder.
        EXPECT_TRUE(sub.folder.empty());
        // With a real path filled in, the actions below cannot be refused merely because the
        // folder is blank.
        sub.folder = at.data() / name;  // the folder the tree gave it
        const std::string planting = at.snapshot();
        const auto files = bytesBelow(at.data());
        const std::string refused = "\"Вкладена " + name + "\" має недопустиму назву каталогу";
        const auto send = [&] {
            auto sending = at.sending("", false);
            sending.currentOrg = planted;
            sending.currentFolder = sub.folder;
            stdfs::create_directories(dir / "out");
            sendDatabase(sending, SendMode::WholeStructure, dir / "out", {});
        };
        for (const auto& action :
             std::vector<std::function<void()>>{[&] { updateOrganisation(at.receiving(), sub, trial); },
                                                [&] { deleteOrganisation(at.receiving(), sub); }, send}) {
            const std::string message = refusal(action);
            EXPECT_NE(message.find(refused), std::string::npos) << message;
            EXPECT_EQ(at.snapshot(), planting);
            EXPECT_TRUE(bytesBelow(at.data()) == files);
        }
        EXPECT_FALSE(stdfs::exists(dir / "out" / "db.zip.001"));

        // The walks of every organisation leave both out, each named once.
        schema::repair::RefusedOrgs left;
        const auto walked =
            schema::repair::organisationList(at.data() / "data_sys", at.data(), root, left.collect());
        // The two planted organisations are not among the seven, and the count is the same for
        // each name because every round removes its own.
        EXPECT_EQ(walked.size(), 7u);
        const std::string tail =
            " \"" + name +
            "\" (U_ORG_DIR): її дані недоступні, доки назву не виправлено в картці організації.";
        std::vector<std::string> lines;
        // Starts at 1 to skip the line break that precedes the first line. In "\nab\ncd" the first
        // pass finds the break at 3 and takes "ab"; the second starts at 4, finds none, so `min`
        // turns `npos` into the size 6 and "cd" is taken; `from` becomes 7 and the loop ends.
        // Empty text gives no lines.
        for (std::size_t from = 1; from < left.lines.size();) {
            const std::size_t end = std::min(left.lines.find('\n', from), left.lines.size());
            lines.push_back(left.lines.substr(from, end - from));
            from = end + 1;
        }
        // Sorting frees the comparison from the order of the walk; the expected pair is written in
        // byte order.
        std::ranges::sort(lines);
        EXPECT_EQ(lines, (std::vector<std::string>{"Організація " + refused + tail,
                                                   "Організація \"Під вкладеною " + name +
                                                       "\" лежить у каталозі організації \"Вкладена " + name +
                                                       "\", що має недопустиму назву" + tail}));
        // Takes out the planted organisation together with the child below it.
        db::Container system(at.systemDb());
        removeSubtree(system, planted);
    }
    EXPECT_FALSE(stdfs::exists(at.program() / "db_deleted"));
    EXPECT_FALSE(stdfs::exists(at.program() / "db_updated"));
}

}  // namespace
}  // namespace pelt::exchange::archive

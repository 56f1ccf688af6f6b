// An organisation that works in another organisation's folder is never removed, replaced or sent as a
// folder of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "exchange/archive/database_receive.h"
#include "exchange/archive/database_send.h"
#include "exchange/archive/graft.h"
#include "exchange/archive/two_installations.h"
#include "shell/core/org_tree.h"

namespace pelt::exchange::archive {
namespace {

namespace stdfs = std::filesystem;
using test_support::Installation;
using test_support::refusal;

// Every file below `folder` with its bytes.
std::map<std::string, std::string> bytesBelow(const stdfs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : stdfs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out[entry.path().lexically_relative(folder).generic_string()] = test::readBytes(entry.path());
    return out;
}

TEST(SharedFolder, DeleteUpdateAndSendLeaveTheOwnersFolderWholeAndSayWhy) {
    test::TempDir dir;
    Installation sender(dir / "a"), at(dir / "b");
    // "Кафедра в каталозі факультету" works in econ's folder (a blank setting); "Двійник бібліотеки"
    // names the library's folder as its own.
    const std::string shared = at.addOrg("Кафедра в каталозі факультету", at.keyOf("econ"), "");
    const std::string twin = at.addOrg("Двійник бібліотеки", at.keyOf(""), "library");
    const auto subordinate = [&](const std::string& key) {
        auto setup = at.receiving();
        for (const std::string& parent : {at.keyOf(""), at.keyOf("econ")}) {
            setup.currentOrg = parent;
            for (auto& sub : subordinatesOf(setup, false))
                if (sub.key == key) return std::pair{setup, sub};
        }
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
    const auto update = [&](const ReceiveSetup& setup, Subordinate sub) {
        sub.okpo = trial.receivedCode;
        updateOrganisation(setup, sub, trial);
    };
    const auto send = [&](SendMode mode) {
        return [&at, &dir, mode](const ReceiveSetup&, const Subordinate& sub) {
            auto sending = at.sending("econ", false);
            sending.currentOrg = sub.key;
            sending.currentFolder = sub.folder;
            stdfs::create_directories(dir / "out");
            sendDatabase(sending, mode, dir / "out", {});
        };
    };
    const std::string notOwn = "это не её собственный каталог";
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
        const auto files = bytesBelow(c.folder);
        const std::string before = at.snapshot();
        const std::string message = refusal([&, &setup = setup, &sub = sub] { c.action(setup, sub); });
        if (c.message.empty()) {
            EXPECT_EQ(message, "accepted") << c.what;
        } else {
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
            EXPECT_TRUE(at.snapshot() == before) << c.what;
        }
        EXPECT_EQ(bytesBelow(c.folder), files) << c.what;
        db::Container system(at.systemDb(), db::OpenMode::ReadOnly);
        const auto tree = shell::readHierarchy(system);
        EXPECT_EQ(std::ranges::none_of(tree, [&](const shell::TreeRow& row) { return row.p_child == c.key; }),
                  c.removed)
            << c.what;
    }
    EXPECT_FALSE(stdfs::exists(dir / "out" / "db.zip.001"));
    EXPECT_FALSE(stdfs::exists(at.program() / "db_deleted"));
    EXPECT_FALSE(stdfs::exists(at.program() / "db_updated"));
}

}  // namespace
}  // namespace pelt::exchange::archive

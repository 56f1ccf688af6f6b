#pragma once
// Sending an organisation's database up: the organisation-code test over the whole tree, the consistency
// check of the organisations sent with their protocols, and the checked archive of the whole structure or
// of a cut-down copy of the current organisation alone.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange/archive/check_protocol.h"
#include "platform/db/container.h"

namespace pelt::exchange::archive {

struct OrgCode {
    std::string key, name, okpo;
};

// The org rows whose codtown is empty or, trimmed, shorter than 8 characters.
std::vector<OrgCode> invalidOrgCodes(db::Container& system);

enum class SendMode { WholeStructure, CurrentOnly };

struct SendSetup {
    std::filesystem::path currentFolder;  // DB_R_PATH
    std::filesystem::path mainFolder;     // MAIN_DB_PATH, with the installation's data_sys
    std::filesystem::path programFolder;  // PROJ_PATH: tmp_data
    std::filesystem::path startFolder;    // ERRORS
    std::string currentOrg;
    bool withBranch = false;
    text::Date today;
    // Set when the checks are on (protError): the working date and budget of the organisation.
    std::optional<CheckSetup> checks;
    bool rulesFromMain = false;  // IS_ERR: the rules of the root's report database
};

struct CheckedOrg {
    std::string code, name;
    std::filesystem::path protocol;  // the local one
    bool errors = false;
};

struct SendHooks {
    // The sent organisation's check found errors: true to send all the same.
    std::function<bool(const CheckedOrg&)> sendDespiteErrors;
    // A subordinate's check found errors (whole structure): told, the send goes on.
    std::function<void(const CheckedOrg&)> subordinateErrors;
};

struct SendOutcome {
    std::filesystem::path archive;  // first volume
    std::vector<CheckedOrg> checked;
    bool stopped = false;  // the user stopped it after errors: no archive written
};

// The send into `archiveFolder` (which must exist). ArchiveRefusal saying why, the earlier archive kept.
SendOutcome sendDatabase(const SendSetup& setup, SendMode mode, const std::filesystem::path& archiveFolder,
                         const SendHooks& hooks);

// The copy that is sent, in `target` (an empty folder of this send's own inside `programFolder`/tmp_data):
// the current organisation's folder (its databases alone for CurrentOnly) with the installation's system
// tables cut down to it (and the organisations below it), the organisation as the root of the tree.
std::filesystem::path do_for_one(const SendSetup& setup, SendMode mode, const std::filesystem::path& target);

}  // namespace pelt::exchange::archive

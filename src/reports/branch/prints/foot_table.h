#pragma once
// The signature table Foot.dbf of a branch print: one row per signature switch of the organisation's
// org row that is on for the report, and the choice of the template without signatures when it has none.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/record.h"

namespace pelt::reports::branch {

struct Signature {
    std::string dolgn;  // position
    std::string fio;    // name
};

// The head's and the chief accountant's positions and names, as the organisation's settings hold them.
struct SignatureSettings {
    std::string bossName;
    std::string boss;
    std::string buhName;
    std::string buh;
};

// The signatures switched on by s<report>1 to s<report>4 of `org`, in that order: the head, the chief
// accountant, then dolgn1/fio1 and dolgn2/fio2.
std::vector<Signature> reportSignatures(const db::Record& org, int report, const SignatureSettings& settings);

// Foot.dbf in `folder` with the signatures, an older one deleted first; DbfError when it cannot be written.
void writeFoot(const std::filesystem::path& folder, const std::vector<Signature>& signatures);

// "<base>_no" when there is no signature, else `base`.
std::string signedTemplate(std::string_view base, std::size_t signatures);

// Deletes `file` when it is there; false when it stays.
bool removeOld(const std::filesystem::path& file);

}  // namespace pelt::reports::branch

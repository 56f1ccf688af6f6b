#pragma once
// The organisation card: the org row's fields, the extra signatories and their report grid, and a
// copy of the organisation's settings; "Применить" checks what was edited and writes it back.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/org/org_card_fields.h"

namespace pelt::db {
class Container;
}

namespace pelt::shell {

inline constexpr std::string_view kOrgBookTitle = "Справочник организаций";

// One row of the card's settings copy.
struct SettingCopy {
    std::string c_desc;
    std::string c_val;  // edited in the grid
    std::string pkey;
    std::string c_name;
    std::string c_type;
    std::string stored;  // c_val as it was read
};

// True when the current organisation's VALUTA names roubles ("руб").
bool rubleAccounts();
// Longest input of a data field under the current organisation's VALUTA.
int inputLength(const CardField& field);
// The coal-branch edition (gOtr and gOsn both on) shows and writes the signatures.
bool branchEdition();

class OrgCard {
public:
    // Reads organisation `key`; marked rows count as present.
    static OrgCard load(db::Container& system, std::string_view key);

    const std::string& pkey_org() const { return key_; }
    bool found() const { return found_; }
    std::string caption() const;

    // A field of kCardFields or of kExtraSignatories, as text.
    const std::string& value(std::string_view field) const;
    // The most characters the box of `field` takes: `limit`, or the org field's width when that is less.
    int boxLength(std::string_view field, int limit) const;
    void setValue(std::string_view field, std::string value);
    // Report i (1..6) prints signatory j (1..4): the field s<i><j>.
    bool signs(int report, int signatory) const;
    void setSigns(int report, int signatory, bool on);

    // Sorted by description.
    std::vector<SettingCopy>& settings() { return settings_; }
    const std::vector<SettingCopy>& settings() const { return settings_; }
    // Per settings row: the description and the value, each trimmed and upper-cased, joined by " | ".
    std::vector<std::string> settingSearchTexts() const;

    // Checks the edited values; then writes the org row (the signatures only in the branch edition)
    // and the edited settings rows in one transaction. A refused value or a row that has gone: its
    // message, nothing written, false. Without an org row nothing is written and the result is true.
    bool apply(db::Container& system);

private:
    bool checkEdits(db::Container& system) const;
    // The organisation of the same parent whose folder setting is `folder` already.
    std::optional<std::string> siblingUsing(db::Container& system, std::string_view folder) const;

    std::string key_;
    bool found_ = false;
    bool folderUsed_ = false;  // the organisation has a parent, so get_db_path reads its U_ORG_DIR
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> stored_;
    std::map<std::string, int, std::less<>> widths_;  // of the org fields; 0 where a field has none
    std::array<bool, kSignedReports.size() * kSignatories.size()> signs_{};
    std::vector<SettingCopy> settings_;
};

}  // namespace pelt::shell

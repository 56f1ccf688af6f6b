#pragma once
// The pickers a report window opens to choose the KEKV row book entry, or the programme, of a row it
// is about to insert. A picker inserts nothing: it hands the chosen keys back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/params/list_entry.h"

namespace pelt::db {
class Table;
}

namespace pelt::framework::params {

enum class PickerKind { I, I1, I2, I3, KpkInsert };

struct PickerDecl {
    std::string_view name = {};  // the window's form name
    std::string_view caption = {};
    std::string_view codeLabel = {};  // empty: the picker has no code list
    std::string_view kpkLabel = {};   // empty: the picker has no KPK list
    std::string_view confirmCaption = {};
    // A picker with a code list confirms only with a code chosen; the others confirm whatever is chosen.
    bool hasCodeList;
};

const PickerDecl& pickerDecl(PickerKind kind);
std::optional<PickerKind> pickerByName(std::string_view name);

struct PickerLists {
    ListEntries codes = {};  // values: the row book's pkey
    ListEntries kpks = {};   // values: the code as text
};

// The lists of a picker from the books as they are now, rows marked deleted left out. `rowColumn` is
// the opening window's row-number column of `zachto` (needed by I and I2); `codeSet` the spending
// unit whose programmes the KPK lists offer.
PickerLists pickerLists(PickerKind kind, const db::Table& zachto, const db::Table& kpk,
                        std::string_view rowColumn, std::int64_t codeSet);

struct PickerResult {
    bool confirmed = false;
    std::string zachtoKey = {};
    // The KPK the list shows when the picker closes, confirmed or not; the passed-in one otherwise.
    std::string kpk = {};
};

// One opening of a picker, from its lists and the opening window's KPK to the closing click.
class PickerSession {
public:
    PickerSession(PickerKind kind, PickerLists lists, std::string initialKpk);

    const PickerDecl& decl() const { return *decl_; }
    const PickerLists& lists() const { return lists_; }
    // Position of the current choice in its list, -1 for none.
    int codeIndex() const { return indexOfValue(lists_.codes, result_.zachtoKey); }
    int kpkIndex() const { return indexOfValue(lists_.kpks, result_.kpk); }

    void chooseCode(int index);
    void chooseKpk(int index);
    // True when the picker closes confirmed; false when it stays open for a code to be chosen.
    bool confirm();
    const PickerResult& result() const { return result_; }

private:
    const PickerDecl* decl_;
    PickerLists lists_;
    PickerResult result_;
};

}  // namespace pelt::framework::params

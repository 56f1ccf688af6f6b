/*
 * Keeps the selection as an index that is either empty or inside the rows, so selectedKey can
 * index without a check.
 */
#include "shell/org/org_list.h"

namespace pelt::shell {

void OrgList::replaceRows(std::vector<OrgListRow> rows) {
    // Read before the swap, because the old index means nothing in the new rows.
    const auto key = selectedKey();
    rows_ = std::move(rows);
    tableRow_ = 0;
    selected_.reset();
    if (key) selectKey(*key);
}

void OrgList::select(std::optional<std::size_t> row) {
    selected_ = row && *row < rows_.size() ? row : std::nullopt;
}

void OrgList::selectKey(std::string_view key) { selected_ = rowOfKey(rows_, key); }

std::optional<std::string> OrgList::selectedKey() const {
    if (!selected_) return std::nullopt;
    return rows_[*selected_].key;
}

}  // namespace pelt::shell

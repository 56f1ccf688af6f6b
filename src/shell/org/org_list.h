#pragma once
// An organisation list as a window holds it: its rows, the list's selection and the current row of
// the table behind it, which moves only when a search finds a row or starts again from the top.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/org/org_list_rows.h"

namespace pelt::shell {

class OrgList {
public:
    OrgList() = default;
    explicit OrgList(std::vector<OrgListRow> rows) : rows_(std::move(rows)) {}

    const std::vector<OrgListRow>& rows() const { return rows_; }
    // New rows after a re-read: the selection stays on the same key when it is still listed.
    void replaceRows(std::vector<OrgListRow> rows);

    std::optional<std::size_t> selected() const { return selected_; }
    // The list's selection; nullopt or a row past the end clears it.
    void select(std::optional<std::size_t> row);
    // Selects the row of `key`; clears the selection when the key is not listed.
    void selectKey(std::string_view key);
    // The key of the selected row.
    std::optional<std::string> selectedKey() const;

    std::size_t tableRow() const { return tableRow_; }
    void setTableRow(std::size_t row) { tableRow_ = row; }

    // Set by the first search in the window: from then on F4 stops searches there.
    bool stopKeyBound() const { return stopKeyBound_; }
    void bindStopKey() { stopKeyBound_ = true; }

private:
    std::vector<OrgListRow> rows_;
    std::optional<std::size_t> selected_;
    std::size_t tableRow_ = 0;
    bool stopKeyBound_ = false;
};

}  // namespace pelt::shell

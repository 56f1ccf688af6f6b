#pragma once
// The rows a print moves onto the page that holds the signatures.
#include <vector>

namespace pelt::print {

// Sets gr to 1 on the last `count` rows (the rows the user moves onto the signatures page).
template <typename Row>
void markSignatureRows(std::vector<Row>& rows, int count) {
    for (auto at = rows.rbegin(); at != rows.rend() && count > 0; ++at, --count) at->gr = 1;
}

}  // namespace pelt::print

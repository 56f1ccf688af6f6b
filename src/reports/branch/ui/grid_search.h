#pragma once
// The search of a branch window's grid: the typed text, upper-cased, looked for in each row's text from
// the first row, or from the row after the last hit when the same text is searched further.
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace pelt::reports::branch::ui {

class GridSearch {
public:
    // What the prompt proposes.
    QString proposal(bool further) const { return further ? QString::fromStdString(last_) : QString(); }

    std::optional<int> next(const std::string& typed, bool further, int rows,
                            const std::function<QString(int)>& rowText) {
        const QString wanted = QString::fromStdString(typed).toUpper();
        const int start = further && typed == last_ ? hit_ + 1 : 0;
        last_ = typed;
        for (int r = std::max(start, 0); r < rows; ++r)
            if (rowText(r).toUpper().contains(wanted)) return hit_ = r;
        return std::nullopt;
    }

private:
    std::string last_;
    int hit_ = -1;
};

}  // namespace pelt::reports::branch::ui

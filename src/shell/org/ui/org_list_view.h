#pragma once
// An organisation list shown in a list view over its own model, with the search keys of its window:
// Ctrl+F or F2 a new search, F3 the search continued, F4 the stop once a search has run there.
#include <QObject>

#include "shell/org/org_list.h"
#include "shell/org/org_search.h"

class QLabel;
class QListView;
class QWidget;

namespace pelt::shell {

class OrgListModel;

class OrgListView : public QObject, private SearchScreen {
    Q_OBJECT
public:
    // Adds the invisible buttons cmdFind and cmdNext and a hidden wait label to `window`, which must
    // hold `widget`.
    OrgListView(QWidget* window, QListView* widget);

    const OrgList& list() const;
    // Shows the rows of `list` and its selection.
    void setList(OrgList list);
    // New rows; the selection stays on its organisation.
    void setRows(std::vector<OrgListRow> rows);
    void selectKey(std::string_view key);

    // True while a search runs: its window must not close then.
    bool searching() const { return searching_; }

    void searchNew();
    void searchNext();
    void stop();

private:
    void showSelection();
    void freeze(bool frozen) override;
    void wait(std::string_view text) override;
    void poll() override;

    QWidget* window_;
    QListView* widget_;
    OrgListModel* model_;
    QLabel* waitLabel_;
    bool searching_ = false;
};

}  // namespace pelt::shell

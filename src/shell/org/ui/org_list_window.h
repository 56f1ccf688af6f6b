#pragma once
// The reference book of organisations "pre_org_spr": the tree of the installation, from which
// "Показать" opens the card of the chosen organisation.
#include <functional>
#include <string>

#include "framework/base/ui/vq_form.h"

namespace pelt::shell {

class OrgListView;

inline constexpr const char* kOrgListWindowName = "pre_org_spr";

// Puts a new window on the main screen (into the MDI area); it takes ownership.
using ShowWindow = std::function<void(QWidget* window)>;

class OrgListWindow : public framework::vqform {
    Q_OBJECT
public:
    // `showWindow` places the cards it opens; without one they open as windows of their own.
    // `toolbars` (may be null) is handed to the cards for their settings search.
    OrgListWindow(ShowWindow showWindow, menu::ToolbarController* toolbars, QWidget* parent = nullptr);

    // Reads the rows again; the selection stays on its organisation.
    void reload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCard();

    ShowWindow showWindow_;
    menu::ToolbarController* toolbars_;
    OrgListView* view_;
};

// The window for the form registry; the list opens with CURRENT_ORG selected.
QWidget* createOrgListWindow(QWidget* parent, ShowWindow showWindow, menu::ToolbarController* toolbars);

}  // namespace pelt::shell

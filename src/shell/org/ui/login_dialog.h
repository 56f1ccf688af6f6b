#pragma once
// The login window "Вибір організації": choice of the organisation to work with, at start-up (mode 0)
// and when the current organisation is changed (mode 1).
#include <QDialog>
#include <functional>
#include <memory>

#include "shell/org/org_choice.h"

namespace pelt::db {
class Container;
}

namespace pelt::shell {

class OrgListView;

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the system database of DB_SYS_PATH; throws when it cannot. `closeOthers` closes every
    // other window of the main screen (mode 1 only).
    LoginDialog(LoginMode mode, std::function<void()> closeOthers, QWidget* parent = nullptr);
    ~LoginDialog() override;

    void reject() override;

private:
    void ok();

    LoginMode mode_;
    std::function<void()> closeOthers_;
    std::unique_ptr<db::Container> system_;
    OrgListView* view_;
};

// Runs the login window modally; true when an organisation was chosen. The caller then loads its
// settings (set_org_conf). A system database that cannot be opened is reported and gives false.
bool runLogin(int mode, QWidget* parent, std::function<void()> closeOthers);

}  // namespace pelt::shell

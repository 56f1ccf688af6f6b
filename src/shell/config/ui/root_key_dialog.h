#pragma once
// The key dialog root_key: one masked text box, "OK" and "Отмена". It checks nothing itself.
#include <QDialog>
#include <string>

#include "shell/config/access_codes.h"

class QLineEdit;

namespace pelt::shell::config::ui {

class RootKeyDialog : public QDialog {
    Q_OBJECT

public:
    explicit RootKeyDialog(QWidget* parent = nullptr);
    std::string typedKey() const;

private:
    QLineEdit* key_;
};

struct RootKeyResult {
    bool confirmed = false;  // closed with "OK"
    std::string text;        // as typed
};

// Opens the dialog modally with an empty key.
RootKeyResult root_key(QWidget* parent);

// root_key, then the store's check: true only when "OK" closed it and the typed key is the code.
// Nothing is shown otherwise.
bool askAccessCode(const AccessCodeStore& store, AccessCode which, QWidget* parent);
// The same with the installation's store.
bool askAccessCode(AccessCode which, QWidget* parent);

}  // namespace pelt::shell::config::ui

#pragma once
// The settings window of an import: one box per entry of its vuz.ini section, read when the window set
// opens; "Ok" runs the import, which hides the window when it is done; Esc and the close box only hide it.
#include <functional>
#include <string>
#include <vector>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/params/ini_section.h"

namespace pelt::framework::record_set {

class SettingsWindow : public vqform {
    Q_OBJECT
public:
    SettingsWindow(const params::IniSectionDecl& decl, std::vector<std::string> values,
                   QWidget* parent = nullptr);

    std::vector<std::string> values() const;
    vqtextbox* box(const std::string& key) const;
    void setEnding() { ending_ = true; }

    vqcommandbutton* cmdClose = nullptr;  // "Ok"

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const params::IniSectionDecl& decl_;
    std::vector<vqtextbox*> boxes_;
    bool ending_ = false;
};

}  // namespace pelt::framework::record_set

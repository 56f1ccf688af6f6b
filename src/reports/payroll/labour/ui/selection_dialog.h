#pragma once
// The dialog of a labour selection: text boxes bound to keys of section TRUD (read when it opens, written
// when it is released, whether or not a selection ran) and the button "Выбрать" that runs the selection
// over the boxes' texts. It stays open for another run.
#include <functional>
#include <string>
#include <vector>

#include <filesystem>

#include "framework/base/ui/vq_form.h"

class QLineEdit;

namespace pelt::reports::payroll::labour::ui {

struct SelectionBox {
    const char* name;  // Vqtextbox1 and so on
    const char* key;   // of section TRUD
    const char* caption;
    const char* mask;      // input mask; empty for none
    std::string fallback;  // the value of a missing key
};

class SelectionDialog : public framework::vqform {
public:
    using Run = std::function<void(const std::vector<std::string>& values)>;
    SelectionDialog(const char* name, std::vector<SelectionBox> boxes, std::filesystem::path vuzIni, Run run,
                    QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<SelectionBox> decl_;
    std::vector<QLineEdit*> boxes_;
    std::filesystem::path vuzIni_;
};

}  // namespace pelt::reports::payroll::labour::ui

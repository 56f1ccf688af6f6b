#pragma once
// The code-list dialog of an annual import: one box per list, loaded from its vuz.ini section; "Ok"
// stores every box (a file it cannot write is reported), Esc and the close box store nothing.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "reports/annual/operation_lists.h"

class QLineEdit;

namespace pelt::reports::annual::ui {

class OperationListsDialog : public QDialog {
    Q_OBJECT
public:
    OperationListsDialog(const OperationListsDecl& decl, std::filesystem::path vuzIni,
                         QWidget* parent = nullptr);

    const std::vector<QLineEdit*>& boxes() const { return boxes_; }
    // "Ok": stores the boxes and closes.
    void store();

private:
    const OperationListsDecl& decl_;
    std::filesystem::path vuzIni_;
    std::vector<QLineEdit*> boxes_;
};

// Runs the dialog modal.
void runOperationLists(const OperationListsDecl& decl, const std::filesystem::path& vuzIni, QWidget* parent);

}  // namespace pelt::reports::annual::ui

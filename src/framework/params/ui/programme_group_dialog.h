#pragma once
// energo_kpk: the modal choice of a programme group to print, "-1" for all programmes.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;

namespace pelt::framework::params {

class ProgrammeGroupDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProgrammeGroupDialog(const std::vector<std::string>& groups, QWidget* parent = nullptr);

    // The code saved, "-1" for all programmes; empty when closed without saving.
    const std::string& chosen() const { return chosen_; }

private:
    QComboBox* groups_;
    std::string chosen_;
};

// Shows the groups of the current organisation's KPK book and waits; empty text means no choice.
std::string runProgrammeGroupPicker(QWidget* parent);

}  // namespace pelt::framework::params

#pragma once
// "Фінансовий звіт": a new financial-statement document from the template of the period kind ("Новый
// отчет") or from an earlier document the user picks ("За пред.период"), opened with the desktop's
// program. The window stays open after OK.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>

#include "framework/base/ui/vq_form.h"

namespace pelt::reports::balance::ui {

struct StatementSetup {
    int mk = 0;  // 3: annual
    std::filesystem::path vuzIni, startFolder, programFolder, tempFolder;
    // The document the user picks; empty when none was chosen.
    std::function<std::filesystem::path()> pickFile;
    // Opens the new document; false when it could not be opened (the opener says why).
    std::function<bool(const std::filesystem::path&)> open;
};

class StatementWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit StatementWindow(StatementSetup setup, QWidget* parent = nullptr);

    QRadioButton& newReport() { return *newReport_; }
    QRadioButton& earlierReport() { return *earlierReport_; }
    QPushButton& okButton() { return *ok_; }
    const QLineEdit& dateBox() const { return *date_; }
    void accept();

private:
    StatementSetup setup_;
    QLineEdit* date_ = nullptr;
    QRadioButton* newReport_ = nullptr;
    QRadioButton* earlierReport_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace pelt::reports::balance::ui

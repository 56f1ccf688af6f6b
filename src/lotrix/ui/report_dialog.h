#pragma once
// "Вывод отчета": choose a template, run it, make a test run of it, or open it for editing (creating a
// new one from its skeleton).
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace lotrix::ui {

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // The caller's path (the saved one when empty) and flags (the check box is on for 1 or 2).
    ReportDialog(const QString& templatePath, int flags, QWidget* parent = nullptr);

    QString templatePath() const;
    bool workInTemplateFolder() const;

public slots:
    void runTemplate();
    void testTemplate();
    void editTemplate();
    void chooseTemplate();
    void showHelp();
    void showAbout();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* path_;
    QCheckBox* inTemplateFolder_;
    bool choiceOffered_ = false;
};

// Shows the dialog modally over the active window. False, with a message, when the process runs no Qt
// application.
bool showReportDialog(std::string_view templatePath, int flags);

}  // namespace lotrix::ui

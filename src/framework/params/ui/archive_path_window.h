#pragma once
// x_disk: the frame of the windows that send a database to an archive folder or receive it from one.
// A window built on it gives the captions, the starting folder and the action.
#include <QWidget>
#include <optional>
#include <string>

#include "framework/params/archive_path.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelt::framework::params {

class ArchivePathWindow : public QWidget {
    Q_OBJECT
public:
    explicit ArchivePathWindow(const ArchivePathCaptions& captions, QWidget* parent = nullptr);

    // The archive folder as shown, typed by hand or chosen; never checked here.
    std::string folderText() const;
    void setFolderText(const std::string& text);
    // "...": the chosen folder replaces the text, Cancel keeps it.
    void chooseFolderClicked();

protected:
    // The action of the action button.
    virtual void runAction() = 0;
    // The folder chooser; nullopt for Cancel. The receiving window asks with its own prompt.
    virtual std::optional<std::string> chooseFolder(const FolderPrompt& prompt);

private:
    QLineEdit* txtPath_;
};

}  // namespace pelt::framework::params

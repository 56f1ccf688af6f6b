#pragma once
// to_disk "Передача даних на дискету" and from_disk "Одержання даних": the database send and receive on
// the archive-path frame.
#include <functional>

#include "exchange/archive/database_receive.h"
#include "framework/params/ui/archive_path_window.h"
#include "framework/print/print_job.h"

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace pelt::shell {
class OrgListView;
}

namespace pelt::exchange::archive::ui {

struct ArchiveHooks {
    // Closes every other window but the caller's.
    std::function<void(QWidget* caller)> closeOtherWindows;
    // Renders and previews a print.
    std::function<void(const print::PrintJob&)> preview;
    // The unattended structure repair of a received folder, which ends the program.
    std::function<void(const std::filesystem::path&)> repair;
};

class ToDiskWindow : public framework::params::ArchivePathWindow {
    Q_OBJECT
public:
    ToDiskWindow(SendSetup setup, ArchiveHooks hooks, QWidget* parent = nullptr);

protected:
    void runAction() override;

private:
    SendSetup setup_;
    ArchiveHooks hooks_;
};

class FromDiskWindow : public framework::params::ArchivePathWindow {
    Q_OBJECT
public:
    FromDiskWindow(ReceiveSetup setup, bool ordered, ArchiveHooks hooks, QWidget* parent = nullptr);

    QListView* list() const { return list_; }
    QCheckBox* newBox() const { return chk_; }
    QLineEdit* newName() const { return txtNew_; }
    QPushButton* deleteButton() const { return del_; }
    void deleteChosen();
    void createFromTemplate();

protected:
    void runAction() override;
    std::optional<std::string> chooseFolder(const framework::params::FolderPrompt& prompt) override;

private:
    void fill();
    const Subordinate* chosen() const;
    bool confirmSameCode(const Trial& trial, bool update);
    void afterGraft(const std::filesystem::path& folder);

    ReceiveSetup setup_;
    bool ordered_;
    ArchiveHooks hooks_;
    std::vector<Subordinate> subordinates_;
    std::vector<std::string> notices_;  // of the running receive, told once it is done
    QListView* list_;
    shell::OrgListView* search_;  // F2, F3 and F4 over the list
    QCheckBox* chk_;
    QLineEdit* txtNew_;
    QPushButton* del_;
};

// The windows over appState(); null (after telling why) when the installation cannot be read.
QWidget* openToDisk(ArchiveHooks hooks, QWidget* parent = nullptr);
QWidget* openFromDisk(ArchiveHooks hooks, QWidget* parent = nullptr);

}  // namespace pelt::exchange::archive::ui

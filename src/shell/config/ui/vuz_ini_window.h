#pragma once
// The configuration window vuz_ini: the table paths, the part switches and the behaviour switches of
// vuz.ini. Saving writes every value and ends the program.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "shell/config/vuz_ini_form.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace pelt::shell::config::ui {

class VuzIniWindow : public QWidget {
    Q_OBJECT

public:
    // endProgram runs once the values are saved; by default it ends the event loop, so the program ends
    // without the exit question.
    VuzIniWindow(std::filesystem::path vuzIni, VuzIniForm form, std::function<void()> endProgram = {},
                 QWidget* parent = nullptr);

private:
    struct PathControls {
        QComboBox* list;
        QLineEdit* path;
    };

    QWidget* buildPathList(std::size_t list);
    QWidget* buildChoices();
    void showPath(std::size_t list);
    void choosePath(std::size_t list);
    void save();

    std::filesystem::path vuzIni_;
    VuzIniForm form_;
    std::function<void()> endProgram_;
    std::vector<PathControls> pathControls_;
    std::vector<QButtonGroup*> choiceGroups_;
};

// Loads vuz.ini of the start folder and creates the window, not yet shown; nullptr after the message
// about a missing vuz.ini.
VuzIniWindow* createVuzIniWindow(QWidget* parent = nullptr, std::function<void()> endProgram = {});

}  // namespace pelt::shell::config::ui

#pragma once
// What every report window is made of, declared by each family: the labels above the grid, the grid (or
// the pages of grids) on its model, the command buttons with their keys and the closing. A command, from
// a button, its key or the shared toolbars, runs only once the cell being edited is stored (never over a
// refused value, whose message comes after the commit through refuseLater); the closing steps run once,
// after that, and the toolbars are left.
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "framework/base/ui/vq_form.h"
#include "platform/text/date.h"

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace pelt::framework::report::ui {

// One command button of a report window.
struct CommandDecl {
    const char* caption = "";  // empty: the icon alone
    const char* tip = "";
    std::function<void()> run = {};  // none: shown disabled
    QKeySequence key = {};           // the same command from the keyboard, while the window has the focus
    QIcon icon = {};
    bool visible = true;
    bool enabled = true;
    // Where the button goes: the row under the grid (its right corner for `Right`), or the header's row.
    enum class Place { Left, Right, Top } place = Place::Left;
};

// The commands the report windows share, with their captions, tips and keys.
enum class SharedCommand { Print, AddList, Delete, DeleteAll, Excel, SummarySheet, Totals };
CommandDecl sharedCommand(SharedCommand command, std::function<void()> run,
                          CommandDecl::Place place = CommandDecl::Place::Left);
// The command shown by `icon` alone, without its caption (its tip stays).
CommandDecl pictured(CommandDecl command, QIcon icon);

// While one lives, a closing report window runs its closing steps but not what follows them: windows
// closed together (before the organisation changes, a database is packed or restored) open no check
// of the data they leave.
class ClosingFollowUpsHeld {
public:
    ClosingFollowUpsHeld() { ++held_; }
    ~ClosingFollowUpsHeld() { --held_; }
    ClosingFollowUpsHeld(const ClosingFollowUpsHeld&) = delete;
    ClosingFollowUpsHeld& operator=(const ClosingFollowUpsHeld&) = delete;
    static bool held() { return held_ > 0; }

private:
    static inline int held_ = 0;
};

class ReportWindowShell : public vqform {
    Q_OBJECT

public:
    explicit ReportWindowShell(QWidget* parent = nullptr, Creation creation = Creation::Base);

    // The toolbars the window sets on activation, after its commands and on closing.
    void setToolbars(shell::menu::ToolbarController* toolbars);

protected:
    // The switches of the shared toolbars (the window's own while none are given).
    shell::menu::ToolbarSwitches& switches();
    // The window's switches set again on the toolbars, when it is the active window.
    void toolbarsChanged();

    // A caption and its value in the next line of the labels above the grid; the value label is given.
    QLabel* addInfo(const QString& caption, const QString& value = {});
    // "Дата:" and the report's date.
    QLabel* addDateInfo(text::Date date);
    // Hides the labels above the grid (a form that shows its own).
    void hideBaseInfo();
    QPushButton* addCommand(const CommandDecl& command);
    // Puts `widget` in the row of the command button `beside`, just before it or after it.
    void placeBeside(QWidget* beside, QWidget* widget, bool after);
    // The grid, or the pages of grids, between the labels and the buttons; each next body goes under
    // the one before, a body of stretch 0 keeping its own height.
    void setBody(QWidget* body, int stretch = 1);
    // A line under the body, above the buttons.
    void addNote(QWidget* note);

    // The report's closing steps, run once when the window closes with its edits stored; then, once the
    // toolbars are left, what follows them (the check the closing asks for), unless ClosingFollowUpsHeld.
    virtual void closing() {}
    virtual void closed() {}
    void closeEvent(QCloseEvent* event) override;

private:
    shell::menu::ToolbarController* bars_ = nullptr;
    shell::menu::ToolbarSwitches ownSwitches_;
    bool closed_ = false;
    QVBoxLayout* column_;
    QWidget* infoBox_;
    QGridLayout* info_;
    QHBoxLayout* top_;
    QHBoxLayout* left_;
    QHBoxLayout* right_;
    int bodyAt_;
};

}  // namespace pelt::framework::report::ui

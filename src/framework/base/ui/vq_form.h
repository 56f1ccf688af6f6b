#pragma once
// The base window of every window: styled with the form section, placed below and to the right of
// the active window, closed by Esc from any control (an open "»" panel of a toolbar is closed first),
// telling the shared toolbars when it becomes active or stops being so, and searching and filtering
// one of its tables.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "framework/base/form_search.h"
#include "framework/base/geometry.h"
#include "shell/menu/toolbar_target.h"

class QAbstractButton;
class QMdiArea;
class QMdiSubWindow;
class QShortcut;

namespace pelt::shell::menu {
class ToolbarController;
}

namespace pelt::framework {

class vqform : public QWidget, public shell::menu::ToolbarTarget {
    Q_OBJECT
public:
    // Bare: the first form of a form set, without styling, placement and size record; it keeps Esc,
    // the activation hooks and the search methods.
    enum class Creation { Base, Bare };

    explicit vqform(QWidget* parent = nullptr, Creation creation = Creation::Base);
    ~vqform() override;

    // The toolbars told on activation and deactivation; null for none.
    void setToolbars(shell::menu::ToolbarController* toolbars) { toolbars_ = toolbars; }
    // A window set to centre itself is never cascaded.
    void setAutoCenter(bool centred) { autoCenter_ = centred; }
    bool autoCenter() const { return autoCenter_; }
    // Whether a new window of this kind moves below and to the right of the active one.
    bool cascades() const { return !autoCenter_ && creation_ == Creation::Base; }

    // c_s_f_tbl with its search and filter descriptions; an area without a table switches them off.
    void setSearchArea(SearchArea area) { search_ = FormSearch(std::move(area)); }
    const FormSearch& search() const { return search_; }

    // Gives the window its designed size, kept as its smallest and its last size. A window that
    // does not set one records the size it first shows with.
    void setDesignedSize(Size size);
    Size minSize() const { return minSize_; }
    Size mySize() const { return mySize_; }
    void setMySize(Size size) { mySize_ = size; }

    // Puts `window` (already in `area`) 20 pixels right of and below the active sub-window when it fits.
    static void cascade(QMdiArea& area, QMdiSubWindow& window);
    // The same for a top-level window, inside the screen of the active window.
    static void cascade(QWidget& window);

    // Closes the window, or the MDI sub-window that holds it.
    void release();

    void enable_tbr(shell::menu::ToolbarSwitches& switches) override;
    void disable_tbr(shell::menu::ToolbarSwitches& switches) override;
    // Commits the cell edits open in the window; also before it closes, which a refused value stops.
    bool finishEdit() override;
    void do_search() override;
    void do_new_search() override;
    void do_filter() override;
    void do_clear_filter() override;
    // The report toolbar's operations do nothing on a window that does not supply them.
    void do_koshto_1() override {}
    void do_koshto_2() override {}
    void do_koshto_3() override {}
    void do_koshto_4() override {}
    void do_sum_for_all_kpk() override {}
    void do_sum_uorg(int) override {}
    void do_round(int) override {}
    void do_div_1000() override {}
    void set_null() override {}
    void DoCopyColBuf() override {}
    void DoCopyColTo() override {}
    void do_send_to_parus() override {}
    void do_send_to_k() override {}

protected:
    // The text the user enters; nullopt for Cancel. Tests replace the input box.
    virtual std::optional<std::string> askText(const QString& title, const QString& prompt,
                                               const QString& proposed);
    // Moves the window's grid to the row a search stopped on (past the last row when it has none).
    virtual void showFoundRow(const SearchStop& stop);
    // The filter changed: the grid shows only the rows that pass it from its next redraw.
    virtual void filterChanged() {}
    // A button's (or key's) command: runs once the open cell edit is stored, never over a refused one.
    void onCommand(QAbstractButton* button, std::function<void()> command);
    void runCommand(const std::function<void()>& command);
    // For windows whose own keys replace the base window's Esc.
    void setEscCloses(bool closes);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followActivation(bool active);
    // Closes the open "»" panel of a toolbar of the main window; false when none is open.
    bool collapseToolbarPanel();

    shell::menu::ToolbarController* toolbars_ = nullptr;
    Creation creation_;
    bool autoCenter_ = false;
    bool sized_ = false;
    Size minSize_;
    Size mySize_;
    FormSearch search_;
    QPointer<QMdiSubWindow> frame_;
    QShortcut* esc_;
};

}  // namespace pelt::framework

#pragma once
// A window that the shared toolbars act on: it sets their buttons and supplies their operations.
#include "shell/menu/toolbar_switches.h"

namespace pelt::shell::menu {

class ToolbarTarget {
public:
    virtual ~ToolbarTarget() = default;

    // Called on every activation: enable the buttons this window drives.
    virtual void enable_tbr(ToolbarSwitches& switches) = 0;
    // Called on every deactivation and when the window closes.
    virtual void disable_tbr(ToolbarSwitches& switches) = 0;
    // Called before every operation: store what is typed in a cell left open; false when it was refused,
    // and the operation then does not run.
    virtual bool finishEdit() { return true; }

    // tbr_search
    virtual void do_search() = 0;
    virtual void do_new_search() = 0;
    virtual void do_filter() = 0;
    virtual void do_clear_filter() = 0;

    // tbr_koshto
    virtual void do_koshto_1() = 0;
    virtual void do_koshto_2() = 0;
    virtual void do_koshto_3() = 0;
    virtual void do_koshto_4() = 0;
    virtual void do_sum_for_all_kpk() = 0;
    // op 0 adds the subordinates' data, any other value subtracts it.
    virtual void do_sum_uorg(int op) = 0;
    virtual void do_round(int decimals) = 0;
    virtual void do_div_1000() = 0;
    virtual void set_null() = 0;
    virtual void DoCopyColBuf() = 0;
    virtual void DoCopyColTo() = 0;
    virtual void do_send_to_parus() = 0;
    virtual void do_send_to_k() = 0;
};

}  // namespace pelt::shell::menu

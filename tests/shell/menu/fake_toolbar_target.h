#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/menu/toolbar_target.h"

namespace pelt::shell::menu::testing {

// Records the operations called on it; its enable_tbr and disable_tbr are given by the test.
struct FakeToolbarTarget : ToolbarTarget {
    std::vector<std::string> calls;
    std::function<void(ToolbarSwitches&)> onEnable = [](ToolbarSwitches&) {};
    std::function<void(ToolbarSwitches&)> onDisable = [](ToolbarSwitches&) {};

    void enable_tbr(ToolbarSwitches& s) override {
        calls.push_back("enable_tbr");
        onEnable(s);
    }
    void disable_tbr(ToolbarSwitches& s) override {
        calls.push_back("disable_tbr");
        onDisable(s);
    }
    void do_search() override { calls.push_back("do_search"); }
    void do_new_search() override { calls.push_back("do_new_search"); }
    void do_filter() override { calls.push_back("do_filter"); }
    void do_clear_filter() override { calls.push_back("do_clear_filter"); }
    void do_koshto_1() override { calls.push_back("do_koshto_1"); }
    void do_koshto_2() override { calls.push_back("do_koshto_2"); }
    void do_koshto_3() override { calls.push_back("do_koshto_3"); }
    void do_koshto_4() override { calls.push_back("do_koshto_4"); }
    void do_sum_for_all_kpk() override { calls.push_back("do_sum_for_all_kpk"); }
    void do_sum_uorg(int op) override { calls.push_back("do_sum_uorg(" + std::to_string(op) + ")"); }
    void do_round(int decimals) override { calls.push_back("do_round(" + std::to_string(decimals) + ")"); }
    void do_div_1000() override { calls.push_back("do_div_1000"); }
    void set_null() override { calls.push_back("set_null"); }
    void DoCopyColBuf() override { calls.push_back("DoCopyColBuf"); }
    void DoCopyColTo() override { calls.push_back("DoCopyColTo"); }
    void do_send_to_parus() override { calls.push_back("do_send_to_parus"); }
    void do_send_to_k() override { calls.push_back("do_send_to_k"); }
};

// A window that enables every button on activation and disables every one on deactivation.
inline void enableAll(FakeToolbarTarget& target) {
    const auto setAll = [](ToolbarSwitches& s, bool on) {
        for (std::size_t i = 0; i < kToolbarButtonCount; ++i) s.setEnabled(static_cast<ToolbarButton>(i), on);
    };
    target.onEnable = [setAll](ToolbarSwitches& s) { setAll(s, true); };
    target.onDisable = [setAll](ToolbarSwitches& s) { setAll(s, false); };
}

}  // namespace pelt::shell::menu::testing

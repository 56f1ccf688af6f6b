#pragma once
// The commands a window test runs over a value typed into a cell and left open in its editor: each with
// the value typed and the value it must find stored, worked out by hand.
#include <QTest>
#include <functional>
#include <vector>

#include "shell/menu/toolbar_controller.h"

namespace pelt::test {

template <class Window>
struct OpenEditCommand {
    const char* name;
    std::function<void(Window&, shell::menu::ToolbarController&)> run;
    const char* typed;
    const char* stored;
};

// The shared toolbars' rounding, division by 1000 and sum of the subordinates (there are none), over
// amounts of two decimals.
template <class Window>
std::vector<OpenEditCommand<Window>> toolbarCommands() {
    using B = shell::menu::ToolbarButton;
    const auto click = [](B button) {
        return [button](Window&, shell::menu::ToolbarController& bars) { QVERIFY(bars.click(button)); };
    };
    return {{"round", click(B::cmdRound), "777.4", "777"},
            {"divide by 1000", click(B::cmdDiv1000), "7770", "7.77"},
            {"add the subordinates", click(B::cmdSumAll), "771", "771"}};
}

}  // namespace pelt::test

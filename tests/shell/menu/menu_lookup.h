/*
 * Follows a pad key and a path of bar numbers to a reference into the caller's menu, which must
 * outlive it. A failed lookup records a test failure and returns a blank static object, so the
 * caller keeps running.
 */
#pragma once
// Finds pads and bars by the numbers the menus' tables use (bars counted from 1, separators included).
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "shell/menu/pad.h"

namespace pelt::shell::menu::testing {

inline const Pad& padOf(const Menu& menu, std::string_view key) {
    for (const auto& pad : menu) {
        if (pad.key == key) return pad;
    }
    ADD_FAILURE() << "no pad " << key;
    static const Pad none;
    return none;
}

inline const Bar& barAt(const Menu& menu, std::string_view key, const std::vector<int>& path) {
    static const Bar none;
    const std::vector<Bar>* bars = &padOf(menu, key).bars;
    const Bar* bar = &none;
    for (int number : path) {
        if (number < 1 || number > static_cast<int>(bars->size())) {
            ADD_FAILURE() << "no bar " << number << " in pad " << key;
            return none;
        }
        bar = &(*bars)[static_cast<std::size_t>(number - 1)];
        // Path {7, 23} takes bar 7, then bar 23 of its sub-popup.
        if (const auto* sub = bar->subPopup()) bars = &sub->bars;
    }
    // An empty path yields the blank bar without a failure of its own.
    return *bar;
}

}  // namespace pelt::shell::menu::testing

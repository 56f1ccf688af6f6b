#pragma once
// Plain pixel geometry for the layout rules of the windows, free of the toolkit.
namespace pelt::framework {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace pelt::framework

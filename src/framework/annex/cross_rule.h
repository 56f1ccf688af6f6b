#pragma once
// The cross mark -1 in the annexes that carry it: a crossed target cell is never written by a total, a
// merge or a rounding, and a crossed cell adds nothing to a sum. In an annex without cross marks -1 is
// an amount.
#include "platform/db/decimal.h"
#include "platform/db/value.h"

namespace pelt::framework::annex {

struct CrossRule {
    bool crosses = true;

    // The cell holds the cross mark of this annex.
    bool crossed(const db::Value& cell) const;
    // What a sum takes of the cell; with `onlyAboveZero` amounts of 0 or less take nothing.
    db::Decimal counted(const db::Value& cell, bool onlyAboveZero = false) const;
};

}  // namespace pelt::framework::annex

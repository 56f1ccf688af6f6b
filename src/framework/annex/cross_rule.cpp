/*
 * Tests a cell for the annex's cross mark before reading it as an amount, so that where crosses
 * are in use the mark enters no sum.
 */
#include "framework/annex/cross_rule.h"

#include "framework/report/cells.h"

namespace pelt::framework::annex {

bool CrossRule::crossed(const db::Value& cell) const { return crosses && report::isCrossCell(cell); }

db::Decimal CrossRule::counted(const db::Value& cell, bool onlyAboveZero) const {
    if (crossed(cell)) return db::Decimal(0);
    const db::Decimal amount = report::amountOf(cell);
    if (onlyAboveZero && !(amount > db::Decimal(0))) return db::Decimal(0);
    return amount;
}

}  // namespace pelt::framework::annex

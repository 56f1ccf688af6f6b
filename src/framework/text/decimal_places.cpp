/*
 * Divides trailing zeros out of the mantissa while lowering the scale: 2.50, held as 250 with
 * scale 2, becomes 25 with scale 1.
 */
#include "framework/text/decimal_places.h"

namespace pelt::framework::text {

int getdposcount(const db::Decimal& number) {
    auto mantissa = number.mantissa();
    int places = number.scale();
    while (places > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --places;
    }
    return places;
}

}  // namespace pelt::framework::text

#include "reports/treasury/ui/window_setup.h"

namespace pelt::reports::treasury {
namespace {}  // namespace

WindowTitle windowTitle(const TreasuryLayout& form, std::int64_t dm, std::int64_t mk) {
    WindowTitle title{.caption = form.caption + (dm == 2 ? "M" : "Д")};
    if (mk == 2) {
        title.caption += " (місячна)";
        title.n_is_in_interval = 1;
    } else if (mk == 3 && form.yearlyTitle) {
        title.caption += " (річний)";
        title.n_is_in_interval = 3;
    } else {
        title.caption += " (квартальна)";
    }
    return title;
}

}  // namespace pelt::reports::treasury

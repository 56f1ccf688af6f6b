#pragma once
// The two books of the production analysis by coal brand: the coal brands vid_marka_spr (number, code
// and name, in stored order) and the product-brand rows marka_spr (number and name, by print position,
// their formulas edited on six pages). Both show their marked rows and mark or restore one at a time.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::branch {

// The box a row that cannot be added needs, when it is not added.
enum class BrandBox { None, Number, Code, Name };

struct BrandAdded {
    std::optional<std::int64_t> recno;
    BrandBox focus = BrandBox::None;
};

// A coal brand from the number box, the code (trimmed, cut to five characters) and the trimmed name,
// which may stay empty; a blank number or code shows the message and adds nothing.
BrandAdded addCoalBrand(db::Table& brands, std::string_view numberBox, std::string_view code,
                        std::string_view name);

// Every coal brand, marked ones among them, in stored order.
std::vector<db::Record> coalBrandRows(const db::Table& brands);

// A product-brand row from the number box and the trimmed name, print position 0 and no formula; a blank
// box shows the message and adds nothing, and a number an unmarked row holds is refused with a message,
// the focus on the number box.
BrandAdded addBrandRow(db::Table& rows, std::string_view numberBox, std::string_view name);

// Every product-brand row, marked ones among them, by print position, equal ones in stored order.
std::vector<db::Record> brandRows(const db::Table& rows);

}  // namespace pelt::reports::branch

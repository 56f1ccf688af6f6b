#pragma once
// Columns and one-band jobs of the exchange prints, which show texts only.
#include <string>
#include <vector>

#include "framework/print/print_job.h"

namespace pelt::exchange::prints {

inline print::PrintColumn textColumn(std::string name, std::string caption, std::string number, int width,
                                     print::Align align = print::Align::Left) {
    return {.name = std::move(name),
            .caption = std::move(caption),
            .number = std::move(number),
            .width = width,
            .format = {},
            .align = align};
}

// The layout with the table `cur` shown as a band of `columns`, and the tables it reads.
inline print::PrintJob bandJob(std::string layout, std::vector<print::PrintTable> tables,
                               std::vector<print::PrintColumn> columns) {
    return {.layout = std::move(layout),
            .tables = std::move(tables),
            .bands = {{"cur", std::move(columns), {}}},
            .requisites = {}};
}

}  // namespace pelt::exchange::prints

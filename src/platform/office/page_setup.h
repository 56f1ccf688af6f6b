#pragma once
// Print settings of a sheet.
#include <optional>

namespace pelt::office {

enum class Paper { A4, A3 };

// Inches, as the spreadsheet measures margins.
struct Margins {
    double left = 0.7;
    double right = 0.7;
    double top = 0.75;
    double bottom = 0.75;
    double header = 0.3;
    double footer = 0.3;
};

struct PageSetup {
    bool landscape = false;
    Paper paper = Paper::A4;
    std::optional<Margins> margins{};  // none: the spreadsheet's defaults
    // Scaling to fit: 0 pages wide keeps 100 %; with a width, 0 pages tall means as many as needed.
    int fitPagesWide = 0;
    int fitPagesTall = 0;
};

}  // namespace pelt::office

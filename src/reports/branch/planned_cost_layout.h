#pragma once
// The fixed layout of the planned full cost report: its letter map, the factory blocks (fifty row codes
// each, one per factory position), the heading rows, the cells that read 0 without a row, the block
// totals and the cells a consolidating organisation does not compute.
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "reports/branch/letter_map.h"

namespace pelt::reports::branch {

inline constexpr std::array<LetterColumn, 3> kPlannedCostColumns = {{
    {"a", "n1", "f1"},
    {"b", "n2", "f2"},
    {"c", "n3", "f3"},
}};

// Factory positions a block's computations and totals reach.
inline constexpr int kBlockPositions = 50;

struct FactoryBlock {
    int start;
    std::string_view unit;
};

// In the order the rows are created.
inline constexpr std::array<FactoryBlock, 14> kFactoryBlocks = {{
    {94, "т.грн."},
    {612, "т.т."},
    {1120, "км."},
    {1628, "грн."},
    {2148, "т.грн."},
    {2657, "т.т."},
    {3165, "грн."},
    {5305, "т.грн."},
    {5813, "т.т."},
    {12132, "км."},
    {3782, "т.грн."},
    {4289, "т.т."},
    {4796, "км."},
    {12640, "грн."},
}};

struct CodeRange {
    int first;
    int last;
};

bool inRanges(std::span<const CodeRange> ranges, int code);

inline constexpr std::array<int, 17> kHeadingRows = {1,  2,  5,    8,    11,   23,   25,   28,  57,
                                                     75, 86, 3673, 3680, 3688, 3698, 3735, 3762};

// Cells that read 0 when the report has no row of their code, per letter.
inline constexpr CodeRange kZeroAll[] = {
    {1, 93},      {2134, 2147}, {3671, 3781}, {610, 611},   {1118, 1119}, {1626, 1627},   {2654, 2655},
    {3163, 3164}, {4288, 4288}, {4795, 4795}, {5302, 5304}, {5811, 5812}, {12130, 12131}, {12638, 12638}};
inline constexpr CodeRange kZeroB[] = {{94, 143}, {612, 661}, {1120, 1169}, {1628, 1677}};
inline constexpr CodeRange kZeroA[] = {{5305, 5354}, {5813, 5862}, {12132, 12181}, {12640, 12689}};

// A total row and the first code of the fifty it sums, in the order they are summed.
struct BlockTotal {
    int total;
    int first;
};
inline constexpr std::array<BlockTotal, 6> kBlockTotals = {
    {{5811, 5813}, {5303, 5305}, {4795, 4796}, {4288, 4289}, {3781, 3782}, {12130, 12132}}};

// Cells kept as the subordinates gave them when the organisation has subordinates, per column.
inline constexpr CodeRange kKeptN1[] = {
    {2, 2},       {5, 5},       {11, 11},     {13, 13},     {18, 18},     {20, 20},     {23, 23},
    {25, 25},     {28, 28},     {32, 32},     {35, 35},     {37, 37},     {40, 40},     {42, 42},
    {45, 45},     {47, 47},     {49, 49},     {51, 51},     {53, 53},     {55, 55},     {57, 57},
    {60, 62},     {66, 69},     {71, 72},     {75, 75},     {79, 79},     {81, 82},     {84, 86},
    {90, 90},     {92, 92},     {610, 611},   {2135, 2135}, {2137, 2146}, {2654, 2654}, {3671, 3673},
    {3676, 3680}, {3684, 3688}, {3694, 3696}, {3698, 3698}, {3702, 3702}, {3704, 3725}, {3727, 3735},
    {3737, 3750}, {3752, 3753}, {3755, 3756}, {3758, 3759}, {3762, 3762}};
inline constexpr CodeRange kKeptN2[] = {
    {23, 23},     {25, 25},     {28, 28},     {32, 32},     {35, 35},     {37, 37},     {40, 40},
    {42, 42},     {45, 45},     {57, 57},     {60, 60},     {66, 68},     {71, 71},     {75, 75},
    {79, 79},     {81, 81},     {84, 84},     {86, 86},     {90, 90},     {2135, 2135}, {3679, 3680},
    {3688, 3688}, {3695, 3695}, {3698, 3698}, {3708, 3708}, {3735, 3735}, {3737, 3737}, {3740, 3740},
    {3743, 3743}, {3749, 3749}, {3752, 3753}, {3759, 3759}};
inline constexpr CodeRange kKeptN3[] = {{23, 23},     {25, 25},     {28, 28},     {57, 57},    {60, 60},
                                        {66, 68},     {71, 71},     {75, 75},     {81, 81},    {3679, 3680},
                                        {3688, 3688}, {3698, 3698}, {3725, 3725}, {3759, 3759}};

// The averaged block and the row of its average.
inline constexpr int kAveragedBlock = 12640;
inline constexpr int kAverageRow = 12638;

}  // namespace pelt::reports::branch

/*
 * Fixed tables behind the coal-brand analysis, handed out as read-only views: 186 lettered
 * columns, split into 154 value columns and 32 previous-year inputs, and six pages that lay 148 of
 * the values out under Ukrainian headings. The column number joins the letter map, the values and
 * the inputs; the column name joins the values to the pages. The tables are compile-time
 * constants, so no order of calls matters. Nothing here checks them against each other: a new
 * column has to be entered in the map, in the value or input table and, if shown, on its page.
 */
#include "reports/branch/brand_map.h"

namespace pelt::reports::branch {

namespace {

// Every column of the map in the order of its number: the value columns with their formula, the
// previous-year inputs under their own names.
constexpr std::array<LetterColumn, 186> kMap = {{
    {"a", "v_p_obsyag", "@v_p_obsyag"},           // 1
    {"b", "v_p_vaga", "@v_p_vaga"},               // 2
    {"c", "v_f_obsyag", "@v_f_obsyag"},           // 3
    {"d", "v_f_vaga", "@v_f_vaga"},               // 4
    {"e", "v_p_zol", "@v_p_zol"},                 // 5
    {"f", "v_f_zol", "@v_f_zol"},                 // 6
    {"g", "p_p_obsyag", "@p_p_obsyag"},           // 7
    {"h", "p_p_vaga", "@p_p_vaga"},               // 8
    {"k", "p_f_obsyag", "@p_f_obsyag"},           // 9
    {"l", "p_f_vaga", "@p_f_vaga"},               // 10
    {"m", "p_p_zol", "@p_p_zol"},                 // 11
    {"n", "p_f_zol", "@p_f_zol"},                 // 12
    {"aa", "t_p_obsyag", "@t_p_obsyag"},          // 13
    {"ab", "t_p_vaga", "@t_p_vaga"},              // 14
    {"ac", "t_f_obsyag", "@t_f_obsyag"},          // 15
    {"ad", "t_f_vaga", "@t_f_vaga"},              // 16
    {"ae", "t_p_zol", "@t_p_zol"},                // 17
    {"af", "t_f_zol", "@t_f_zol"},                // 18
    {"ag", "t_p_sirka", "@t_p_sirka"},            // 19
    {"ah", "t_f_sirka", "@t_f_sirka"},            // 20
    {"ak", "t_p_vol", "@t_p_vol"},                // 21
    {"al", "t_f_vol", "@t_f_vol"},                // 22
    {"am", "t_p_kal", "@t_p_kal"},                // 23
    {"an", "t_f_kal", "@t_f_kal"},                // 24
    {"ao", "t_p_plus", "@t_p_plus"},              // 25
    {"ap", "t_p_proc", "@t_p_proc"},              // 26
    {"ar", "t_f_plus", "@t_f_plus"},              // 27
    {"as", "t_f_proc", "@t_f_proc"},              // 28
    {"ba", "t_p_cin", "@t_p_cin"},                // 29
    {"bb", "t_f_cin", "@t_f_cin"},                // 30
    {"bc", "t_p_vplus", "@t_p_vplus"},            // 31
    {"bd", "t_p_vproc", "@t_p_vproc"},            // 32
    {"be", "t_f_vplus", "@t_f_vplus"},            // 33
    {"bf", "t_f_vproc", "@t_f_vproc"},            // 34
    {"bg", "t_p_vart", "@t_p_vart"},              // 35
    {"bh", "t_p_vvaga", "@t_p_vvaga"},            // 36
    {"bk", "t_f_vart", "@t_f_vart"},              // 37
    {"bl", "t_f_vvaga", "@t_f_vvaga"},            // 38
    {"bm", "t_p_vvplus", "@t_p_vvplus"},          // 39
    {"bn", "t_p_vvproc", "@t_p_vvproc"},          // 40
    {"bo", "t_f_vvplus", "@t_f_vvplus"},          // 41
    {"bp", "t_f_vvproc", "@t_f_vvproc"},          // 42
    {"ca", "vtv_p_obsyag", "@vtv_p_obsyag"},      // 43
    {"cb", "vtv_f_obsyag", "@vtv_f_obsyag"},      // 44
    {"cc", "vtv_p_plus", "@vtv_p_plus"},          // 45
    {"cd", "vtv_p_proc", "@vtv_p_proc"},          // 46
    {"ce", "vtv_f_plus", "@vtv_f_plus"},          // 47
    {"cf", "vtv_f_proc", "@vtv_f_proc"},          // 48
    {"cg", "vtv_p_vart", "@vtv_p_vart"},          // 49
    {"ch", "vtv_f_vart", "@vtv_f_vart"},          // 50
    {"ck", "vtv_p_vplus", "@vtv_p_vplus"},        // 51
    {"cl", "vtv_p_vproc", "@vtv_p_vproc"},        // 52
    {"cm", "vtv_f_vplus", "@vtv_f_vplus"},        // 53
    {"cn", "vtv_f_vproc", "@vtv_f_vproc"},        // 54
    {"da", "d_p_bal", "@d_p_bal"},                // 55
    {"db", "d_f_bal", "@d_f_bal"},                // 56
    {"dc", "d_p_vuh", "@d_p_vuh"},                // 57
    {"dd", "d_f_vuh", "@d_f_vuh"},                // 58
    {"de", "d_f_ost", "@d_f_ost"},                // 59
    {"df", "d_f_shaht", "@d_f_shaht"},            // 60
    {"dg", "d_f_fabr", "@d_f_fabr"},              // 61
    {"dh", "d_f_ostt", "@d_f_ostt"},              // 62
    {"dk", "d_f_shahtt", "@d_f_shahtt"},          // 63
    {"dl", "d_f_fabrr", "@d_f_fabrr"},            // 64
    {"o", "ft_f_cin", ""},                        // 65
    {"r", "fvtv_f_obsyag", ""},                   // 66
    {"s", "fvtv_f_vart", ""},                     // 67
    {"t", "fd_f_bal", ""},                        // 68
    {"p", "ft_f_obsyag", ""},                     // 69
    {"q", "ft_f_kal", ""},                        // 70
    {"xa", "v_vip_plus", "@v_vip_plus"},          // 71
    {"xb", "v_vip_proc", "@v_vip_proc"},          // 72
    {"xc", "v_vif_plus", "@v_vif_plus"},          // 73
    {"xd", "v_vif_proc", "@v_vif_proc"},          // 74
    {"xe", "v_vipp_plus", "@v_vipp_plus"},        // 75
    {"xf", "v_viff_plus", "@v_viff_plus"},        // 76
    {"xg", "p_vip_plus", "@p_vip_plus"},          // 77
    {"xh", "p_vip_proc", "@p_vip_proc"},          // 78
    {"xi", "p_vif_plus", "@p_vif_plus"},          // 79
    {"xk", "p_vif_proc", "@p_vif_proc"},          // 80
    {"xl", "p_vipp_plus", "@p_vipp_plus"},        // 81
    {"xm", "p_viff_plus", "@p_viff_plus"},        // 82
    {"xn", "vtv_vip_plus", "@vtv_vip_plus"},      // 83
    {"xo", "vtv_vip_proc", "@vtv_vip_proc"},      // 84
    {"xp", "vtv_vif_plus", "@vtv_vif_plus"},      // 85
    {"xr", "vtv_vif_proc", "@vtv_vif_proc"},      // 86
    {"xs", "vtv_pvip_plus", "@vtv_pvip_plus"},    // 87
    {"xt", "vtv_fvip_plus", "@vtv_fvip_plus"},    // 88
    {"xq", "vtv_pvipp_plus", "@vtv_pvipp_plus"},  // 89
    {"xu", "vtv_fvipp_plus", "@vtv_fvipp_plus"},  // 90
    {"xv", "vtv_pvi_plus", "@vtv_pvi_plus"},      // 91
    {"xw", "vtv_fvi_plus", "@vtv_fvi_plus"},      // 92
    {"u", "fv_f_obsyag", ""},                     // 93
    {"v", "fv_f_zol", ""},                        // 94
    {"w", "fp_f_obsyag", ""},                     // 95
    {"x", "fp_f_zol", ""},                        // 96
    {"y", "ft_f_obsyag", ""},                     // 97
    {"z", "ft_f_zol", ""},                        // 98
    {"qq", "ft_f_sirka", ""},                     // 99
    {"qo", "ft_f_vol", ""},                       // 100
    {"ea", "v_p_sirka", "@v_p_sirka"},            // 101
    {"eb", "v_f_sirka", "@v_f_sirka"},            // 102
    {"ec", "v_p_v1", "@v_p_v1"},                  // 103
    {"ed", "v_f_v1", "@v_f_v1"},                  // 104
    {"ef", "v_p_vol", "@v_p_vol"},                // 105
    {"eg", "v_f_vol", "@v_f_vol"},                // 106
    {"eh", "v_p_v2", "@v_p_v2"},                  // 107
    {"ek", "v_f_v2", "@v_f_v2"},                  // 108
    {"el", "p_p_sirka", "@p_p_sirka"},            // 109
    {"em", "p_f_sirka", "@p_f_sirka"},            // 110
    {"en", "p_p_v1", "@p_p_v1"},                  // 111
    {"eo", "p_f_v1", "@p_f_v1"},                  // 112
    {"ep", "p_p_vol", "@p_p_vol"},                // 113
    {"er", "p_f_vol", "@p_f_vol"},                // 114
    {"es", "p_p_v2", "@p_p_v2"},                  // 115
    {"et", "p_f_v2", "@p_f_v2"},                  // 116
    {"ma", "g_p_obsyag", "@g_p_obsyag"},          // 117
    {"mb", "g_p_vaga", "@g_p_vaga"},              // 118
    {"mc", "g_f_obsyag", "@g_f_obsyag"},          // 119
    {"md", "g_f_vaga", "@g_f_vaga"},              // 120
    {"me", "g_p_v1", "@g_p_v1"},                  // 121
    {"mf", "g_p_v2", "@g_p_v2"},                  // 122
    {"mg", "g_f_v1", "@g_f_v1"},                  // 123
    {"mh", "g_f_v2", "@g_f_v2"},                  // 124
    {"mk", "g_p_zol", "@g_p_zol"},                // 125
    {"ml", "g_f_zol", "@g_f_zol"},                // 126
    {"mm", "g_p_v3", "@g_p_v3"},                  // 127
    {"mn", "g_f_v3", "@g_f_v3"},                  // 128
    {"mo", "g_p_sirka", "@g_p_sirka"},            // 129
    {"mp", "g_f_sirka", "@g_f_sirka"},            // 130
    {"mr", "g_p_p4", "@g_p_p4"},                  // 131
    {"ms", "g_f_v4", "@g_f_v4"},                  // 132
    {"mt", "g_p_vol", "@g_p_vol"},                // 133
    {"mu", "g_f_vol", "@g_f_vol"},                // 134
    {"mv", "g_p_v5", "@g_p_v5"},                  // 135
    {"mw", "g_f_v5", "@g_f_v5"},                  // 136
    {"mx", "g_p_cin", "@g_p_cin"},                // 137
    {"my", "g_f_cin", "@g_f_cin"},                // 138
    {"mz", "g_p_v6", "@g_p_v6"},                  // 139
    {"na", "g_p_v7", "@g_p_v7"},                  // 140
    {"nb", "g_f_v6", "@g_f_v6"},                  // 141
    {"nc", "g_f_v7", "@g_f_v7"},                  // 142
    {"nd", "g_p_vart", "@g_p_vart"},              // 143
    {"ne", "g_p_vvaga", "@g_p_vvaga"},            // 144
    {"nf", "g_f_vart", "@g_f_vart"},              // 145
    {"ng", "g_f_vvaga", "@g_f_vvaga"},            // 146
    {"nh", "g_p_v8", "@g_p_v8"},                  // 147
    {"nk", "g_p_v9", "@g_p_v9"},                  // 148
    {"nl", "g_f_v8", "@g_f_v8"},                  // 149
    {"nm", "g_f_v9", "@g_f_v9"},                  // 150
    {"oa", "vtv_p_zol", "@vtv_p_zol"},            // 151
    {"ob", "vtv_f_zol", "@vtv_f_zol"},            // 152
    {"oc", "vtv_p_v1", "@vtv_p_v1"},              // 153
    {"od", "vtv_f_v1", "@vtv_f_v1"},              // 154
    {"oe", "vtv_p_sirka", "@vtv_p_sirka"},        // 155
    {"of", "vtv_f_sirka", "@vtv_f_sirka"},        // 156
    {"og", "vtv_p_v2", "@vtv_p_v2"},              // 157
    {"oh", "vtv_f_v2", "@vtv_f_v2"},              // 158
    {"ok", "vtv_p_vol", "@vtv_p_vol"},            // 159
    {"ol", "vtv_f_vol", "@vtv_f_vol"},            // 160
    {"om", "vtv_p_v3", "@vtv_p_v3"},              // 161
    {"on", "vtv_f_v3", "@vtv_f_v3"},              // 162
    {"op", "vtv_p_cin", "@vtv_p_cin"},            // 163
    {"or", "vtv_f_cin", "@vtv_f_cin"},            // 164
    {"os", "vtv_p_v4", "@vtv_p_v4"},              // 165
    {"ot", "vtv_p_v5", "@vtv_p_v5"},              // 166
    {"ou", "vtv_f_v4", "@vtv_f_v4"},              // 167
    {"ov", "vtv_f_v5", "@vtv_f_v5"},              // 168
    {"qj", "ft_f_vart", ""},                      // 169
    {"qn", "fvtv_f_obsyag", ""},                  // 170
    {"qf", "fvtv_f_vart", ""},                    // 171
    {"qm", "fv_f_sirka", ""},                     // 172
    {"qv", "fv_f_vol", ""},                       // 173
    {"qw", "fp_f_sirka", ""},                     // 174
    {"qx", "fp_f_vol", ""},                       // 175
    {"qy", "fg_f_obsyag", ""},                    // 176
    {"qz", "fg_f_zol", ""},                       // 177
    {"qp", "fg_f_sirka", ""},                     // 178
    {"qt", "fg_f_vart", ""},                      // 179
    {"qr", "fg_f_vol", ""},                       // 180
    {"qs", "fg_f_cin", ""},                       // 181
    {"qk", "fvtv_f_sirka", ""},                   // 182
    {"qg", "fvtv_f_vol", ""},                     // 183
    {"qh", "fvtv_f_cin", ""},                     // 184
    {"qu", "ft_f_cin", ""},                       // 185
    {"ql", "fvtv_f_zol", ""},                     // 186
}};

// Sorted by number: number, column name, the same name with an f in front, and the page from 1 to
// 6. Page 0 marks the six columns 23 to 28, which are on no page. The numbers skip 65 to 70 and 93
// to 100, which belong to inputs, so number minus one is the index only up to 64: column 71 is at
// index 64 and column 101 at index 86. Take the page from the field, not the prefix: columns 83 to
// 92 start with vtv_ but are on page 4, the other vtv_ columns on page 5.
constexpr std::array<BrandValue, 154> kValues = {{
    {1, "v_p_obsyag", "fv_p_obsyag", 1},
    {2, "v_p_vaga", "fv_p_vaga", 1},
    {3, "v_f_obsyag", "fv_f_obsyag", 1},
    {4, "v_f_vaga", "fv_f_vaga", 1},
    {5, "v_p_zol", "fv_p_zol", 1},
    {6, "v_f_zol", "fv_f_zol", 1},
    {7, "p_p_obsyag", "fp_p_obsyag", 2},
    {8, "p_p_vaga", "fp_p_vaga", 2},
    {9, "p_f_obsyag", "fp_f_obsyag", 2},
    {10, "p_f_vaga", "fp_f_vaga", 2},
    {11, "p_p_zol", "fp_p_zol", 2},
    {12, "p_f_zol", "fp_f_zol", 2},
    {13, "t_p_obsyag", "ft_p_obsyag", 4},
    {14, "t_p_vaga", "ft_p_vaga", 4},
    {15, "t_f_obsyag", "ft_f_obsyag", 4},
    {16, "t_f_vaga", "ft_f_vaga", 4},
    {17, "t_p_zol", "ft_p_zol", 4},
    {18, "t_f_zol", "ft_f_zol", 4},
    {19, "t_p_sirka", "ft_p_sirka", 4},
    {20, "t_f_sirka", "ft_f_sirka", 4},
    {21, "t_p_vol", "ft_p_vol", 4},
    {22, "t_f_vol", "ft_f_vol", 4},
    {23, "t_p_kal", "ft_p_kal", 0},
    {24, "t_f_kal", "ft_f_kal", 0},
    {25, "t_p_plus", "ft_p_plus", 0},
    {26, "t_p_proc", "ft_p_proc", 0},
    {27, "t_f_plus", "ft_f_plus", 0},
    {28, "t_f_proc", "ft_f_proc", 0},
    {29, "t_p_cin", "ft_p_cin", 4},
    {30, "t_f_cin", "ft_f_cin", 4},
    {31, "t_p_vplus", "ft_p_vplus", 4},
    {32, "t_p_vproc", "ft_p_vproc", 4},
    {33, "t_f_vplus", "ft_f_vplus", 4},
    {34, "t_f_vproc", "ft_f_vproc", 4},
    {35, "t_p_vart", "ft_p_vart", 4},
    {36, "t_p_vvaga", "ft_p_vvaga", 4},
    {37, "t_f_vart", "ft_f_vart", 4},
    {38, "t_f_vvaga", "ft_f_vvaga", 4},
    {39, "t_p_vvplus", "ft_p_vvplus", 4},
    {40, "t_p_vvproc", "ft_p_vvproc", 4},
    {41, "t_f_vvplus", "ft_f_vvplus", 4},
    {42, "t_f_vvproc", "ft_f_vvproc", 4},
    {43, "vtv_p_obsyag", "fvtv_p_obsyag", 5},
    {44, "vtv_f_obsyag", "fvtv_f_obsyag", 5},
    {45, "vtv_p_plus", "fvtv_p_plus", 5},
    {46, "vtv_p_proc", "fvtv_p_proc", 5},
    {47, "vtv_f_plus", "fvtv_f_plus", 5},
    {48, "vtv_f_proc", "fvtv_f_proc", 5},
    {49, "vtv_p_vart", "fvtv_p_vart", 5},
    {50, "vtv_f_vart", "fvtv_f_vart", 5},
    {51, "vtv_p_vplus", "fvtv_p_vplus", 5},
    {52, "vtv_p_vproc", "fvtv_p_vproc", 5},
    {53, "vtv_f_vplus", "fvtv_f_vplus", 5},
    {54, "vtv_f_vproc", "fvtv_f_vproc", 5},
    {55, "d_p_bal", "fd_p_bal", 6},
    {56, "d_f_bal", "fd_f_bal", 6},
    {57, "d_p_vuh", "fd_p_vuh", 6},
    {58, "d_f_vuh", "fd_f_vuh", 6},
    {59, "d_f_ost", "fd_f_ost", 6},
    {60, "d_f_shaht", "fd_f_shaht", 6},
    {61, "d_f_fabr", "fd_f_fabr", 6},
    {62, "d_f_ostt", "fd_f_ostt", 6},
    {63, "d_f_shahtt", "fd_f_shahtt", 6},
    {64, "d_f_fabrr", "fd_f_fabrr", 6},
    {71, "v_vip_plus", "fv_vip_plus", 1},
    {72, "v_vip_proc", "fv_vip_proc", 1},
    {73, "v_vif_plus", "fv_vif_plus", 1},
    {74, "v_vif_proc", "fv_vif_proc", 1},
    {75, "v_vipp_plus", "fv_vipp_plus", 1},
    {76, "v_viff_plus", "fv_viff_plus", 1},
    {77, "p_vip_plus", "fp_vip_plus", 2},
    {78, "p_vip_proc", "fp_vip_proc", 2},
    {79, "p_vif_plus", "fp_vif_plus", 2},
    {80, "p_vif_proc", "fp_vif_proc", 2},
    {81, "p_vipp_plus", "fp_vipp_plus", 2},
    {82, "p_viff_plus", "fp_viff_plus", 2},
    {83, "vtv_vip_plus", "fvtv_vip_plus", 4},
    {84, "vtv_vip_proc", "fvtv_vip_proc", 4},
    {85, "vtv_vif_plus", "fvtv_vif_plus", 4},
    {86, "vtv_vif_proc", "fvtv_vif_proc", 4},
    {87, "vtv_pvip_plus", "fvtv_pvip_plus", 4},
    {88, "vtv_fvip_plus", "fvtv_fvip_plus", 4},
    {89, "vtv_pvipp_plus", "fvtv_pvipp_plus", 4},
    {90, "vtv_fvipp_plus", "fvtv_fvipp_plus", 4},
    {91, "vtv_pvi_plus", "fvtv_pvi_plus", 4},
    {92, "vtv_fvi_plus", "fvtv_fvi_plus", 4},
    {101, "v_p_sirka", "fv_p_sirka", 1},
    {102, "v_f_sirka", "fv_f_sirka", 1},
    {103, "v_p_v1", "fv_p_v1", 1},
    {104, "v_f_v1", "fv_f_v1", 1},
    {105, "v_p_vol", "fv_p_vol", 1},
    {106, "v_f_vol", "fv_f_vol", 1},
    {107, "v_p_v2", "fv_p_v2", 1},
    {108, "v_f_v2", "fv_f_v2", 1},
    {109, "p_p_sirka", "fp_p_sirka", 2},
    {110, "p_f_sirka", "fp_f_sirka", 2},
    {111, "p_p_v1", "fp_p_v1", 2},
    {112, "p_f_v1", "fp_f_v1", 2},
    {113, "p_p_vol", "fp_p_vol", 2},
    {114, "p_f_vol", "fp_f_vol", 2},
    {115, "p_p_v2", "fp_p_v2", 2},
    {116, "p_f_v2", "fp_f_v2", 2},
    {117, "g_p_obsyag", "fg_p_obsyag", 3},
    {118, "g_p_vaga", "fg_p_vaga", 3},
    {119, "g_f_obsyag", "fg_f_obsyag", 3},
    {120, "g_f_vaga", "fg_f_vaga", 3},
    {121, "g_p_v1", "fg_p_v1", 3},
    {122, "g_p_v2", "fg_p_v2", 3},
    {123, "g_f_v1", "fg_f_v1", 3},
    {124, "g_f_v2", "fg_f_v2", 3},
    {125, "g_p_zol", "fg_p_zol", 3},
    {126, "g_f_zol", "fg_f_zol", 3},
    {127, "g_p_v3", "fg_p_v3", 3},
    {128, "g_f_v3", "fg_f_v3", 3},
    {129, "g_p_sirka", "fg_p_sirka", 3},
    {130, "g_f_sirka", "fg_f_sirka", 3},
    {131, "g_p_p4", "fg_p_p4", 3},
    {132, "g_f_v4", "fg_f_v4", 3},
    {133, "g_p_vol", "fg_p_vol", 3},
    {134, "g_f_vol", "fg_f_vol", 3},
    {135, "g_p_v5", "fg_p_v5", 3},
    {136, "g_f_v5", "fg_f_v5", 3},
    {137, "g_p_cin", "fg_p_cin", 3},
    {138, "g_f_cin", "fg_f_cin", 3},
    {139, "g_p_v6", "fg_p_v6", 3},
    {140, "g_p_v7", "fg_p_v7", 3},
    {141, "g_f_v6", "fg_f_v6", 3},
    {142, "g_f_v7", "fg_f_v7", 3},
    {143, "g_p_vart", "fg_p_vart", 3},
    {144, "g_p_vvaga", "fg_p_vvaga", 3},
    {145, "g_f_vart", "fg_f_vart", 3},
    {146, "g_f_vvaga", "fg_f_vvaga", 3},
    {147, "g_p_v8", "fg_p_v8", 3},
    {148, "g_p_v9", "fg_p_v9", 3},
    {149, "g_f_v8", "fg_f_v8", 3},
    {150, "g_f_v9", "fg_f_v9", 3},
    {151, "vtv_p_zol", "fvtv_p_zol", 5},
    {152, "vtv_f_zol", "fvtv_f_zol", 5},
    {153, "vtv_p_v1", "fvtv_p_v1", 5},
    {154, "vtv_f_v1", "fvtv_f_v1", 5},
    {155, "vtv_p_sirka", "fvtv_p_sirka", 5},
    {156, "vtv_f_sirka", "fvtv_f_sirka", 5},
    {157, "vtv_p_v2", "fvtv_p_v2", 5},
    {158, "vtv_f_v2", "fvtv_f_v2", 5},
    {159, "vtv_p_vol", "fvtv_p_vol", 5},
    {160, "vtv_f_vol", "fvtv_f_vol", 5},
    {161, "vtv_p_v3", "fvtv_p_v3", 5},
    {162, "vtv_f_v3", "fvtv_f_v3", 5},
    {163, "vtv_p_cin", "fvtv_p_cin", 5},
    {164, "vtv_f_cin", "fvtv_f_cin", 5},
    {165, "vtv_p_v4", "fvtv_p_v4", 5},
    {166, "vtv_p_v5", "fvtv_p_v5", 5},
    {167, "vtv_f_v4", "fvtv_f_v4", 5},
    {168, "vtv_f_v5", "fvtv_f_v5", 5},
}};

// Previous-year inputs: number, letter, the value column the input answers to, and the input's own
// column name. The last two repeat a pair from kValues, so input 65, letter o, with t_f_cin and
// ft_f_cin matches value 30. All 32 point at _f_ columns, none at _p_ ones. Four value columns
// have two inputs under different letters: t_f_obsyag under p and y, t_f_cin under o and qu,
// vtv_f_obsyag under r and qn, vtv_f_vart under s and qf. A first-match search by column name
// therefore misses the second letter, while number and letter are unique.
constexpr std::array<BrandInput, 32> kInputs = {{
    {65, "o", "t_f_cin", "ft_f_cin"},         {66, "r", "vtv_f_obsyag", "fvtv_f_obsyag"},
    {67, "s", "vtv_f_vart", "fvtv_f_vart"},   {68, "t", "d_f_bal", "fd_f_bal"},
    {69, "p", "t_f_obsyag", "ft_f_obsyag"},   {70, "q", "t_f_kal", "ft_f_kal"},
    {93, "u", "v_f_obsyag", "fv_f_obsyag"},   {94, "v", "v_f_zol", "fv_f_zol"},
    {95, "w", "p_f_obsyag", "fp_f_obsyag"},   {96, "x", "p_f_zol", "fp_f_zol"},
    {97, "y", "t_f_obsyag", "ft_f_obsyag"},   {98, "z", "t_f_zol", "ft_f_zol"},
    {99, "qq", "t_f_sirka", "ft_f_sirka"},    {100, "qo", "t_f_vol", "ft_f_vol"},
    {169, "qj", "t_f_vart", "ft_f_vart"},     {170, "qn", "vtv_f_obsyag", "fvtv_f_obsyag"},
    {171, "qf", "vtv_f_vart", "fvtv_f_vart"}, {172, "qm", "v_f_sirka", "fv_f_sirka"},
    {173, "qv", "v_f_vol", "fv_f_vol"},       {174, "qw", "p_f_sirka", "fp_f_sirka"},
    {175, "qx", "p_f_vol", "fp_f_vol"},       {176, "qy", "g_f_obsyag", "fg_f_obsyag"},
    {177, "qz", "g_f_zol", "fg_f_zol"},       {178, "qp", "g_f_sirka", "fg_f_sirka"},
    {179, "qt", "g_f_vart", "fg_f_vart"},     {180, "qr", "g_f_vol", "fg_f_vol"},
    {181, "qs", "g_f_cin", "fg_f_cin"},       {182, "qk", "vtv_f_sirka", "fvtv_f_sirka"},
    {183, "qg", "vtv_f_vol", "fvtv_f_vol"},   {184, "qh", "vtv_f_cin", "fvtv_f_cin"},
    {185, "qu", "t_f_cin", "ft_f_cin"},       {186, "ql", "vtv_f_zol", "fvtv_f_zol"},
}};

// Each page row is a column name, a heading whose last line is the column's letter, and a wording
// without the letter where runs of underscores separate the parts. The heading's letter has to
// agree with kMap. Rows are grouped by measure and not by number: volume with its share and four
// deviations, then ash, sulphur and moisture with two deviations each, giving columns 1 to 4, 71
// to 74, 5, 6, 75, 76 and 101 to 108. In the deviation names, _p_ or vip goes with the plan and
// _f_ or vif with the fact.
constexpr std::array<BrandPageColumn, 20> kPage1 = {{
    {"v_p_obsyag", "План\nОбсяг\na", " План ________________________ Обсяг"},
    {"v_p_vaga", "План\nпит. вага\nb", "План _____________ пит. вага "},
    {"v_f_obsyag", "Факт\nОбсяг\nc", "Факт __________________ Обсяг "},
    {"v_f_vaga", "Факт\nпит. вага\nd", "Факт _____________ пит. вага "},
    {"v_vip_plus", "Відхилення від плану +, -\nxa", "Відхилення від плану +, -  "},
    {"v_vip_proc", "Відхилення від плану %\nxb", "Відхилення від плану % "},
    {"v_vif_plus", "Відхилення від факту +,-\nxc", "Відхилення від факту +,- "},
    {"v_vif_proc", "Відхилення від факту %\nxd", "Відхилення від факту % "},
    {"v_p_zol", "План\nЗольність\ne", "План ______________ Зольність  "},
    {"v_f_zol", "Факт\nЗольність\nf", " Факт ______________ Зольність "},
    {"v_vipp_plus", "Відхилення від плану +, -\nxe", "Відхилення від плану +, - "},
    {"v_viff_plus", "Відхилення від факту +, -\nxf", "Відхилення від факту +, - "},
    {"v_p_sirka", "План\nСірка\nea", "План ________________________ Сірка "},
    {"v_f_sirka", "Факт\nСірка\neb", "Факт _______________ Сірка "},
    {"v_p_v1", "Відхилення від плану +,-\nec", "Відхилення від плану +,- "},
    {"v_f_v1", "Відхилення від факту +, -\ned", "Відхилення від факту +, - "},
    {"v_p_vol", "План\nВолога\nef", "План ____________________________ Волога "},
    {"v_f_vol", "Факт\nВолога\neg", "Факт _______________________ Волога "},
    {"v_p_v2", "Відхилення від плану +, -\neh", "Відхилення від плану +, - "},
    {"v_f_v2", "Відхилення від факту +, -\nek", "Відхилення від факту +, - "},
}};

// Row for row the same layout as kPage1, with p_ in place of the leading v_: v_vipp_plus at index
// 10 there answers p_vipp_plus at index 10 here. A measure added to only one of the two breaks
// that match. The columns come as 7 to 10, 77 to 80, 11, 12, 81, 82 and 109 to 116. Three headings
// write the letter l as a capital, L, xL and eL, while kMap has l, xl and el, and the later pages
// do the same, so a lookup from a heading's letter has to ignore case.
constexpr std::array<BrandPageColumn, 20> kPage2 = {{
    {"p_p_obsyag", "План\nОбсяг\ng", "План __________________ Обсяг"},
    {"p_p_vaga", "План\nпит. вага\nh", "План __________________ пит. вага "},
    {"p_f_obsyag", "Факт\nОбсяг\nk", "Факт __________________ Обсяг "},
    {"p_f_vaga", "Факт\nпит. вага\nL", "Факт __________________ пит. вага"},
    {"p_vip_plus", "Відхилення від плану +, -\nxg", "Відхилення від плану +, - "},
    {"p_vip_proc", "Відхилення від плану %\nxh", "Відхилення від плану % "},
    {"p_vif_plus", "Відхилення від факту +, -\nxi", "Відхилення від факту +, -"},
    {"p_vif_proc", "Відхилення від факту %\nxk", "Відхилення від факту % "},
    {"p_p_zol", "План\nЗольність\nm", "План _____________ Зольність "},
    {"p_f_zol", "Факт\nЗольність\nn", "Факт _____________ Зольність "},
    {"p_vipp_plus", "Відхилення від плану +, -\nxL", "Відхилення від плану +, - "},
    {"p_viff_plus", "Відхилення від факту +, -\nxm", "Відхилення від факту +, - "},
    {"p_p_sirka", "План\nСірка\neL", "План _____________ Сірка "},
    {"p_f_sirka", "Факт\nСірка\nem", "Факт _____________ Сірка  "},
    {"p_p_v1", "Відхилення від плану +, -\nen", "Відхилення від плану +, -"},
    {"p_f_v1", "Відхилення від факту +, -\neo", "Відхилення від факту +, - "},
    {"p_p_vol", "План\nВолога\nep", "План ________________________ Волога "},
    {"p_f_vol", "Факт\nВолога\ner", "Факт ________________________ Волога "},
    {"p_p_v2", "Відхилення від плану +, -\nes", "Відхилення від плану +, - "},
    {"p_f_v2", "Відхилення від факту +, -\net", "Відхилення від факту +, - "},
}};

// Finished products, columns 117 to 150 in plain number order. The numbered suffixes carry no
// fixed meaning across pages: here v1 and v2 are the volume deviations in units and percent, v3 is
// ash, v4 sulphur, v5 moisture, v6 and v7 price, v8 and v9 cost, while on kPage1 and kPage2 v1 is
// sulphur and v2 moisture. Sulphur against the plan is named g_p_p4, and kMap and kValues use the
// same spelling, so a name built from the pattern, g_p_v4, finds no column. Volume and cost put
// the share right after each figure.
constexpr std::array<BrandPageColumn, 34> kPage3 = {{
    {"g_p_obsyag", "План\nОбсяг\nma", "План _____________ Обсяг"},
    {"g_p_vaga", "План\nпит. вага\nmb", "План _____________________ пит. вага"},
    {"g_f_obsyag", "Факт\nОбсяг\nmc", "Факт __________________________ Обсяг"},
    {"g_f_vaga", "Факт\nпит. вага\nmd", "Факт ________________________ пит. вага"},
    {"g_p_v1", "Відхилення від плану +,-\nme", "Відхилення від плану +,-"},
    {"g_p_v2", "Відхилення від плану %\nmf", "Відхилення від плану % "},
    {"g_f_v1", "Відхилення від факту +,-\nmg", "Відхилення від факту +,-"},
    {"g_f_v2", "Відхилення від факту %\nmh", "Відхилення від факту % "},
    {"g_p_zol", "План\nЗольність\nmk", "План ____________________ Зольність "},
    {"g_f_zol", "Факт\nЗольність\nmL", "Факт _______________________ Зольність"},
    {"g_p_v3", "Відх. від плану  +.-\nmm", "Відх. від плану  +.-  "},
    {"g_f_v3", "Відх. від  факту +,-\nmn", "Відх. від  факту +,- "},
    {"g_p_sirka", "План\nСірка\nmo", "План ________________________ Сірка"},
    {"g_f_sirka", "Факт\nСірка\nmp", "Факт __________________________ Сірка"},
    {"g_p_p4", "Відх. від плану +,-\nmr", "Відх. від плану +,-  "},
    {"g_f_v4", "Відх. від факту +,-\nms", "Відх. від факту +,- "},
    {"g_p_vol", "План\nВолога\nmt", "План _______________ Волога"},
    {"g_f_vol", "Факт\nВолога\nmu", "Факт __________________________________ Волога "},
    {"g_p_v5", "Відх. від плану +,-\nmv", "Відх. від плану +,- "},
    {"g_f_v5", "Відх. від факту +,-\nmw", "Відх. від факту +,- "},
    {"g_p_cin", "План\nЦіна 1 т\nmx", "План _________________ Ціна 1 т"},
    {"g_f_cin", "Факт\nЦіна 1 т\nmy", "Факт ____________________ Ціна 1 т"},
    {"g_p_v6", "Відх. від плану      +,-\nmz", "Відх. від плану      +,- "},
    {"g_p_v7", "Відх. від плану %\nna", "Відх. від плану % "},
    {"g_f_v6", "Відх. від факту +,-\nnb", "Відх. від факту +,-"},
    {"g_f_v7", "Відх. від факту %\nnc", "Відх. від факту %  "},
    {"g_p_vart", "План\nВартість\nnd", "План _______________ Вартість "},
    {"g_p_vvaga", "План\nпит. вага\nne", "План _____________________ пит. вага "},
    {"g_f_vart", "Факт\nВартість\nnf", "Факт ________________________ Вартість"},
    {"g_f_vvaga", "Факт\nпит. вага\nng", "Факт ________________________ пит. вага"},
    {"g_p_v8", "Відх від плану +,-\nnh", "Відх від плану +,-"},
    {"g_p_v9", "Відх. від плану %\nnk", "Відх. від плану %"},
    {"g_f_v8", "Відх. від факту +,-\nnL", "Відх. від факту +,- "},
    {"g_f_v9", "Відх. від факту %\nnm", "Відх. від факту % "},
}};

// Holds the same 34 measures in the same order as kPage3, but takes them from three number ranges:
// 13 to 16, 83 to 86, 17, 18, 87, 88, 19, 20, 89, 90, 21, 22, 91, 92, then 29 to 42.
// Near-identical names stand for different measures: vtv_vip_plus is volume, vtv_pvip_plus ash,
// vtv_pvipp_plus sulphur and vtv_pvi_plus moisture, all against the plan. Price deviations end in
// vplus and vproc, cost ones in vvplus and vvproc. The t_ columns 23 to 28, t_p_plus and t_p_proc
// among them, are left out, as their page 0 in kValues says.
constexpr std::array<BrandPageColumn, 34> kPage4 = {{
    {"t_p_obsyag", "План\nОбсяг\naa", "План _______________________ Обсяг "},
    {"t_p_vaga", "План\nпит. вага\nab", "План ____________________________ пит. вага "},
    {"t_f_obsyag", "Факт\nОбсяг\nac", "Факт _________________________________ Обсяг "},
    {"t_f_vaga", "Факт\nпит. вага\nad", "Факт ______________________________ пит. вага "},
    {"vtv_vip_plus", "Відх. від плану +,-\nxn", "Відх. від плану +,-"},
    {"vtv_vip_proc", "Відх. від плану %\nxo", "Відх. від плану % "},
    {"vtv_vif_plus", "Відх. від факту +,-\nxp", "Відх. від факту +,- "},
    {"vtv_vif_proc", "Відх. від факту %\nxr", "Відх. від факту %"},
    {"t_p_zol", "План\nЗольність\nae", "План _________________ Зольність "},
    {"t_f_zol", "Факт\nЗольність\naf", "Факт _____________________________ Зольність "},
    {"vtv_pvip_plus", "Відх. від плану +,-\nxs", "Відх. від плану +,- "},
    {"vtv_fvip_plus", "Відх. від факту +,-\nxt", "Відх. від факту +,- "},
    {"t_p_sirka", "План\nСірка\nag", "План _____________________________ Сірка "},
    {"t_f_sirka", "Факт\nСірка\nah", "Факт ___________________________ Сірка"},
    {"vtv_pvipp_plus", "Відх. від плану +, -\nxq", "Відх. від плану +, -"},
    {"vtv_fvipp_plus", "Відх. від факту +,-\nxu", "Відх. від факту +,- "},
    {"t_p_vol", "План\nВолога\nak", "План ______________________ Волога "},
    {"t_f_vol", "Факт\nВолога\naL", "Факт __________________________ Волога "},
    {"vtv_pvi_plus", "Відх. від плану +,-\nxv", "Відх. від плану +,-  "},
    {"vtv_fvi_plus", "Відх. від факту +,-\nxw", "Відх. від факту +,-  "},
    {"t_p_cin", "План\nЦіна 1 т\nba", "План ____________ Ціна 1 т "},
    {"t_f_cin", "Факт\nЦіна 1 т\nbb", "Факт _________________________ Ціна 1 т "},
    {"t_p_vplus", "Відх. від плану +,-\nbc", "Відх. від плану +,-"},
    {"t_p_vproc", "Відх. від плану %\nbd", "Відх. від плану % "},
    {"t_f_vplus", "Відх. від факту +,-\nbe", "Відх. від факту +,- "},
    {"t_f_vproc", "Відх. від факту %\nbf", "Відх. від факту % "},
    {"t_p_vart", "План\nВартість\nbg", "План ___________________ Вартість"},
    {"t_p_vvaga", "План\nпит. вага\nbh", "План _____________________________ пит. вага "},
    {"t_f_vart", "Факт\nВартість\nbk", "Факт _________________________ Вартість"},
    {"t_f_vvaga", "Факт\nпит. вага\nbL", "Факт ______________________ пит. вага "},
    {"t_p_vvplus", "Відх. від плану +,-\nbm", "Відх. від плану +,-"},
    {"t_p_vvproc", "Відх. від плану %\nbn", "Відх. від плану % "},
    {"t_f_vvplus", "Відх. від факту +,-\nbo", "Відх. від факту +,-"},
    {"t_f_vvproc", "Відх. від факту %\nbp", "Відх. від факту % "},
}};

// Columns 43 to 48, then 151 to 168, then 49 to 54, so cost, numbered early, closes the page as on
// kPage3 and kPage4. Shares are missing here: volume and cost have only plan, fact and four
// deviations, which makes 30 rows against 34. The suffixes shift again: v1 is ash, v2 sulphur, v3
// moisture, v4 and v5 price in units and percent. Volume deviations are vtv_p_plus and vtv_p_proc,
// cost ones vtv_p_vplus and vtv_p_vproc, with _f_ for those against the fact. On kPage4 the vplus
// and vproc endings belong to price, so headings cannot be copied by suffix.
constexpr std::array<BrandPageColumn, 30> kPage5 = {{
    {"vtv_p_obsyag", "План\nОбсяг\nca", "План __________________________ Обсяг"},
    {"vtv_f_obsyag", "Факт\nОбсяг\ncb", "Факт ________________________ Обсяг "},
    {"vtv_p_plus", "Відх. від плану +,-\ncc", "Відх. від плану +,- "},
    {"vtv_p_proc", "Відх. від плану %\ncd", "Відх. від плану % "},
    {"vtv_f_plus", "Відх. від факту +,-\nce", "Відх. від факту +,-"},
    {"vtv_f_proc", "Відх. від факту %\ncf", "Відх. від факту % "},
    {"vtv_p_zol", "План\nЗольність\noa", "План _________________ Зольність "},
    {"vtv_f_zol", "Факт\nЗольність\nob", "Факт ____________________________ Зольність"},
    {"vtv_p_v1", "Відх. від плану +,-\noc", "Відх. від плану +,- "},
    {"vtv_f_v1", "Відх. від факту +,-\nod", "Відх. від факту +,-"},
    {"vtv_p_sirka", "План\nСірка\noe", "План __________________________ Сірка "},
    {"vtv_f_sirka", "Факт\nСірка\nof", "Факт __________________ Сірка"},
    {"vtv_p_v2", "Відх. від плану +,-\nog", "Відх. від плану +,-"},
    {"vtv_f_v2", "Відх. від факту +,-\noh", "Відх. від факту +,-  "},
    {"vtv_p_vol", "План\nВолога\nok", "План ______________________________ Волога "},
    {"vtv_f_vol", "Факт\nВолога\noL", "Факт ___________________________________ Волога "},
    {"vtv_p_v3", "Відх.від плану +,-\nom", "Відх.від плану +,-"},
    {"vtv_f_v3", "Відх. від факту +,-\non", "Відх. від факту +,- "},
    {"vtv_p_cin", "План\nЦіна 1 т\nop", "План ____________________________ Ціна 1 т"},
    {"vtv_f_cin", "Факт\nЦіна 1 т\nor", "Факт __________________________ Ціна 1 т"},
    {"vtv_p_v4", "Відх. від плану +,-\nos", "Відх. від плану +,- "},
    {"vtv_p_v5", "Відх. від плану %\not", "Відх. від плану % "},
    {"vtv_f_v4", "Відх. від факту +.-\nou", "Відх. від факту +.- "},
    {"vtv_f_v5", "Відх. від факту %\nov", "Відх. від факту % "},
    {"vtv_p_vart", "План\nВартість\ncg", "План _______________________________ Вартість"},
    {"vtv_f_vart", "Факт\nВартість\nch", "Факт ___________________________ Вартість"},
    {"vtv_p_vplus", "Відх. від плану +,-\nck", "Відх. від плану +,- "},
    {"vtv_p_vproc", "Відх. від плану %\ncL", "Відх. від плану % "},
    {"vtv_f_vplus", "Відх. від факту +,-\ncm", "Відх. від факту +,- "},
    {"vtv_f_vproc", "Відх. від факту %\ncn", "Відх. від факту %"},
}};

// Columns 55 to 64 in number order: plan and fact for the raw-coal balance and the yield, then six
// fact-only stock rows, with no deviations. The stocks are two sets of total, mines and factories,
// told apart by a doubled last letter: d_f_ost is at 01.01, d_f_ostt for the reporting month.
// Headings have three or four lines here and two for deviations elsewhere, so the letter is found
// after the last line break, not on a fixed line. The third text is its own wording: for d_f_ostt
// it ends in 01. where the heading names the month.
constexpr std::array<BrandPageColumn, 10> kPage6 = {{
    {"d_p_bal", "План\nБаланс рядового вугілля\nda",
     "План __________________________ Баланс рядового вугілля "},
    {"d_f_bal", "Факт\nБаланс рядового вугілля\ndb", "Факт ________________________ Баланс рядового вугілля"},
    {"d_p_vuh", "План\nВихід продуктів збагачення\ndc",
     "План _________________________ Вихід продуктів збагачення "},
    {"d_f_vuh", "Факт\nВихід продуктів збагачення\ndd", "Факт ________________ Вихід продуктів збагачення"},
    {"d_f_ost", "Факт\nЗалишки на складах всього на 01.01\nde",
     "Факт _______________________________ Залишки на складах всього на 01.01"},
    {"d_f_shaht", "Факт\nв т.ч. на складах\nшахти\ndf",
     "Факт  _______________________________ в т.ч. на складах ____________________ шахти"},
    {"d_f_fabr", "Факт\nв т.ч. на складах\nзбагач. фабрики\ndg",
     "Факт ____________________________ в т.ч. на складах _________________________ збагач. фабрики "},
    {"d_f_ostt", "Факт\nЗалишки на складах всього на звытний місяць\ndh",
     "Факт ____________________________ Залишки на складах всього на 01."},
    {"d_f_shahtt", "Факт\nв т.ч. на складах\nшахти\ndk",
     "Факт ______________ в т.ч. на складах _________________________________ шахти  "},
    {"d_f_fabrr", "Факт\nв т.ч. на складах\nзбагач. фабрики\ndL",
     "Факт _______________________ в т.ч. на складах ______________ збагач. фабрики  "},
}};

// Page n of kValues is the entry at index n minus 1, so moving a page here means changing the page
// field of its columns there. With v_p_zol the field is 1 and index 0 gives kPage1, where that
// name is found; with t_p_kal it is 0, for which there is no entry, and a reader has to test that
// before subtracting. The pages hold 20, 20, 34, 34, 30 and 10 columns, 148 in all, which with the
// six unpaged ones makes the 154 values. The page tables stand above this one because its constant
// initialiser names them.
constexpr std::array<BrandPage, 6> kPages = {{
    {"Видобуток", kPage1},
    {"Переробка", kPage2},
    {"Готова вугільна продукція", kPage3},
    {"Товарна вугільна продукція", kPage4},
    {"ВТП", kPage5},
    {"Перевірка", kPage6},
}};

}  // namespace

// The letter map by column number: column n is at index n minus 1, so index 64 is column 65,
// letter o. A row inserted in the middle would shift all later columns away from the numbers
// written out in kValues and kInputs, so new ones belong at the end, from 187. An input is told by
// its empty third field, a value by an at sign followed by its own name. The letters are unique,
// but four input names occur twice, such as ft_f_obsyag under p and y. The letters i and j are not
// used alone, though xi and qj exist.
std::span<const LetterColumn> brandLetterMap() { return kMap; }

// Includes the six columns on no page, so a caller that fills pages has to skip page 0. Rows rise
// by number, which allows a binary search; indexing past 64 subtracts 7 for columns 71 to 92 and
// 15 for 101 to 168: column 125 is at index 110. The span views the constant array, which lasts
// for the whole run, so the caller may keep it. The size is part of the array's type: an extra row
// does not compile, a missing one leaves a value-initialised row at the end that the span covers.
std::span<const BrandValue> brandValues() { return kValues; }

// The inputs rise by number in three runs: 65 to 70 from index 0, 93 to 100 from index 6 and 169
// to 186 from index 14. Together with the value columns they cover 1 to 186 with no number used
// twice. Each letter and own name has to equal the entry of the same number in kMap: number 99 is
// qq with ft_f_sirka in both. The link to a value column goes by name, as the row holds no value
// number: for 99 that is t_f_sirka, found as column 20 in kValues.
std::span<const BrandInput> brandInputs() { return kInputs; }

// The pages come in the order that the page field of kValues counts them. A page row holds no
// column number, so the way from a page to the rest of a column's data is its name: v_vip_plus on
// the first page leads to 71 in kValues, and that number to letter xa in kMap. Value names are
// unique in kValues, so the search has one result. The inputs are on none of the pages under their
// own names; they are reached through brandInputs.
std::span<const BrandPage> brandPages() { return kPages; }

}  // namespace pelt::reports::branch

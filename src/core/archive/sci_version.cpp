/*
 * Holds the fixed table of interpreter generations: one row per generation, with columns in
 * SciVersion's field order giving each resource kind's format, the highest method, the volume
 * layout and the type mask.
 */
#include "core/archive/sci_version.h"

namespace kestrane {

namespace {
// A one-letter alias, so that unused kinds still line up in the table's columns.
constexpr uint16_t X = kUnused;
}

// Rows are looked up by position (kRowSci11 and the others), so their order matters; the id column
// is not the position, since rows 4 and 5 both have id 5.
const std::array<SciVersion, kSciVersionCount> kSciVersions = {{
    // name                               id  scr view pic cur font voc pal map max vol mask
    {"SCI 0.000.xxx (ORIGINAL)",           0, 1, 1, 1, 1, 1, 1, X, 0, 2, 0, 0x3DF},
    {"SCI 0.000.xxx (SECOND GEN)",         1, 2, 1, 1, 1, 1, 1, X, 0, 2, 0, 0x3DF},
    {"SCI 1.000.xxx (EGA,ORIGINAL)",       2, 3, 1, 2, 1, 2, 2, X, 0, 2, 0, 0x3DF},
    {"SCI 1.000.xxx (EGA,SECOND GEN)",     3, 3, 1, 2, 1, 2, 2, X, 0, 3, 1, 0x3DF},
    {"SCI 1.000.xxx (EGA,THIRD GEN)",      5, 3, 1, 2, 1, 2, 2, X, 1, 4, 2, 0xBDF},
    {"SCI 1.000.xxx (VGA,ORIGINAL)",       5, 3, 2, 3, 2, 2, X, 1, 1, 4, 2, 0xBDF},
    {"SCI 1.000.xxx (AMIGA)",              6, 3, 3, 4, 2, 2, X, 2, 1, 4, 2, 0xBDF},
    {"SCI 1.000.xxx (VGA,SECOND GEN)",     7, 3, 2, 3, 2, 2, X, 1, 2, 4, 2, 0xBDF},
    {"SCI 1.001.xxx (ORIGINAL)",           8, 4, 5, 5, 2, 2, X, 3, 3, 123, 3, 0x3FFDF},
    {"SCI32 (THE ULTIMATE SCI!)",          9, 5, 5, 6, 2, 2, X, 3, 4, 123, 4, 0xFFFFFDF},
    {"LSCI (On-Line SCI)",                10, 3, 2, 3, 2, 2, X, 1, 1, 8, 5, 0xBDF},
}};

}  // namespace kestrane

#pragma once

#include "core/pass_record.h"

// Whether the learner fills in the cell of a column before the list in the
// row of pass i (the totals row for 0) on the sheet: on a worksheet j and
// the costs of every pass, and the totals of the costs. Each such cell has
// a rule or a box to write on, in whatever way its format can draw one.
inline bool learnerFills(Sheet sheet, Column column, int i)
{
    if (sheet != Sheet::Worksheet || i < 0) {
        return false;
    }
    const bool cost = column == Column::Compares || column == Column::Swaps;
    return cost || (i > 0 && column == Column::J);
}

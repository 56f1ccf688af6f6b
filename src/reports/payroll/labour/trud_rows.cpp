/*
 * Writes computed rows into trud, either after the rows already there or, through the same insert
 * loop, after emptying the table.
 */
#include "reports/payroll/labour/trud_rows.h"

#include "platform/db/table.h"

namespace pelt::reports::payroll::labour {

void replaceTrudRows(db::Table& trud, const std::vector<TrudRow>& rows) {
    trud.zap();
    appendTrudRows(trud, rows);
}

void appendTrudRows(db::Table& trud, const std::vector<TrudRow>& rows) {
    // Unset fields are written too, as the zeros and empty texts TrudRow starts with, so none of
    // these columns is left out.
    for (const TrudRow& r : rows)
        trud.insert({{"rad", r.rad},
                     {"what", r.what},
                     {"razdel", r.razdel},
                     {"sum_mon", r.sumMon},
                     {"summe", r.summe},
                     {"monthi", r.monthi},
                     {"fot", r.fot},
                     {"sr_kol", r.srKol},
                     {"chas", r.chas},
                     {"kol", r.kol},
                     {"sumall", r.sumall}});
}

}  // namespace pelt::reports::payroll::labour

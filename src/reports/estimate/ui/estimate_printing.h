#pragma once
// The estimate editor's print command printrep: the print choice, the kind's dialog, the data set and
// the layout in preview.
class QWidget;

#include "framework/print/print_job.h"

namespace pelt::reports::estimate::ui {

class EstimateWindow;

void printrep(EstimateWindow& window);
// Fills the job's layout and shows it in preview; a failure is reported in a message.
void previewPrint(print::PrintJob job, QWidget* parent);

}  // namespace pelt::reports::estimate::ui

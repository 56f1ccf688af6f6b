#pragma once
// The estimate editor's print command printrep: the print choice, the kind's dialog, the data set and
// the layout in preview.
class QWidget;

namespace pelt::reports::estimate::ui {

class EstimateWindow;

void printrep(EstimateWindow& window);

}  // namespace pelt::reports::estimate::ui

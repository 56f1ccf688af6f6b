#pragma once
// The print preview the program's windows hand their print jobs to: rendered from the rep/ layouts and
// shown modal over the main window; a layout that cannot be rendered is reported.
#include <functional>

#include "framework/print/print_job.h"

namespace pelt::app {

class MainWindow;

std::function<void(const print::PrintJob&)> previewOn(MainWindow& window);

}  // namespace pelt::app

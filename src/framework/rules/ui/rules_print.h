#pragma once
// The print preview of a rule print (the check's result lines, the rule list).
#include <string>

#include "framework/print/print_job.h"

class QWidget;

namespace pelt::framework::rules {

// The requisites of the current organisation for a print of `period`.
print::PrintRequisites currentRequisites(std::string period);
// Renders the job from the program's layouts and previews it; a failure is shown as a message.
void previewRulesPrint(const print::PrintJob& job, QWidget* parent);

}  // namespace pelt::framework::rules

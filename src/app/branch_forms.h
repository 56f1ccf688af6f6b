#pragma once
// Registers the branch report launcher and the branch report windows it opens (the labour report).
#include "reports/branch/prints/labour_period_print.h"

namespace pelt::app {

class FormRegistry;
class MainWindow;

void registerBranchForms(FormRegistry& forms, MainWindow& window);

// The labour report's period print of the current organisation: its names, kind, subordinates by iord
// and signatures.
reports::branch::LabourPrintRequest labourPrintRequest(const reports::branch::PrintPeriod& period);

}  // namespace pelt::app

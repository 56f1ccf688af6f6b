#pragma once
// The framework's outside-table connector under the names the treasury imports use.
#include "framework/imports/outside_table.h"
#include "framework/imports/source_files.h"

namespace pelt::reports::treasury::imports {

using framework::imports::checkSourceFiles;
using framework::imports::configuredPath;
using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::leadingNumber;
using framework::imports::readColumns;
using framework::imports::SourceFile;
using framework::imports::trim;
using framework::imports::ymd;

}  // namespace pelt::reports::treasury::imports

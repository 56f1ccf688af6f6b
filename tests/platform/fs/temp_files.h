#pragma once
// Scratch folders and byte files for the file-access tests.
#include "platform/text/temp_dir.h"

namespace pelt::fs::test_support {

using text::test_support::readBytes;
using text::test_support::TempDir;
using text::test_support::writeBytes;

}  // namespace pelt::fs::test_support

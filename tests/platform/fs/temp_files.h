#pragma once
// Scratch folders and byte files for the file-access tests.
#include "support/temp_dir.h"

namespace pelt::fs::test_support {

using pelt::test::readBytes;
using pelt::test::TempDir;
using pelt::test::writeBytes;

}  // namespace pelt::fs::test_support

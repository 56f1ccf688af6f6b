#pragma once
// Letter case of single Windows-1251 bytes.

namespace lotrix {

// The capital of a Latin or Cyrillic small letter of Windows-1251; any other byte unchanged.
char cp1251Upper(char ch);

}  // namespace lotrix

#pragma once
// The C interface of liblotrix.so, as the program declares it at its call sites.
#define LOTRIX_API extern "C" __attribute__((visibility("default")))

// Writes "Lotrix <version>" into buffer (at most size bytes, zero-terminated); returns the length.
LOTRIX_API int AboutDLL(char* buffer, int size);

#pragma once
// libarchive converts entry names through the thread's LC_CTYPE; in the "C" locale every non-ASCII name
// fails. This switches the calling thread to C.UTF-8 for the scope's lifetime.
#include <locale.h>

namespace pelt::fs {

class ScopedUtf8Locale {
public:
    ScopedUtf8Locale();
    ~ScopedUtf8Locale();
    ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
    ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

private:
    locale_t utf8_;
    locale_t previous_ = nullptr;
};

}  // namespace pelt::fs

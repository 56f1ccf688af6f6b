/*
 * Swaps a C.UTF-8 character locale in for the calling thread and back; when it cannot be created,
 * the thread's locale stays untouched.
 */
#include "platform/fs/utf8_locale.h"

namespace pelt::fs {

ScopedUtf8Locale::ScopedUtf8Locale() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
    if (utf8_ != nullptr) previous_ = uselocale(utf8_);
}

ScopedUtf8Locale::~ScopedUtf8Locale() {
    if (utf8_ == nullptr) return;
    // The previous locale goes back first, because a locale still in use must not be freed.
    uselocale(previous_);
    freelocale(utf8_);
}

}  // namespace pelt::fs

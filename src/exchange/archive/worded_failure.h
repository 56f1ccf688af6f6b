#pragma once
// A file operation that another program's receive or send cut short (a folder emptied or refilled while it
// was read) is said in words: what could not be done, and that nothing changed.
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "exchange/archive/graft.h"

namespace pelt::exchange::archive {

// Runs `work`; a filesystem error it throws becomes an ArchiveRefusal saying that `doing` was not done.
// The caller's own undo has run by then: nothing of the installation changed.
template <class Work>
auto wordingFileErrors(std::string_view doing, Work&& work) {
    try {
        return work();
    } catch (const std::filesystem::filesystem_error& error) {
        throw ArchiveRefusal(fmt::format(
            "{} не виконано: файли {} змінила інша операція (можливо, інший користувач одночасно приймає "
            "або передає дані).\nНічого не змінено. Повторіть дію, коли її буде завершено.",
            doing, error.path1().empty() ? std::string("каталогу") : error.path1().string()));
    }
}

}  // namespace pelt::exchange::archive

/*
 * Keeps a small locked file for as long as a head take runs, so that a later start can tell a
 * running take from one that broke off. The constructor locks and writes it, done() removes it,
 * and interruptedHeadTake() reads what was left behind.
 */
#include "exchange/head/take_record.h"

#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "exchange/transfer/transfer_send.h"

namespace pelt::exchange::head {

namespace stdfs = std::filesystem;

stdfs::path headTakeRecordOf(const stdfs::path& programFolder) {
    return programFolder / "db_receiving" / "head_take.txt";
}

TakeRecord::TakeRecord(const stdfs::path& file, const std::string& what) : file_(file) {
    if (file_.empty()) return;
    std::error_code ec;
    stdfs::create_directories(file_.parent_path(), ec);
    lock_ = fs::FileLock::take(file_, fs::FileLock::Open::Create);
    const int fd = lock_ ? lock_->descriptor() : -1;
    // The old text is cut off after the lock is held, so a second program cannot wipe the record
    // of a running take. fsync puts the text on disk before the caller goes on to change data.
    const bool written = lock_ && ::ftruncate(fd, 0) == 0 &&
                         ::write(fd, what.data(), what.size()) == static_cast<ssize_t>(what.size()) &&
                         ::fsync(fd) == 0;
    if (written) return;
    lock_.reset();
    throw transfer::TransferError(fmt::format(
        "Приймання не розпочато: не вдалося записати відмітку {} (можливо, приймання вже виконує інший "
        "користувач). Нічого не змінено.",
        file_.string()));
}

// The file is removed while still locked; unlocking first would leave a moment in which a finished
// take looks interrupted.
void TakeRecord::done() {
    if (file_.empty()) return;
    std::error_code ignored;
    stdfs::remove(file_, ignored);
    lock_.reset();
}

std::optional<std::string> interruptedHeadTake(const stdfs::path& file) {
    // A record held is a take that still runs.
    if (fs::lockHolderOf(file) != fs::LockHolder::Stale) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string what((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fmt::format(
        "Приймання даних підпорядкованих організацій ({}) перервано: дані взято не для всіх організацій "
        "або суми за деревом не оновлено.\nЗапустіть приймання ще раз: воно завершить його, вже взяті рядки "
        "буде замінено тими самими.",
        what);
}

}  // namespace pelt::exchange::head

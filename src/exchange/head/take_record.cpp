#include "exchange/head/take_record.h"

#include <fcntl.h>
#include <sys/file.h>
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
    fd_ = ::open(file_.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    const bool written = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::ftruncate(fd_, 0) == 0 &&
                         ::write(fd_, what.data(), what.size()) == static_cast<ssize_t>(what.size()) &&
                         ::fsync(fd_) == 0;
    if (written) return;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw transfer::TransferError(fmt::format(
        "Приймання не розпочато: не вдалося записати відмітку {} (можливо, приймання вже виконує інший "
        "користувач). Нічого не змінено.",
        file_.string()));
}

TakeRecord::~TakeRecord() {
    if (fd_ >= 0) ::close(fd_);
}

void TakeRecord::done() {
    if (file_.empty()) return;
    std::error_code ignored;
    stdfs::remove(file_, ignored);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<std::string> interruptedHeadTake(const stdfs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Held: a take that still runs.
    const bool running = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    if (running) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string what((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fmt::format(
        "Приймання даних підпорядкованих організацій ({}) перервано: дані взято не для всіх організацій "
        "або суми за деревом не оновлено.\nЗапустіть приймання ще раз: воно завершить його, вже взяті рядки "
        "буде замінено тими самими.",
        what);
}

}  // namespace pelt::exchange::head

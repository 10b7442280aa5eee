#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <random>
#include <string_view>

namespace platform {
namespace {

QString qpath(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

bool writeAll(int fd, BytesView contents)
{
    const char* at = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr unsigned TemporaryAttempts = 100;

// A name in the folder that nothing uses yet, hidden and marked as ours:
// "." + the target's name + "." + eight hex digits + the attempt + "~".
std::string temporaryName(const std::string& folder, const std::string& base, unsigned attempt)
{
    static std::mt19937 generator{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x%u~", static_cast<unsigned>(generator()), attempt);
    return folder + "/." + base + suffix;
}

// Whether `name` is one that temporaryName gives for the target `base`.
bool isTemporaryNameOf(std::string_view name, std::string_view base)
{
    if (name.size() < base.size() + 12 || name[0] != '.' || name.substr(1, base.size()) != base ||
        name[base.size() + 1] != '.' || name.back() != '~')
        return false;
    const std::string_view mark = name.substr(base.size() + 2, name.size() - base.size() - 3);
    if (mark.size() < 9 || mark.size() > 10)
        return false;
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!std::all_of(mark.begin(), mark.begin() + 8, isHex) || !std::all_of(mark.begin() + 8, mark.end(), isDigit))
        return false;
    // The attempt, 0 to 99, written without leading zeros.
    return mark.size() == 9 || mark[8] != '0';
}

// Removes what saves of `base` that were stopped half-way (the program
// killed between naming its temporary file and renaming it) left in the
// folder: only regular files of this user with such a temporary name, and
// none that a save under way holds locked.
void removeLeftoverTemporaries(const std::string& folder, const std::string& base)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int dir = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryNameOf(entry->d_name, base))
            continue;
        Descriptor file(::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat opened {};
        if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid() || ::flock(file.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was looked at under that name.
        struct stat named {};
        if (::fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(listing);
}

// Gives the written file without a name a temporary name in the folder.
bool linkUnnamed(int fd, const std::string& folder, const std::string& base, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (unsigned attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        name = temporaryName(folder, base, attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Puts the temporary file in the target's place, or removes it.
bool renameOrRemove(const std::string& temporary, const std::string& target)
{
    if (::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

void beforeRename()
{
    if (writeFileBeforeRename())
        writeFileBeforeRename()();
}

// Where the file system has no files without a name: a named temporary file,
// removed again whenever the write fails.
bool writeThroughNamedTemporary(const std::string& folder, const std::string& base, const std::string& target,
                                BytesView contents, const struct stat* existing)
{
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < TemporaryAttempts && fd < 0; ++attempt) {
        temporary = temporaryName(folder, base, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // Locked while it has its name, so that another save's clean-up passes it by.
    Descriptor file(fd);
    ::flock(fd, LOCK_EX);
    const bool written = writeAll(fd, contents) && (!existing || ::fchmod(fd, existing->st_mode & 07777) == 0) &&
                         ::fsync(fd) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    beforeRename();
    return renameOrRemove(temporary, target);
}

// The contents go into a file without a name: if anything fails, or the
// program is stopped, before it is named, the system discards it. It is
// locked while it has its temporary name (see removeLeftoverTemporaries).
bool writeThroughUnnamed(const std::string& folder, const std::string& base, const std::string& target,
                         BytesView contents, const struct stat* existing)
{
    Descriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.fd < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return false;
        return writeThroughNamedTemporary(folder, base, target, contents, existing);
    }
    if (!writeAll(file.fd, contents) || (existing && ::fchmod(file.fd, existing->st_mode & 07777) != 0) ||
        ::fsync(file.fd) != 0)
        return false;
    ::flock(file.fd, LOCK_EX);
    beforeRename();
    std::string temporary;
    if (!linkUnnamed(file.fd, folder, base, temporary)) {
        // No /proc to name it by: write the contents again through a named file.
        file.close();
        return writeThroughNamedTemporary(folder, base, target, contents, existing);
    }
    return renameOrRemove(temporary, target);
}

} // namespace

ReadStatus readFile(const std::string& path, std::size_t maxBytes, Bytes& out)
{
    out.clear();
    // Not blocking: opening a pipe would otherwise wait for a writer.
    Descriptor file(::open(nativePath(qpath(path)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return ReadStatus::Unreadable;
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
        return ReadStatus::TooLarge;
    Bytes data;
    data.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    while (true) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadStatus::Unreadable;
        if (n == 0)
            break;
        // The file may have grown since its size was taken.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes)
            return ReadStatus::TooLarge;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    out = std::move(data);
    return ReadStatus::Read;
}

std::optional<Bytes> readFile(const std::string& path)
{
    Bytes bytes;
    if (readFile(path, std::numeric_limits<std::size_t>::max(), bytes) != ReadStatus::Read)
        return std::nullopt;
    return bytes;
}

std::function<void()>& writeFileBeforeRename()
{
    static std::function<void()> hook;
    return hook;
}

bool writeFile(const std::string& path, BytesView contents)
{
    // A symbolic link keeps pointing at the file it named.
    QFileInfo info(qpath(path));
    QString targetPath = info.filePath();
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        targetPath = info.canonicalFilePath();
    const QFileInfo target(targetPath);
    const std::string targetName = nativePath(target.absoluteFilePath());
    const std::string folder = nativePath(target.absolutePath());
    const std::string base = nativePath(target.fileName());

    struct stat existing {};
    const bool exists = ::stat(targetName.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || ::access(targetName.c_str(), W_OK) != 0))
        return false;  // a folder, a device or a write-protected file is never replaced

    const bool written = writeThroughUnnamed(folder, base, targetName, contents, exists ? &existing : nullptr);
    // A save stopped half-way (the program killed while its temporary file
    // had a name) left that file behind; this save of the same file removes it.
    removeLeftoverTemporaries(folder, base);
    return written;
}

bool fileExists(const std::string& path)
{
    const QFileInfo info(qpath(path));
    return info.exists() && !info.isDir();
}

std::string programFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::vector<std::string> commandLineArguments()
{
    std::vector<std::string> out;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        out.push_back(args[i].toStdString());
    return out;
}

std::string userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder.toStdString();
}

} // namespace platform

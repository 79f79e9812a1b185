#include "platform/store_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tf::store_files {

namespace {

// No person names a file like this, so the sweep at start-up takes nothing of the player's.
const char* const kTempMark = ".tanglefire-save.";
const char* const kAsideMark = ".corrupt.";
const char* const kLockMark = ".lock";
const char* const kPresenceMark = ".running";
constexpr int kMaxLinkHops = 16;
constexpr size_t kLongestSuffix = 24;  // the temporary mark and six characters
// A save of the largest store takes well under a second; ten minutes covers a stalled disk.
constexpr time_t kStaleSeconds = 600;

std::string LeafOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOrDot(const std::string& path) {
    const std::string dir = DirOf(path);
    return dir.empty() ? (path[0] == '/' ? "/" : ".") : dir;
}

// Every name in the folder that begins with `prefix`, with what follows the prefix.
std::vector<std::string> Suffixes(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            out.push_back(name.substr(prefix.size()));
    }
    ::closedir(d);
    return out;
}

// Returns -1 for anything but plain digits. The limit of nine digits keeps the value within a
// 32-bit long, with room to add one.
long Counter(const std::string& s) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::strtol(s.c_str(), nullptr, 10);
}

// Never replaces an existing name: where the kernel cannot promise that, a hard link can.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Just these two errors mean that the kernel or file system lacks the flag. Others, such as
    // EEXIST, are real answers and go back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // link fails with EEXIST if the name is taken, which keeps the promise not to overwrite. For a
    // moment the file has both names, so an interruption here loses no data.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may take less than it was offered, so the loop goes on from what was accepted, and
        // a call interrupted by a signal is tried again.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Makes a finished rename survive a power cut; failing here loses nothing already written.
void SyncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool MakeDirs(const std::string& dir) {
    if (dir.empty()) return true;
    std::string partial = dir[0] == '/' ? "/" : "";
    std::stringstream ss(dir);
    std::string piece;
    while (std::getline(ss, piece, '/')) {
        if (piece.empty()) continue;
        partial += piece + "/";
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The characters mkostemp puts in place of its six X.
bool IsTempSuffix(const std::string& s) {
    return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool IsStaleTemp(const std::string& name, const std::string& suffix, time_t now) {
    struct stat st;
    return IsTempSuffix(suffix) && ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0600 && st.st_mtime + kStaleSeconds < now;
}

// A lock file of its own beside the store; a link or anything but a plain file there is refused.
int OpenLockFile(const std::string& name) {
    if (!MakeDirs(DirOf(name))) return -1;
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

std::string DirOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return true;  // gone meanwhile: the caller finds out what stands there
        const std::string to(buf, size_t(n));
        // A relative target counts from the link's own folder: "a/b" pointing to "c" becomes
        // "a/c".
        path = to[0] == '/' || DirOf(path).empty() ? to : DirOf(path) + "/" + to;
    }
    errno = ELOOP;
    return false;
}

// `out` is assigned on Ok alone, so the caller's string survives every other result.
Read ReadRegular(const std::string& path, size_t maxBytes, std::string& out) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Read::Missing : Read::Failed;
    if (!S_ISREG(st.st_mode)) return Read::NotAFile;
    if (size_t(st.st_size) > maxBytes) return Read::TooLarge;
    // Whatever was swapped in since the look above is looked at again through the open file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Read::Failed;
    Read result = Read::Ok;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) result = Read::NotAFile;
    std::string text;
    char buf[65536];
    while (result == Read::Ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = Read::Failed;
        if (n <= 0) break;
        text.append(buf, size_t(n));
        // The size is checked again while reading, since the file may have grown after stat.
        if (text.size() > maxBytes) result = Read::TooLarge;
    }
    // close may change errno, which the caller needs to explain a Failed.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    if (result == Read::Ok) out = std::move(text);
    return result;
}

bool MoveAside(const std::string& path, int kept, std::string& aside) {
    const std::string dir = FolderOrDot(path);
    const std::string prefix = LeafOf(path) + kAsideMark;
    std::vector<long> taken;
    for (const std::string& s : Suffixes(dir, prefix))
        if (long n = Counter(s); n >= 0) taken.push_back(n);
    long next = taken.empty() ? 1 : *std::max_element(taken.begin(), taken.end()) + 1;
    // Another process may take the number after the folder was listed; EEXIST then moves on to the
    // next one.
    for (;; ++next) {
        aside = path + kAsideMark + std::to_string(next);
        if (RenameNoReplace(path, aside)) break;
        if (errno != EEXIST) return false;
    }
    // Old copies go after the move has succeeded. With 1 to 5 taken and `kept` 3, the new copy is
    // 6 and those up to 3 are removed, leaving 4, 5 and 6.
    for (long n : taken)
        if (n <= next - kept) ::unlink((path + kAsideMark + std::to_string(n)).c_str());
    SyncFolder(dir);
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& data, unsigned mode, bool durable) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EEXIST;
        return false;
    }
    if (!MakeDirs(DirOf(path))) return false;
    std::string tmp = path + kTempMark + "XXXXXX";
    // O_CREAT | O_EXCL with mode 0600: a link or file already at the name makes it pick another.
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = (mode == 0600 || ::fchmod(fd, mode_t(mode)) == 0) && WriteAll(fd, data) && (!durable || ::fsync(fd) == 0);
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return false;
    }
    if (durable) SyncFolder(FolderOrDot(path));
    return true;
}

bool SameFile(std::string a, std::string b) {
    if (!FollowLinks(a) || !FollowLinks(b)) return false;
    if (a == b) return true;
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void RemoveStaleTemps(const std::string& path) {
    const std::string dir = FolderOrDot(path);
    const std::string leaf = LeafOf(path);
    const time_t now = ::time(nullptr);
    for (const std::string& s : Suffixes(dir, leaf + kTempMark)) {
        const std::string name = dir + "/" + leaf + kTempMark + s;
        if (IsStaleTemp(name, s, now)) ::unlink(name.c_str());
    }
}

SaveLock::SaveLock(const std::string& path) : fd_(OpenLockFile(path + kLockMark)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);
}

// The probe for an exclusive hold fails while any other copy holds its shared one.
Presence::Presence(const std::string& path) : fd_(OpenLockFile(path + kPresenceMark)) {
    if (fd_ < 0) return;
    others_ = ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
}

Presence::~Presence() {
    if (fd_ >= 0) ::close(fd_);
}

bool NamesFit(const std::string& path) {
    // PATH_MAX counts the closing null, hence the strict comparison, while NAME_MAX does not. With
    // a NAME_MAX of 255 the leaf may have up to 239 bytes.
    if (path.size() + kLongestSuffix < PATH_MAX && LeafOf(path).size() + kLongestSuffix <= NAME_MAX) return true;
    errno = ENAMETOOLONG;
    return false;
}

}  // namespace tf::store_files

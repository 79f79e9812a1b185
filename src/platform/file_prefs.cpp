#include "platform/file_prefs.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tf {

namespace {

const char* const kHeader = "tanglefire-prefs 1";

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return parts;
}

// The whole field must be the number: a stray byte (a NUL included) makes the file unreadable.
bool ParseInt(const std::string& s, int& v) {
    if (s.empty() || s[0] == ' ' || s[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    long long x = std::strtoll(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size() || errno || x < INT32_MIN || x > INT32_MAX) return false;
    v = int(x);
    return true;
}

// Infinities and NaN are written as "inf" and "nan" and read back, so one odd value cannot cost
// the player the whole store.
bool ParseFloat(const std::string& s, float& v) {
    if (s.empty() || s[0] == ' ' || s[0] == '+') return false;
    char* end = nullptr;
    float x = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return false;
    v = x;
    return true;
}

bool ReadWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    out = buf.str();
    return !in.bad();
}

// Makes a finished rename survive a power cut; failing here loses nothing already written.
void SyncFolder(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool MakeDirs(const std::string& dir) {
    if (dir.empty()) return true;
    std::string partial;
    std::stringstream ss(dir);
    std::string piece;
    if (dir[0] == '/') partial = "/";
    while (std::getline(ss, piece, '/')) {
        if (piece.empty()) continue;
        partial += piece + "/";
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string FilePrefStore::Serialize(const PrefStore& store) {
    std::ostringstream out;
    out << kHeader << "\n";
    for (auto& [key, value] : store.Values()) {
        if (auto* i = std::get_if<int>(&value)) {
            out << "i\t" << Escape(key) << "\t" << *i << "\n";
        } else if (auto* f = std::get_if<float>(&value)) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", double(*f));
            out << "f\t" << Escape(key) << "\t" << buf << "\n";
        } else {
            out << "s\t" << Escape(key) << "\t" << Escape(std::get<std::string>(value)) << "\n";
        }
    }
    // The count at the end tells a whole file from a truncated one.
    out << "end\t" << store.Values().size() << "\n";
    return out.str();
}

bool FilePrefStore::Parse(const std::string& text, std::map<std::string, Value>& out) {
    // Every line ends in a newline, the end line included: anything else was cut short.
    if (text.empty() || text.back() != '\n') return false;
    std::map<std::string, Value> values;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended) return false;  // nothing may follow the end line
        auto parts = SplitTabs(line);
        if (parts.size() == 2 && parts[0] == "end") {
            int n = 0;
            if (!ParseInt(parts[1], n) || n < 0 || size_t(n) != values.size()) return false;
            ended = true;
            continue;
        }
        if (parts.size() != 3) return false;
        std::string key;
        if (!Unescape(parts[1], key) || values.count(key)) return false;
        if (parts[0] == "i") {
            int v;
            if (!ParseInt(parts[2], v)) return false;
            values[key] = v;
        } else if (parts[0] == "f") {
            float v;
            if (!ParseFloat(parts[2], v)) return false;
            values[key] = v;
        } else if (parts[0] == "s") {
            std::string v;
            if (!Unescape(parts[2], v)) return false;
            values[key] = v;
        } else {
            return false;
        }
    }
    if (!ended) return false;
    out = std::move(values);
    return true;
}

FilePrefStore::FilePrefStore(std::string path) : path_(std::move(path)) {
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0) return;  // no file yet: an empty store
    std::string text;
    if (!S_ISREG(st.st_mode)) {
        warning_ = "tanglefire: preferences path " + path_ + " is not a file; started with empty preferences";
    } else if (!ReadWhole(path_, text)) {
        // Unreadable is not damaged: leave it where it is for the player to sort out.
        warning_ = "tanglefire: preferences file " + path_ + " could not be opened (" + std::strerror(errno) +
                   "); started with empty preferences";
    } else if (Parse(text, values_)) {
        return;
    } else {
        const std::string aside = path_ + ".corrupt";
        if (std::rename(path_.c_str(), aside.c_str()) == 0)
            warning_ = "tanglefire: preferences file " + path_ + " was damaged; kept it as " + aside +
                       " and started with empty preferences";
        else
            warning_ = "tanglefire: preferences file " + path_ + " was damaged and could not be moved aside (" +
                       std::strerror(errno) + "); started with empty preferences";
    }
    std::fprintf(stderr, "%s\n", warning_.c_str());
}

bool FilePrefStore::Save() {
    const size_t slash = path_.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "" : path_.substr(0, slash);
    if (!MakeDirs(dir)) return false;
    const std::string tmp = path_ + ".tmp";
    const std::string data = Serialize(*this);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += size_t(n);
    }
    bool ok = done == data.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    SyncFolder(dir);
    return true;
}

std::string FilePrefStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/tanglefire/prefs";
}

}  // namespace tf

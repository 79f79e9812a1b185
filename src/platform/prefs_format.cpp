#include "platform/file_prefs.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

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

}  // namespace

std::string FilePrefStore::Serialize(const std::map<std::string, Value>& values) {
    std::ostringstream out;
    out << kHeader << "\n";
    for (auto& [key, value] : values) {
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
    out << "end\t" << values.size() << "\n";
    return out.str();
}

bool FilePrefStore::Parse(const std::string& text, std::map<std::string, Value>& out) {
    // Every line ends in a newline, the end line included: anything else was cut short.
    if (text.empty() || text.back() != '\n') return false;
    std::map<std::string, Value> values;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != kHeader) return false;
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended) return false;  // nothing may follow the end line
        // A raw CR is always written escaped, so one before the newline is a CR LF line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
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

}  // namespace tf

#include "platform/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

namespace tf::web {

namespace {

// The value under `key` as malloc'd UTF-8 bytes with their count in *size, or null. The bytes are
// counted rather than ended by a NUL, so a NUL inside the value survives.
EM_JS(char*, tf_storage_read, (const char* key, int* size), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        if (v === null) return 0;
        var bytes = new TextEncoder().encode(v);
        var p = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, p);
        HEAP32[size >> 2] = bytes.length;
        return p;
    } catch (e) {
        return 0;
    }
});

// One setItem: the browser replaces the old value whole or not at all.
EM_JS(int, tf_storage_write, (const char* key, const char* text, int size), {
    try {
        var v = new TextDecoder().decode(HEAPU8.slice(text, text + size));
        window.localStorage.setItem(UTF8ToString(key), v);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Within the page: the value never passes through the game's bytes, so nothing in it can change.
EM_JS(int, tf_storage_copy, (const char* from, const char* to), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(from));
        if (v === null) return 0;
        window.localStorage.setItem(UTF8ToString(to), v);
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, tf_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});

// The keys under the prefix, without it, one to a line, as a malloc'd string.
EM_JS(char*, tf_storage_keys, (const char* prefix), {
    var p = UTF8ToString(prefix);
    var keys = [];
    var newline = String.fromCharCode(10);
    try {
        for (var i = 0; i < window.localStorage.length; ++i) {
            var k = window.localStorage.key(i);
            if (k !== null && k.startsWith(p) && k.indexOf(newline) < 0) keys.push(k.substring(p.length));
        }
    } catch (e) {
    }
    var text = keys.join(newline);
    var n = lengthBytesUTF8(text) + 1;
    var out = _malloc(n);
    stringToUTF8(text, out, n);
    return out;
});

}  // namespace

bool LocalStorage::Read(const std::string& key, std::string& out) {
    int size = 0;
    char* v = tf_storage_read((kPrefix + key).c_str(), &size);
    if (!v) return false;
    out.assign(v, size_t(size));
    std::free(v);
    return true;
}

bool LocalStorage::Write(const std::string& key, const std::string& text) {
    return tf_storage_write((kPrefix + key).c_str(), text.data(), int(text.size())) != 0;
}

bool LocalStorage::Copy(const std::string& from, const std::string& to) {
    return tf_storage_copy((kPrefix + from).c_str(), (kPrefix + to).c_str()) != 0;
}

void LocalStorage::Remove(const std::string& key) { tf_storage_remove((kPrefix + key).c_str()); }

std::vector<std::string> LocalStorage::Keys() {
    char* text = tf_storage_keys(kPrefix);
    std::vector<std::string> keys;
    std::istringstream in(text);
    std::free(text);
    for (std::string k; std::getline(in, k);) keys.push_back(k);
    return keys;
}

}  // namespace tf::web

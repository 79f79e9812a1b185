#include "platform/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace tf::web {

namespace {

// The value under `key`, as a malloc'd UTF-8 string, or null.
EM_JS(char*, tf_storage_read, (const char* key), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        if (v === null) return 0;
        var n = lengthBytesUTF8(v) + 1;
        var p = _malloc(n);
        stringToUTF8(v, p, n);
        return p;
    } catch (e) {
        return 0;
    }
});

// One setItem: the browser replaces the old value whole or not at all.
EM_JS(int, tf_storage_write, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool LocalStorage::Read(const std::string& key, std::string& out) {
    char* v = tf_storage_read((kPrefix + key).c_str());
    if (!v) return false;
    out = v;
    std::free(v);
    return true;
}

bool LocalStorage::Write(const std::string& key, const std::string& text) {
    return tf_storage_write((kPrefix + key).c_str(), text.c_str()) != 0;
}

}  // namespace tf::web

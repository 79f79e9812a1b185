#include "platform/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

namespace tf::web {

namespace {

// Text passes between the page's UTF-16 and the game's bytes as WTF-8: UTF-8 that also carries a
// lone surrogate, as three bytes, so a stored text with one comes back as it went in, as a NUL
// does. Installed once on the module; each use below makes sure of it.
EM_JS(void, tf_storage_codec, (), {
    if (Module.tfWtf8) return;
    Module.tfWtf8 = {
        encode: function(s) {
            var out = new Uint8Array(s.length * 3);
            var n = 0;
            for (var i = 0; i < s.length; ++i) {
                var c = s.charCodeAt(i);
                if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.length) {
                    var d = s.charCodeAt(i + 1);
                    if (d >= 0xDC00 && d < 0xE000) {
                        c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                        ++i;
                    }
                }
                if (c < 0x80) {
                    out[n++] = c;
                } else if (c < 0x800) {
                    out[n++] = 0xC0 | (c >> 6);
                    out[n++] = 0x80 | (c & 63);
                } else if (c < 0x10000) {
                    out[n++] = 0xE0 | (c >> 12);
                    out[n++] = 0x80 | ((c >> 6) & 63);
                    out[n++] = 0x80 | (c & 63);
                } else {
                    out[n++] = 0xF0 | (c >> 18);
                    out[n++] = 0x80 | ((c >> 12) & 63);
                    out[n++] = 0x80 | ((c >> 6) & 63);
                    out[n++] = 0x80 | (c & 63);
                }
            }
            return out.subarray(0, n);
        },
        // Bytes that are not WTF-8 read as U+FFFD, one for each, as the browser's own decoder does.
        decode: function(b) {
            var units = [];
            var parts = [];
            var cont = function(k) { return k < b.length && (b[k] & 0xC0) === 0x80; };
            for (var i = 0; i < b.length;) {
                var x = b[i];
                var c = 0xFFFD;
                var len = 1;
                if (x < 0x80) {
                    c = x;
                } else if (x >= 0xC2 && x < 0xE0 && cont(i + 1)) {
                    c = ((x & 31) << 6) | (b[i + 1] & 63);
                    len = 2;
                } else if (x >= 0xE0 && x < 0xF0 && cont(i + 1) && cont(i + 2)) {
                    c = ((x & 15) << 12) | ((b[i + 1] & 63) << 6) | (b[i + 2] & 63);
                    len = c >= 0x800 ? 3 : 1;
                    if (len === 1) c = 0xFFFD;
                } else if (x >= 0xF0 && x < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
                    c = ((x & 7) << 18) | ((b[i + 1] & 63) << 12) | ((b[i + 2] & 63) << 6) | (b[i + 3] & 63);
                    len = c >= 0x10000 && c < 0x110000 ? 4 : 1;
                    if (len === 1) c = 0xFFFD;
                }
                i += len;
                if (c >= 0x10000) {
                    units.push(0xD800 + ((c - 0x10000) >> 10), 0xDC00 + ((c - 0x10000) & 0x3FF));
                } else {
                    units.push(c);
                }
                if (units.length >= 8192) {
                    parts.push(String.fromCharCode.apply(null, units));
                    units = [];
                }
            }
            parts.push(String.fromCharCode.apply(null, units));
            return parts.join("");
        }
    };
});

// The value under `key` as malloc'd bytes with their count in *size, or null. The bytes are
// counted rather than ended by a NUL, so a NUL inside the value survives.
EM_JS(char*, tf_storage_read, (const char* key, int* size), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        if (v === null) return 0;
        var bytes = Module.tfWtf8.encode(v);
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
        var v = Module.tfWtf8.decode(HEAPU8.subarray(text, text + size));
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
    tf_storage_codec();
    int size = 0;
    char* v = tf_storage_read((kPrefix + key).c_str(), &size);
    if (!v) return false;
    out.assign(v, size_t(size));
    std::free(v);
    return true;
}

bool LocalStorage::Write(const std::string& key, const std::string& text) {
    tf_storage_codec();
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

/*
 * Carries out the game's requests to the browser through small JavaScript functions, each called
 * by a thin method that passes C strings and buffers from the game's heap. A screenshot takes
 * several steps: Screenshot queues a request, TakeShots hands the queue over, and KeepShot later
 * receives the pixels and starts the download. Where a function catches what the browser throws,
 * it returns 0, which the method turns into false.
 */
#include "platform/web/web_services.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "platform/url_check.h"

namespace tf::web {

namespace {

EM_JS(int, tf_open_url, (const char* url), {
    try {
        // With "noopener", window.open returns null even when the tab opens, so the result here
        // says only whether the call threw.
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

// The picture goes through a 2-D canvas of its own, which encodes the PNG for the download.
EM_JS(int, tf_download_png, (const char* name, const unsigned char* rgba, int w, int h), {
    try {
        var c = document.createElement("canvas");
        c.width = w;
        c.height = h;
        var g = c.getContext("2d");
        var img = g.createImageData(w, h);
        img.data.set(HEAPU8.subarray(rgba, rgba + w * h * 4));
        g.putImageData(img, 0, 0);
        // Read now, because toBlob calls back after this function has returned, when the caller's
        // string may be gone.
        var file = UTF8ToString(name);
        c.toBlob(function(blob) {
            if (!blob) return;
            var a = document.createElement("a");
            a.href = URL.createObjectURL(blob);
            a.download = file;
            document.body.appendChild(a);
            a.click();
            a.remove();
            // The download may still be reading the blob after click returns, so its URL is kept
            // for ten seconds before being released.
            setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
        }, "image/png");
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, tf_download_file, (const char* name, const char* bytes, int n), {
    try {
        // The bytes are counted, so a NUL inside the file does not end it.
        var blob = new Blob([HEAPU8.slice(bytes, bytes + n)], {type: "application/octet-stream"});
        var a = document.createElement("a");
        a.href = URL.createObjectURL(blob);
        a.download = UTF8ToString(name);
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
        return 1;
    } catch (e) {
        return 0;
    }
});

// The page's file picker; the file chosen arrives as a dropped one does (the page's tfImportFiles).
EM_JS(int, tf_pick_file, (), {
    try {
        var input = document.createElement("input");
        input.type = "file";
        input.accept = ".tfsave";
        input.style.display = "none";
        input.addEventListener("change", function() {
            if (window.tfImportFiles) window.tfImportFiles(input.files);
            input.remove();
        });
        document.body.appendChild(input);
        input.click();
        // Says only that the picker was asked for; the choice arrives later, through the change
        // event.
        return 1;
    } catch (e) {
        return 0;
    }
});

// The answer as a malloc'd string, or null when cancelled.
EM_JS(char*, tf_prompt, (const char* question, const char* current), {
    var v = window.prompt(UTF8ToString(question), UTF8ToString(current));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});

EM_JS(void, tf_ask_persist, (), {
    if (window.tfAskPersist) window.tfAskPersist();
});

EM_JS(void, tf_set_cursor, (int wait), {
    var c = document.getElementById("canvas");
    if (c) c.style.cursor = wait ? "wait" : "";
});

}  // namespace

bool WebServices::OpenURL(const std::string& url) { return IsOpenableURL(url) && tf_open_url(url.c_str()) != 0; }

// The manual is a page of our own beside the game's page.
bool WebServices::OpenManual() { return tf_open_url("how-to-play.html") != 0; }

bool WebServices::Screenshot(const std::string& file, int scale) {
    if (file.empty()) return false;
    // A scale of 0 is stored as 1, and one of 9 as 4.
    shots_.push_back({file, std::clamp(scale, 1, 4)});
    return true;
}

std::vector<desktop::ShotRequest> WebServices::TakeShots() {
    std::vector<desktop::ShotRequest> out;
    // Swapping with an empty list clears the queue, so each request is handed out once.
    out.swap(shots_);
    return out;
}

bool WebServices::KeepShot(const std::string& file, int w, int h, std::vector<unsigned char> rgba, std::string& why) {
    // Set before either check, so both failures carry a reason; it means nothing when the result
    // is true.
    why = "the browser would not take the picture";
    // The page reads w * h * 4 bytes straight from the heap: a 2 by 3 picture needs 24.
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * h * 4) return false;
    // Every fourth byte, from index 3, is alpha; 255 makes the picture opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return tf_download_png(file.c_str(), rgba.data(), w, h) != 0;
}

void WebServices::SetCursor(const std::string& name) { tf_set_cursor(name.find("wait") != std::string::npos); }

bool WebServices::ExportFile(const std::string& fileName, const std::string& bytes, std::string& where) {
    if (!tf_download_file(fileName.c_str(), bytes.data(), int(bytes.size()))) {
        where = "the browser refused the download";
        return false;
    }
    where = "your browser's downloads as " + fileName;
    return true;
}

bool WebServices::PickImportFile() { return tf_pick_file() != 0; }

// Cancelling leaves `answer` as it was, while an empty text that is confirmed counts as an answer.
bool WebServices::AskText(const std::string& question, const std::string& current, std::string& answer) {
    char* typed = tf_prompt(question.c_str(), current.c_str());
    if (!typed) return false;
    answer = typed;
    std::free(typed);
    return true;
}

void WebServices::AfterSave() { tf_ask_persist(); }

}  // namespace tf::web

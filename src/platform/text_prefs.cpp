#include "platform/text_prefs.h"

#include "platform/file_prefs.h"

namespace tf {

TextPrefStore::TextPrefStore(TextStorage& storage) : storage_(storage) {
    std::string text;
    if (!storage_.Read(kKey, text)) return;
    if (FilePrefStore::Parse(text, values_)) return;
    const bool kept = storage_.Write(kAsideKey, text);
    warning_ = kept ? "the stored settings and checkpoint could not be read and were set aside; starting afresh"
                    : "the stored settings and checkpoint could not be read; starting afresh";
}

bool TextPrefStore::Save() { return storage_.Write(kKey, FilePrefStore::Serialize(*this)); }

}  // namespace tf

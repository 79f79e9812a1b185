#pragma once
// A setting's whole number in the preference store. A scene without a store, as a test builds,
// still plays, on the defaults.

#include "platform/prefs.h"

namespace tf {

// The stored value; `fallback` with no store, or with no whole number under the key.
inline int StoredSetting(const PrefStore* prefs, const char* key, int fallback) {
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}

// Stores a changed value and saves at once, so that a game closed straight after keeps it.
inline void KeepSetting(PrefStore* prefs, const char* key, int value) {
    if (!prefs) return;
    prefs->SetInt(key, value);
    prefs->Save();
}

}  // namespace tf

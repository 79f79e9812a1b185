/*
 * Turns a browser's key name into a key number: an exact match in the table comes first, then
 * three families made of a prefix and one letter or digit. Ranged works out a family's number by
 * counting from its first character. A name that nothing matches gives -1.
 */
#include "platform/ui/dom_keys.h"

#include "platform/key_codes.h"

namespace tf::ui {

namespace {

struct Named {
    const char* code;
    int key;
};

const Named kNamed[] = {
    {"Space", ' '},
    {"Minus", keys::Minus},
    {"Equal", keys::Equal},
    {"Escape", keys::Escape},
    {"Enter", keys::Enter},
    {"Tab", keys::Tab},
    {"ArrowRight", keys::Right},
    {"ArrowLeft", keys::Left},
    {"ArrowDown", keys::Down},
    {"ArrowUp", keys::Up},
    {"PageUp", keys::PageUp},
    {"PageDown", keys::PageDown},
    {"Home", keys::Home},
    {"End", keys::End},
    {"NumpadSubtract", keys::KeypadSubtract},
    {"NumpadAdd", keys::KeypadAdd},
    {"NumpadEnter", keys::KeypadEnter},
};

// "KeyA".."KeyZ", "Digit0".."Digit9", "Numpad0".."Numpad9": a prefix and one character.
int Ranged(const std::string& code, const char* prefix, char first, char last, int base) {
    const std::string p = prefix;
    // One character must follow the prefix, so "NumpadAdd" fails here, as does a bare "Digit".
    if (code.size() != p.size() + 1 || code.compare(0, p.size(), p) != 0) return -1;
    const char c = code.back();
    // For "KeyC" the offset is 2, which gives 'A' + 2, the code of 'C'.
    return c >= first && c <= last ? base + (c - first) : -1;
}

}  // namespace

int KeyCodeOfDomCode(const std::string& code) {
    for (const Named& n : kNamed)
        if (code == n.code) return n.key;
    if (int k = Ranged(code, "Key", 'A', 'Z', 'A'); k >= 0) return k;
    if (int k = Ranged(code, "Digit", '0', '9', '0'); k >= 0) return k;
    // The keypad digits follow one another from 320, as the desktop's do.
    if (int k = Ranged(code, "Numpad", '0', '9', keys::Keypad2 - 2); k >= 0) return k;
    return -1;
}

}  // namespace tf::ui

/*
 * Passes browser key-code strings through ui::KeyCodeOfDomCode and compares each result with the
 * desktop's key number, or with -1 for a string the program leaves to the browser.
 */
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/ui/dom_keys.h"

namespace tf {
namespace {

TEST(DomKeys, BrowserKeyNamesMeanTheDesktopsKeys) {
    struct Case {
        const char* code;
        int key;
    } cases[] = {
        {"KeyA", 'A'},  {"KeyS", 'S'},  {"KeyZ", 'Z'},  {"Digit0", '0'},  {"Digit9", '9'},
        {"Enter", keys::Enter}, {"Tab", keys::Tab}, {"Escape", keys::Escape}, {"Space", ' '},
        {"ArrowLeft", keys::Left}, {"ArrowRight", keys::Right}, {"ArrowUp", keys::Up}, {"ArrowDown", keys::Down},
        {"PageUp", keys::PageUp}, {"PageDown", keys::PageDown}, {"Home", keys::Home},
        {"Equal", keys::Equal}, {"Minus", keys::Minus},
        {"Numpad2", keys::Keypad2}, {"Numpad4", keys::Keypad4}, {"Numpad6", keys::Keypad6}, {"Numpad8", keys::Keypad8},
        {"Numpad0", 320}, {"NumpadAdd", keys::KeypadAdd}, {"NumpadSubtract", keys::KeypadSubtract},
        {"NumpadEnter", keys::KeypadEnter},
        // Not ours: the browser keeps them.
        {"F5", -1}, {"KeyAA", -1}, {"Key", -1}, {"Keya", -1}, {"Digit", -1}, {"NumpadX", -1}, {"", -1},
        {"ShiftLeft", -1}, {"keyA", -1},
    };
    // EXPECT_EQ lets the loop go on after a failure, so the streamed code tells which row failed.
    // The refused rows fix the edges: "Keya" and "keyA" show that case counts, "Key" and "KeyAA"
    // that exactly one letter must follow the prefix.
    for (const Case& c : cases) EXPECT_EQ(ui::KeyCodeOfDomCode(c.code), c.key) << '"' << c.code << '"';
}

}  // namespace
}  // namespace tf

/*
 * Looks keys up by linear search and resets the input that lasts a single frame.
 */
#include "platform/services.h"

#include <algorithm>

namespace tf {

bool Input::KeyPressed(int key) const {
    return std::find(keysPressed.begin(), keysPressed.end(), key) != keysPressed.end();
}

bool Input::KeyDown(int key) const { return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); }

// Held buttons, keysDown and the pointer position carry over to the next frame.
void Input::ClearFrame() {
    for (int i = 0; i < 3; ++i) mousePressed[i] = mouseReleased[i] = false;
    wheel = 0;
    longPress = false;
    keysPressed.clear();
    typed.clear();
}

}  // namespace tf

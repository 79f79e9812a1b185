/*
 * Flips and saves the sound setting, then sets the mute and the button's label from that same
 * value.
 */
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

void UIManagerCS::ToggleSound() {
    IO().soundOn = !IO().soundOn;
    IO().SaveSoundSetting();
    SetSoundUI();
}

void UIManagerCS::SetSoundUI() {
    const bool on = IO().soundOn;
    if (pf_.audio) pf_.audio->SetMuted(!on);
    if (SoundBtn && SoundBtn->button) SoundBtn->button->label = on ? "Sound: On" : "Sound: Off";
}

}  // namespace tf

#pragma once
// The main window's signal sounds and recorded speech, for the layers below
// the shell. The calls are written down in order (SoundRequests,
// SpeechRequests) whether or not anything can be heard.
#include <string>
#include <vector>

namespace vx {
struct TMainWindowSoundState {
    std::vector<int> SoundRequests;          // the part numbers asked, in order
    std::vector<std::string> SpeechRequests; // the code lists asked to speak, in order
};
extern TMainWindowSoundState gMainWindowSound;
void reset_main_window_sound();

// Plays part `part` (1..9) of the signal sound file.
void main_window_sound(int part);
// Speaks the recordings of the sound codes ("," separated).
void main_window_speak(const std::string& codes);
// Spoken output is on: messages are spoken instead of marked by a sound.
bool main_window_speech_on();
// The player of the main window is playing (or has sounds waiting).
bool main_window_playing();
void main_window_stop_sound();
} // namespace vx

// The program language is German.
bool f_LanguageGerman();
// Spoken output can be offered: not in the customer editions.
bool f_SpeechAvailable();
bool f_SpeechOn();

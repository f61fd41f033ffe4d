#pragma once
// Interim: the sounds and the recorded speech of the main window, until the
// main window provides them. Each call is recorded so that the callers can
// be followed in tests.
#include <string>
#include <vector>

namespace vx {
struct TInterimMainWindow {
    std::vector<int> Sounds;         // the part numbers asked, in order
    std::vector<std::string> Spoken; // the sound codes asked to speak, in order
    bool SpeechOn = false;           // spoken output is switched on
    bool Playing = false;            // the media player is playing
    int Stops = 0;                   // the media player was stopped
};
inline TInterimMainWindow gInterimMainWindow;
inline void reset_interim_main_window() { gInterimMainWindow = TInterimMainWindow{}; }
// Plays sound part `part` of the main window.
inline void main_window_sound(int part) { gInterimMainWindow.Sounds.push_back(part); }
// Speaks the recorded phrases of the sound codes ("," separated).
inline void main_window_speak(const std::string& codes) { gInterimMainWindow.Spoken.push_back(codes); }
// Spoken output is on: the messages are spoken instead of marked by a sound.
inline bool main_window_speech_on() { return gInterimMainWindow.SpeechOn; }
// The media player of the main window is playing; stopping it.
inline bool main_window_playing() { return gInterimMainWindow.Playing; }
inline void main_window_stop_sound()
{
    ++gInterimMainWindow.Stops;
    gInterimMainWindow.Playing = false;
}
} // namespace vx

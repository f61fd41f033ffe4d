#pragma once
// The sound output: plays ranges of sound files one after another without
// ever blocking the caller. A range asked for while another plays waits in
// a queue and starts when the player has finished the one before it; the
// backend reports that through sound_finished(). Without a backend the
// program is silent.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vx::sound {

// One range of a file, in milliseconds; End 0: to the end of the file.
struct TPlayRange {
    std::string File;
    std::int64_t StartMs = 0;
    std::int64_t EndMs = 0;
    bool operator==(const TPlayRange&) const = default;
};

class TSoundBackend {
public:
    virtual ~TSoundBackend() = default;
    // Length of the file in ms; -1 while it is not known (the player then
    // stops at the end of the file by itself).
    virtual std::int64_t length_ms(const std::string& file) = 0;
    // Starts playing the range at once; false when the device refuses it.
    virtual bool start(const TPlayRange& range) = 0;
    virtual bool playing() = 0;
    virtual void stop() = 0;
};

// Writes down what it is asked to play. A range "plays" until the test
// calls finish() when HoldPlaying is set, else it is over at once.
class TRecordingSound : public TSoundBackend {
public:
    std::vector<TPlayRange> Played;
    // The lengths of the files the test pretends exist (others: unknown).
    std::vector<std::pair<std::string, std::int64_t>> Lengths;
    bool HoldPlaying = false;
    bool Refuse = false; // the device reports an error on every start
    bool Busy = false;
    int Stops = 0;
    std::int64_t length_ms(const std::string& file) override;
    bool start(const TPlayRange& range) override;
    bool playing() override { return Busy; }
    void stop() override;
    // The range playing now comes to its end.
    void finish();
};

struct TSoundState {
    TSoundBackend* Backend = nullptr; // not owned
    std::deque<TPlayRange> Waiting;
};
extern TSoundState gSound;
void reset_sound_state();

void set_sound_backend(TSoundBackend* backend);
TSoundBackend* sound_backend();

// Queues the range of the file: it starts at once when nothing plays. A
// known file length shorter than the end shortens the range to the file.
void play(const std::string& file, std::int64_t startMs, std::int64_t endMs);
// The backend's range has ended: the next waiting range starts.
void sound_finished();
bool playing();
// Stops what plays and drops what waits.
void stop();

} // namespace vx::sound

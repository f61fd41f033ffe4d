/*
 * Plays queued ranges one at a time through the backend in gSound. play() adds a range, and
 * start_next() runs then and again on sound_finished(), so the backend has to report each end or
 * the queue stands still.
 */
#include "platform/sound/sound.h"

#include <algorithm>

namespace vx::sound {

TSoundState gSound;

void reset_sound_state() { gSound = TSoundState{}; }

void set_sound_backend(TSoundBackend* backend)
{
    gSound.Waiting.clear();
    gSound.Backend = backend;
}

TSoundBackend* sound_backend() { return gSound.Backend; }

namespace {
// Starts waiting ranges until one plays (a refused one is skipped).
void start_next()
{
    TSoundBackend* b = gSound.Backend;
    while (b && !b->playing() && !gSound.Waiting.empty()) {
        TPlayRange r = gSound.Waiting.front();
        gSound.Waiting.pop_front();
        const std::int64_t length = b->length_ms(r.File);
        // A file of 3000 ms cuts an end of 5000 to 3000; an end of 0 stays 0.
        if (length >= 0 && length < r.EndMs) r.EndMs = length;
        b->start(r);
    }
}
} // namespace

void play(const std::string& file, std::int64_t startMs, std::int64_t endMs)
{
    if (!gSound.Backend) return;
    gSound.Waiting.push_back({file, std::max<std::int64_t>(0, startMs), std::max<std::int64_t>(0, endMs)});
    start_next();
}

void sound_finished() { start_next(); }

bool playing() { return gSound.Backend && (gSound.Backend->playing() || !gSound.Waiting.empty()); }

void stop()
{
    // Emptied first, so an end reported from within the backend's stop() starts nothing.
    gSound.Waiting.clear();
    if (gSound.Backend) gSound.Backend->stop();
}

std::int64_t TRecordingSound::length_ms(const std::string& file)
{
    for (const auto& [name, length] : Lengths)
        if (name == file) return length;
    return -1;
}

bool TRecordingSound::start(const TPlayRange& range)
{
    if (Refuse) return false;
    Played.push_back(range);
    Busy = HoldPlaying;
    return true;
}

void TRecordingSound::stop()
{
    ++Stops;
    Busy = false;
}

void TRecordingSound::finish()
{
    // Must precede sound_finished(), which starts nothing while playing() is true.
    Busy = false;
    sound_finished();
}

} // namespace vx::sound

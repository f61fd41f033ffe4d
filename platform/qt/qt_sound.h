#pragma once
// The sound output played through Qt Multimedia: one player that plays a
// range of a file and reports its end through `finished` (the sound layer's
// sound_finished), so that the next waiting range starts. Nothing here waits.
//
// It is built as a module of its own (vx_qt_sound.so beside the program) and
// loaded with the first sound by TQtSoundLoader: a run that plays nothing
// never loads Qt Multimedia and the system's media framework.
#include "platform/sound/sound.h"

#include <memory>

namespace vx::qt {

using TSoundFinished = void (*)();

class TQtSound : public sound::TSoundBackend {
public:
    explicit TQtSound(TSoundFinished finished);
    ~TQtSound() override;
    std::int64_t length_ms(const std::string& file) override;
    bool start(const sound::TPlayRange& range) override;
    bool playing() override;
    void stop() override;

private:
    struct Impl;
    Impl& impl();
    TSoundFinished finished_;
    std::unique_ptr<Impl> impl_;
};

// The sound backend the program installs: it loads the module from
// `modulePath` when the first range is to play and hands every call on to
// the module's player. Without the module (Qt Multimedia not installed, the
// file missing) the program stays silent: start() refuses the range.
class TQtSoundLoader : public sound::TSoundBackend {
public:
    explicit TQtSoundLoader(std::string modulePath);
    ~TQtSoundLoader() override;
    std::int64_t length_ms(const std::string& file) override;
    bool start(const sound::TPlayRange& range) override;
    bool playing() override;
    void stop() override;
    // Loads the module and makes its player object (the media framework
    // itself starts with the first range); false without the module. Only
    // the first call tries.
    bool load();
    bool loaded() const { return player_ != nullptr; }

private:
    std::string modulePath_;
    bool tried_ = false;
    std::unique_ptr<sound::TSoundBackend> player_;
};

} // namespace vx::qt

// The module's one entry point: a new player that reports the end of a range
// through `finished`.
extern "C" vx::sound::TSoundBackend* vx_qt_sound_create(vx::qt::TSoundFinished finished);

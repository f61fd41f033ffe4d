#pragma once
// The sound output played through Qt Multimedia: one player that plays a
// range of a file and reports its end to the sound layer, so that the next
// waiting range starts. Nothing here waits.
#include "platform/sound/sound.h"

#include <memory>

namespace vx::qt {

class TQtSound : public sound::TSoundBackend {
public:
    TQtSound();
    ~TQtSound() override;
    std::int64_t length_ms(const std::string& file) override;
    bool start(const sound::TPlayRange& range) override;
    bool playing() override;
    void stop() override;

private:
    struct Impl;
    Impl& impl();
    std::unique_ptr<Impl> impl_;
};

} // namespace vx::qt

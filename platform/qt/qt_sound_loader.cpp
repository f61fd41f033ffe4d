#include "platform/qt/qt_sound.h"

#include <dlfcn.h>

#include <utility>

namespace vx::qt {

TQtSoundLoader::TQtSoundLoader(std::string modulePath) : modulePath_(std::move(modulePath)) {}

// The module stays loaded to the end of the process: its player's objects
// live in the application's event system until then.
TQtSoundLoader::~TQtSoundLoader() = default;

std::int64_t TQtSoundLoader::length_ms(const std::string& file)
{
    return player_ ? player_->length_ms(file) : -1;
}

bool TQtSoundLoader::load()
{
    if (!player_ && !tried_) {
        tried_ = true;
        if (void* module = ::dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            using Create = sound::TSoundBackend* (*)(TSoundFinished);
            if (auto create = reinterpret_cast<Create>(::dlsym(module, "vx_qt_sound_create")))
                player_.reset(create(&sound::sound_finished));
        }
    }
    return player_ != nullptr;
}

bool TQtSoundLoader::start(const sound::TPlayRange& range) { return load() && player_->start(range); }

bool TQtSoundLoader::playing() { return player_ && player_->playing(); }

void TQtSoundLoader::stop()
{
    if (player_) player_->stop();
}

} // namespace vx::qt

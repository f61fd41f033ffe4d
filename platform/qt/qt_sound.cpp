#include "platform/qt/qt_sound.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace vx::qt {

struct TQtSound::Impl {
    TSoundFinished onFinished = nullptr;
    QAudioOutput output;
    QMediaPlayer player;
    std::int64_t start = 0, end = 0;
    bool pending = false; // the file is loading; it plays from start once loaded
    bool busy = false;

    // The range is over: the sound layer starts the next one after this
    // event has been handled.
    void finished()
    {
        if (!busy) return;
        busy = pending = false;
        QTimer::singleShot(0, [f = onFinished] {
            if (f) f();
        });
    }
    void begin()
    {
        pending = false;
        player.setPosition(start);
        player.play();
    }
};

TQtSound::TQtSound(TSoundFinished finished) : finished_(finished) {}

// The player is made with the first sound: making it starts the system's
// media framework, which a run that plays nothing never needs.
TQtSound::Impl& TQtSound::impl()
{
    if (impl_) return *impl_;
    impl_ = std::make_unique<Impl>();
    Impl* d = impl_.get();
    d->onFinished = finished_;
    d->player.setAudioOutput(&d->output);
    QObject::connect(&d->player, &QMediaPlayer::positionChanged, [d](qint64 pos) {
        if (d->busy && !d->pending && d->end > 0 && pos >= d->end) {
            d->player.stop();
            d->finished();
        }
    });
    QObject::connect(&d->player, &QMediaPlayer::mediaStatusChanged, [d](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia && d->pending) d->begin();
        else if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) d->finished();
    });
    QObject::connect(&d->player, &QMediaPlayer::errorOccurred, [d](QMediaPlayer::Error, const QString&) {
        d->finished();
    });
    return *d;
}

TQtSound::~TQtSound() = default;

std::int64_t TQtSound::length_ms(const std::string&) { return -1; }

bool TQtSound::start(const sound::TPlayRange& range)
{
    Impl* d = &impl();
    d->start = range.StartMs;
    d->end = range.EndMs;
    d->busy = d->pending = true;
    d->player.setSource(QUrl::fromLocalFile(QString::fromUtf8(range.File.c_str())));
    if (d->player.error() != QMediaPlayer::NoError) {
        d->busy = d->pending = false;
        return false;
    }
    if (d->player.mediaStatus() == QMediaPlayer::LoadedMedia) d->begin();
    return true;
}

bool TQtSound::playing() { return impl_ && impl_->busy; }

void TQtSound::stop()
{
    if (!impl_) return;
    impl_->busy = impl_->pending = false;
    impl_->player.stop();
}

} // namespace vx::qt

extern "C" __attribute__((visibility("default"))) vx::sound::TSoundBackend*
vx_qt_sound_create(vx::qt::TSoundFinished finished)
{
    return new vx::qt::TQtSound(finished);
}

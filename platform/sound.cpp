#include "platform/sound.h"

#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace platform {
namespace {

// The sound effect plays from a file, so the bytes go to a private temporary
// file that lives as long as the sound.
struct Player {
    std::unique_ptr<QTemporaryFile> file;
    QSoundEffect* effect = nullptr;
    bool playing = false;
};

Player& player()
{
    static Player p;
    return p;
}

} // namespace

void playLoopingSound(BytesView wavFile)
{
    stopSound();
    Player& p = player();
    p.playing = true;
    auto file = std::make_unique<QTemporaryFile>(QStringLiteral("zirkelow-sound-XXXXXX.wav"));
    if (!file->open() || file->write(wavFile.data(), static_cast<qint64>(wavFile.size()))
                             != static_cast<qint64>(wavFile.size()))
        return;
    file->flush();
    if (!p.effect)
        p.effect = new QSoundEffect; // kept to the end: deleting it while the application shuts down spins an event loop
    p.effect->setSource(QUrl::fromLocalFile(file->fileName()));
    p.effect->setLoopCount(QSoundEffect::Infinite);
    p.effect->play();
    p.file = std::move(file);
}

void stopSound()
{
    Player& p = player();
    p.playing = false;
    if (p.effect) {
        p.effect->stop();
        p.effect->setSource(QUrl());
    }
    p.file.reset();
}

bool soundPlaying()
{
    return player().playing;
}

} // namespace platform

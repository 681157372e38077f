#include "platform/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "platform/sound_player.h"

namespace platform {

namespace {

std::function<void(const QString&)>& replacedOutput() {
  static std::function<void(const QString&)> output;
  return output;
}

std::function<void()>& replacedStop() {
  static std::function<void()> stopped;
  return stopped;
}

// The player module's entry points, loaded at the first sound; null when the module
// cannot be loaded (the program then plays nothing, as without a sound device).
struct Player {
  sound_module::PlayFunction play = nullptr;
  sound_module::StopFunction stop = nullptr;
};

// `load`: load it now if that has not been tried yet.
const Player& player(bool load) {
  static Player loaded;
  static bool tried = false;
  if (load && !tried && QCoreApplication::instance()) {
    tried = true;
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                    QLatin1String(sound_module::kFileName));
    const auto play = reinterpret_cast<sound_module::PlayFunction>(module.resolve(sound_module::kPlay));
    const auto stop = reinterpret_cast<sound_module::StopFunction>(module.resolve(sound_module::kStop));
    if (play && stop) loaded = {play, stop};
  }
  return loaded;
}

}  // namespace

void playSound(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return;
  if (replacedOutput()) {
    replacedOutput()(path);
    return;
  }
  if (const Player& p = player(true); p.play) p.play(info.absoluteFilePath().toUtf8().constData());
}

void stopSound() {
  if (replacedOutput()) {
    if (replacedStop()) replacedStop()();
    return;
  }
  // Before the first sound the module is not loaded, and nothing plays.
  if (const Player& p = player(false); p.stop) p.stop();
}

void setSoundOutput(std::function<void(const QString&)> output, std::function<void()> stopped) {
  replacedStop() = output ? std::move(stopped) : std::function<void()>();
  replacedOutput() = std::move(output);
}

}  // namespace platform

// The velmora_sound module: the QtMultimedia player behind platform/sound, loaded at the
// first sound (see sound_player.h).
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <type_traits>

#include "platform/sound_player.h"

namespace {

// One player for the run, owned by the application object.
QPointer<QMediaPlayer>& player() {
  static QPointer<QMediaPlayer> p;
  return p;
}

bool haveAudioDevice() {
  // Only the GStreamer backend: the ffmpeg one crashes when there is no sound device.
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  return !QMediaDevices::audioOutputs().isEmpty();
}

}  // namespace

extern "C" Q_DECL_EXPORT void velmoraPlaySound(const char* utf8Path) {
  static_assert(std::is_same_v<decltype(&velmoraPlaySound), platform::sound_module::PlayFunction>);
  if (!QCoreApplication::instance() || !haveAudioDevice()) return;
  if (!player()) {
    auto* p = new QMediaPlayer(QCoreApplication::instance());
    p->setAudioOutput(new QAudioOutput(p));
    player() = p;
  }
  QMediaPlayer* p = player();
  p->stop();
  p->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromUtf8(utf8Path)).absoluteFilePath()));
  p->setPosition(0);
  p->play();
}

extern "C" Q_DECL_EXPORT void velmoraStopSound() {
  static_assert(std::is_same_v<decltype(&velmoraStopSound), platform::sound_module::StopFunction>);
  if (player()) player()->stop();
}

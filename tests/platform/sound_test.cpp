// The alert sound's player is a module loaded at the first sound: the program starts
// without QtMultimedia, and the first sound finds the module's entry points beside it.
// One test only: what it checks first is the process as it starts.
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include "platform/sound.h"
#include "platform/sound_player.h"
#include "support/helpers.h"

namespace {

bool mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

TEST(SoundModule, QtMultimediaComesWithTheFirstSoundNotWithTheProgram) {
  EXPECT_FALSE(mapped("libQt6Multimedia"));
  EXPECT_FALSE(mapped(platform::sound_module::kFileName));

  TempExeDir dir;
  dir.write("Avviso.mp3", "not really a sound");
  platform::stopSound();  // nothing played yet: nothing to load
  EXPECT_FALSE(mapped(platform::sound_module::kFileName));
  platform::playSound(dir.file("Avviso.mp3"));  // no device here: nothing is heard
  settle();
  platform::stopSound();
  EXPECT_TRUE(mapped(platform::sound_module::kFileName));
  EXPECT_TRUE(mapped("libQt6Multimedia"));

  QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                  QLatin1String(platform::sound_module::kFileName));
  EXPECT_NE(module.resolve(platform::sound_module::kPlay), nullptr);
  EXPECT_NE(module.resolve(platform::sound_module::kStop), nullptr);
}

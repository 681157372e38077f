#pragma once
// The alert sound's player lives in a module of its own (velmora_sound, beside the
// executable), loaded at the first sound: QtMultimedia and the twenty-odd libraries it
// brings in cost a start-up that plays no sound. These are the module's entry points.

namespace platform::sound_module {

// The module's file, without the platform's suffix, beside the executable.
inline constexpr const char* kFileName = "velmora_sound";

// Plays the file at `utf8Path` from the start (a sound already playing is stopped first);
// nothing when there is no sound device.
using PlayFunction = void (*)(const char* utf8Path);
inline constexpr const char* kPlay = "velmoraPlaySound";
// Stops the sound, if one is playing.
using StopFunction = void (*)();
inline constexpr const char* kStop = "velmoraStopSound";

}  // namespace platform::sound_module

#pragma once
// What a window tells the window manager about its title bar.
//
// A fixed window of the program (the login, the dialogs, the print and preview
// windows) has a title bar with its caption and no buttons: it closes only through its
// own buttons. Qt says so to an X11 window manager only as the Motif functions word
// (move and resize), which some managers do not turn into missing buttons; the Motif
// hints below ask for it in full: the title and the border drawn, the window only moved
// (no menu, no minimise, no maximise, no close). The maximised windows keep Qt's own
// hints and their usual buttons.
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

// The _MOTIF_WM_HINTS words: flags, functions, decorations (input mode and status 0).
struct MotifHints {
  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;
  bool operator==(const MotifHints&) const = default;
};

inline constexpr std::uint32_t kMwmHintsFunctions = 1u << 0;
inline constexpr std::uint32_t kMwmHintsDecorations = 1u << 1;
inline constexpr std::uint32_t kMwmFuncMove = 1u << 2;
inline constexpr std::uint32_t kMwmDecorBorder = 1u << 1;
inline constexpr std::uint32_t kMwmDecorTitle = 1u << 3;

// A title bar alone: flags 0x3, functions 0x4, decorations 0xA.
inline constexpr MotifHints kBareTitleBar{kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove,
                                          kMwmDecorBorder | kMwmDecorTitle};

// Writes `hints` on the window's native X11 window (created if it is not yet), so that
// the window manager reads them when it maps the window. Nothing happens without an X11
// display (offscreen, Wayland).
void setMotifHints(QWidget* window, const MotifHints& hints);

// The Motif hints on the window's native X11 window as the window manager reads them;
// nothing without an X11 display or when none are set.
std::optional<MotifHints> motifHintsOf(QWidget* window);

}  // namespace platform

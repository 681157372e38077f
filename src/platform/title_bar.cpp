#include "platform/title_bar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The atom of the hints, asked of the X server once for the run (every show of a fixed
// window writes them, and each asking is a round trip to the server).
xcb_atom_t motifAtom(xcb_connection_t* connection) {
  static xcb_connection_t* askedOf = nullptr;
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (connection == askedOf && atom != XCB_ATOM_NONE) return atom;
  static const char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (!reply) return XCB_ATOM_NONE;
  askedOf = connection;
  atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void setMotifHints(QWidget* window, const MotifHints& hints) {
  xcb_connection_t* connection = x11Connection();
  if (!connection || !window) return;
  const xcb_atom_t atom = motifAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  const std::uint32_t words[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                      5, words);
  xcb_flush(connection);
}

std::optional<MotifHints> motifHintsOf(QWidget* window) {
  xcb_connection_t* connection = x11Connection();
  if (!connection || !window) return std::nullopt;
  const xcb_atom_t atom = motifAtom(connection);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), atom, atom, 0, 5), nullptr);
  if (!reply) return std::nullopt;
  std::optional<MotifHints> out;
  if (reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
    std::uint32_t words[3];
    std::memcpy(words, xcb_get_property_value(reply), sizeof words);
    out = MotifHints{words[0], words[1], words[2]};
  }
  std::free(reply);
  return out;
}

}  // namespace platform

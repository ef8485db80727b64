/*
 * Clears a window's title at the X11 level by writing empty name properties directly through xcb;
 * a build without xcb support gets an empty stub instead.
 */
#include "core/desktop_title.h"

#if ORMBEL_X11_TITLE

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <string_view>

namespace ormbel::ui {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) {
    return XCB_ATOM_NONE;
  }
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void PublishEmptyTitle(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Either the app is not running on X11 or the window has no native window yet, so there is
  // nothing to write to.
  if (x11 == nullptr || window->windowHandle() == nullptr) {
    return;
  }
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) {
    return;
  }
  // Zero-length values in replace mode empty both the UTF-8 _NET_WM_NAME and the older Latin-1
  // WM_NAME, which window managers may read instead.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      0, nullptr);
  xcb_flush(connection);
}

}  // namespace ormbel::ui

#else

namespace ormbel::ui {

// Built without libxcb: the title stays Qt's, as on any other window system.
void PublishEmptyTitle(QWidget* /*window*/) {}

}  // namespace ormbel::ui

#endif

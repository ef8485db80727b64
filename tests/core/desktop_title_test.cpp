// Runs on a real X server (Xvfb): what the window manager reads as a window's title.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/frm_wait.h"

using ormbel::ui::frmWait;

namespace {

// Returns the X connection Qt itself uses. initTestCase first checks that the platform is xcb.
xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// With only_if_exists set to 0, the atom is created if the server does not have it yet. The reply
// is allocated by xcb and must be freed with free.
xcb_atom_t Atom(const char* name) {
  auto* reply = xcb_intern_atom_reply(
      Connection(), xcb_intern_atom(Connection(), 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The window's title as the desktop sees it.
std::string DesktopTitle(QWidget* window, const char* property) {
  // winId makes sure the widget has a native X window to read from.
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Reads from offset 0 up to 1024 32-bit units of the property, whatever its type.
  auto* reply = xcb_get_property_reply(
      Connection(), xcb_get_property(Connection(), 0, id, Atom(property), XCB_ATOM_ANY, 0, 1024),
      nullptr);
  // The bytes are copied as stored. A missing property has length 0 and gives an empty string.
  std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return value;
}

}  // namespace

class DesktopTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCoreApplication::setApplicationName(QStringLiteral("Ormbel"));
  }

  void waitWithoutCaptionHasAnEmptyTitleBar() {
    frmWait window;
    window.SetUp("Идет загрузка прайс-листа:", 5000, "");
    window.show();
    // An empty caption must leave both the modern and the legacy title property empty.
    QCOMPARE(DesktopTitle(&window, "_NET_WM_NAME"), std::string());
    QCOMPARE(DesktopTitle(&window, "WM_NAME"), std::string());
  }

  void waitCaptionReachesTheDesktopAsItIs() {
    frmWait window;
    window.SetUp("x", 5000, "Подождите...");
    window.show();
    QCOMPARE(DesktopTitle(&window, "_NET_WM_NAME"), std::string("Подождите..."));
  }
};

QTEST_MAIN(DesktopTitleTest)
#include "desktop_title_test.moc"

#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>

#include "desktop/main_window.h"
#include "tests/desktop/support/harness.h"

namespace tolvane::test {

// The base of the Qt Test classes that open the real window: every case starts with a fresh
// harness (a temp received folder, a server on a loopback port) and ends with the window it
// opened deleted and the harness gone. A case may replace harness_ before it opens the window.
// A class with more to do defines its own init() or cleanup() slot, which calls these.
class WindowTestBase : public QObject {
  Q_OBJECT

 protected:
  // The window on harness_, shown offscreen, kept in app_.
  MainWindow* open(const std::filesystem::path& icon_path = {});

  std::unique_ptr<Harness> harness_;
  QPointer<MainWindow> app_;  // null once the window is gone

 protected Q_SLOTS:
  // Protected, so Qt Test calls them around every case without taking them for cases.
  void init();
  void cleanup();
};

}  // namespace tolvane::test

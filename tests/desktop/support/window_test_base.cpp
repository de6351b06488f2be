/*
 * Creates and tears down the harness and window around each test case.
 */
#include "tests/desktop/support/window_test_base.h"

namespace tolvane::test {

MainWindow* WindowTestBase::open(const std::filesystem::path& icon_path) {
  app_ = harness_->open(icon_path);
  return app_;
}

void WindowTestBase::init() { harness_ = std::make_unique<Harness>(); }

void WindowTestBase::cleanup() {
  // The window goes first, as it uses the harness's server.
  delete app_.data();
  harness_.reset();
}

}  // namespace tolvane::test

/*
 * Passes the window's underscore-named members straight through to tests, without state or logic
 * of its own. The getters take a const window, while the functions that log or build widgets need
 * a mutable one because they run the window's own methods.
 */
#pragma once

#include "tolvane_app.h"

namespace tolvane {

// Read access to the window's members for tests.
struct TolvaneAppAccess {
  // A reference into the window, not a copy: it must not be used after the window is deleted.
  static const QString& ip(const TolvaneApp& app) { return app._ip; }
  static const QString& url(const TolvaneApp& app) { return app._url; }
  static bool running(const TolvaneApp& app) { return app._running; }
  static const QImage& icon(const TolvaneApp& app) { return app._icon; }
  static const QImage& nav_icon(const TolvaneApp& app) { return app._nav_icon; }
  static QLabel* dot(const TolvaneApp& app) { return app._dot; }
  static QLabel* status(const TolvaneApp& app) { return app._status; }
  static LogBox* log_box(const TolvaneApp& app) { return app._log_box; }
  static ArrivalNotifier* arrivals(const TolvaneApp& app) { return app._arrivals; }
  static QWidget* left_col(const TolvaneApp& app) { return app._left_col; }
  static QWidget* right_col(const TolvaneApp& app) { return app._right_col; }
  static void log(TolvaneApp& app, const QString& msg) { app._log(msg); }
  static QFrame* card(TolvaneApp& app, QWidget* parent, const QString& icon, const QString& title,
                      const char* accent) {
    return app._card(parent, icon, title, accent);
  }
  static QPushButton* btn(TolvaneApp& app, QWidget* parent, const QString& text,
                          std::function<void()> cmd, bool accent) {
    // cmd arrives by value, so it is moved on here instead of being copied again.
    return app._btn(parent, text, std::move(cmd), accent);
  }
};

}  // namespace tolvane

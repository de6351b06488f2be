#pragma once

#include <QObject>
#include <QPointer>

#include "desktop/style/focus_ring.h"

namespace tolvane {

// The window's keyboard: Return and Enter press a focused button as Space does, and the focus
// ring frames whatever stop of the Tab chain the keyboard moves focus to. An event filter on every
// widget under window. GUI thread only.
class KeyboardButtons : public QObject {
  Q_OBJECT

 public:
  explicit KeyboardButtons(QWidget* window);

  // The ring shown now; nullptr when keyboard focus is on no stop of the Tab chain.
  FocusRing* ring() const { return ring_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QPointer<FocusRing> ring_;  // goes with the widget it frames
};

}  // namespace tolvane

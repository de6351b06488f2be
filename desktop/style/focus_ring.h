#pragma once

#include <QColor>
#include <QWidget>

namespace tolvane {

// The frame around a widget that keyboard focus reached: 2 px just inside its edge, gold on a
// dark widget and blue on a light one, so it stands out against the widget's own colour. A
// child of the widget, so it goes with it; made when focus arrives and deleted when it
// leaves. GUI thread only.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* target);

  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace tolvane

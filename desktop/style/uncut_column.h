#pragma once

#include <QWidget>

namespace tolvane {

// A cell that holds one content widget at the height the content asks for, never less: when
// the cell is shorter, the content is cut off at the bottom instead of squeezed. What is cut
// off can still be reached: the content scrolls up so that a widget inside it that takes the
// focus is in view, and with the mouse wheel. The cell is as wide as the content asks for plus
// right_margin, and at least min_width. GUI thread only.
class UncutColumn : public QWidget {
  Q_OBJECT

 public:
  UncutColumn(int right_margin, int min_width, QWidget* parent);

  // The widget the cell holds; make it a child of the cell first, so it is styled in place.
  void set_content(QWidget* content);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place_content();
  // Scrolls so that `widget`, inside the content, is in view.
  void show_focused(QWidget* widget);
  // The most the content can scroll: how much of it the cell cuts off.
  int max_scroll() const;

  QWidget* content_ = nullptr;
  int scroll_ = 0;  // pixels of the content scrolled out at the top
  const int right_margin_;
  const int min_width_;
};

}  // namespace tolvane

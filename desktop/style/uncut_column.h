#pragma once

#include <QWidget>

namespace tolvane {

// A cell that holds one content widget at the height the content asks for, never less: when
// the cell is shorter, the content is cut off at the bottom instead of squeezed. The cell is
// as wide as the content asks for plus right_margin, and at least min_width. GUI thread only.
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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place_content();

  QWidget* content_ = nullptr;
  const int right_margin_;
  const int min_width_;
};

}  // namespace tolvane

#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

namespace tolvane {

// The connect card's QR code, QR_SIDE x QR_SIDE on screen. It is made at the screen's device
// pixels with nearest-neighbour sampling whenever the scale changes, so at 1.25, 1.5 or 2 it
// keeps two colours and sharp module edges; at scale 1 it is qr_image(text). Without a code
// (clear_code) it is a plain label. GUI thread only.
class QrView : public QLabel {
  Q_OBJECT

 public:
  explicit QrView(QWidget* parent = nullptr);

  // Shows text's QR code. Throws std::length_error when it does not fit in any version.
  void set_code(const QString& text);
  // Shows no code; the label's own text (if any) is shown instead.
  void clear_code();
  bool has_code() const { return !symbol_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage symbol_;  // render_qr(text): one source pixel per module pixel at scale 1
  QImage shown_;   // symbol_ at the device pixels of the last paint
};

}  // namespace tolvane

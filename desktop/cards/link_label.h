#pragma once

#include <QLabel>
#include <QUrl>

namespace tolvane {

// A label that opens url in the default web browser on a left-button press, under the
// pointing-hand cursor, or on Return, Enter or Space once Tab has reached it. Its look is the
// caller's and does not change under the mouse; the outcome of opening is ignored. GUI thread
// only.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QUrl url, QWidget* parent = nullptr);

  const QUrl& url() const { return url_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QUrl url_;
};

}  // namespace tolvane

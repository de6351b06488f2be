#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace tolvane::test {

// Stands in for the file manager and the browser: while it lives, every URL of its schemes
// that the program hands to QDesktopServices::openUrl is recorded here instead of opened.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  explicit UrlRecorder(QStringList schemes);
  ~UrlRecorder() override;

  const QList<QUrl>& opened() const { return opened_; }

 public Q_SLOTS:
  void record(const QUrl& url) { opened_ << url; }

 private:
  QStringList schemes_;
  QList<QUrl> opened_;
};

}  // namespace tolvane::test

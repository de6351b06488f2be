#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <filesystem>

class QLabel;

namespace tolvane {

// The navigation bar on `nav_bar`: the header icon (only when the icon file decodes), the title
// block, the gold separator and, at the right end, the status indicator, which starts as an
// amber dot and " Starting…". GUI thread only.
class NavBar : public QFrame {
  Q_OBJECT

 public:
  explicit NavBar(const std::filesystem::path& icon_path, QWidget* parent = nullptr);

  // The server is live: green dot, " " + address in light green.
  void show_live(const QString& address);
  // The server is down: red dot, status_text (with its leading space) in light red; spoken
  // is what the status says in words to assistive technology.
  void show_down(const QString& status_text, const QString& spoken);
  // The status in words, as assistive technology reads it: "Server live at 127.0.0.1:5050".
  QString spoken_status() const;

  QLabel* dot() const { return dot_; }
  QLabel* status() const { return status_; }
  // The 40 x 40 header icon; null when the icon file is missing or did not decode.
  const QImage& icon() const { return icon_; }

 private:
  void add_icon(const std::filesystem::path& icon_path);
  void set_spoken_status(const QString& spoken);

  QImage icon_;
  QFrame* indicator_ = nullptr;  // the status object: dot and text
  QLabel* dot_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace tolvane

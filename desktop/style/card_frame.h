#pragma once

#include <QFrame>
#include <QString>

class QVBoxLayout;

namespace tolvane {

// A card: a frame in `card` with a 1 px `border` frame, a header in `card_header` (accent strip
// 4 px wide, the icon in 12 pt, the title in 9 pt bold) and a 1 px rule under the header. The
// card's content goes into body_layout(), below the rule. GUI thread only.
class CardFrame : public QFrame {
  Q_OBJECT

 public:
  CardFrame(const QString& icon, const QString& title, const char* accent_colour,
            QWidget* parent = nullptr);

  // The column that holds the header and the rule; content added here comes below them.
  QVBoxLayout* body_layout() const { return body_layout_; }

 private:
  QVBoxLayout* body_layout_;
};

}  // namespace tolvane

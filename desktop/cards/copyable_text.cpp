/*
 * Makes a QLabel's text selectable and focusable, and attaches an event filter that selects all of
 * it when Tab or Shift+Tab brings the focus.
 */
#include "desktop/cards/copyable_text.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace tolvane {
namespace {

class SelectOnTab : public QObject {
 public:
  explicit SelectOnTab(QLabel* label) : QObject(label) { label->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
    // After the label's own focus handling, which places its cursor.
    QPointer<QLabel> label = static_cast<QLabel*>(watched);
    // Runs once control is back in the event loop; the focus may have moved on by then, so it is
    // checked again.
    QTimer::singleShot(0, label, [label] {
      if (label && label->hasFocus())
        label->setSelection(0, static_cast<int>(label->text().size()));
    });
    return false;
  }
};

}  // namespace

void make_copyable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  // The label is the filter's parent and deletes it.
  new SelectOnTab(label);
}

}  // namespace tolvane

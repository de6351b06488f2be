/*
 * Speaks messages by hiding an empty widget, renaming it and showing it again. announce() and
 * alert() both go through present() and differ in the role and in the extra alert event. An empty
 * message leaves the previous one in place.
 */
#include "desktop/platform/announcer.h"

#include <QAccessible>

#include "desktop/platform/accessible_roles.h"

namespace tolvane {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(0, 0);
  make_accessible_leaf(this);
  set_accessible_role(this, QAccessible::Notification);
  hide();
}

void Announcer::announce(const QString& message) { present(message, false); }

void Announcer::alert(const QString& message) { present(message, true); }

void Announcer::present(const QString& message, bool alert) {
  if (message.isEmpty()) return;
  message_ = message;
  // Hidden first, so the same words said twice are still a new object showing.
  hide();
  // Role and name are set while hidden, so the object already carries the new message when it
  // shows.
  set_accessible_role(this, alert ? QAccessible::AlertMessage : QAccessible::Notification);
  setAccessibleName(message);
  show();
  if (alert && QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace tolvane

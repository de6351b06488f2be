/*
 * Marks widgets for assistive technology by storing dynamic properties on them, and answers
 * accessibility queries from those properties. The three setters work alike: they make sure the
 * factory is installed, store the mark, then drop an interface made before the widget was marked.
 * The factory gives a marked widget a MarkedWidget, which looks the properties up at each query,
 * so a later change of mark needs no new interface. Widgets without a mark are left to Qt.
 */
#include "desktop/platform/accessible_roles.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace tolvane {
namespace {

constexpr const char* ROLE_PROPERTY = "tolvane_accessible_role";
constexpr const char* LEAF_PROPERTY = "tolvane_accessible_leaf";
constexpr const char* DECORATIVE_PROPERTY = "tolvane_decorative";

class MarkedWidget : public QAccessibleWidget {
 public:
  explicit MarkedWidget(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    // Decoration wins over a role that was also set; without either, Qt's own role for the widget
    // stands.
    if (decorative()) return QAccessible::NoRole;
    const QVariant role = widget()->property(ROLE_PROPERTY);
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt())
                          : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    if (decorative()) return {};
    if (t == QAccessible::Name) {
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      if (auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (decorative()) s.invisible = true;
    return s;
  }

  // childCount, child and indexOfChild must agree: a leaf has 0 children, a null child at any
  // index and index -1 for any object.
  int childCount() const override { return leaf() ? 0 : QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    return leaf() ? nullptr : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return leaf() ? -1 : QAccessibleWidget::indexOfChild(child);
  }

  // A link is followed by its press action, as by Return.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (role() == QAccessible::Link) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (role() == QAccessible::Link && action == pressAction()) {
      // sendEvent delivers before it returns and takes no ownership, so the event can live on the
      // stack. The widget gets a key press without a release.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(widget(), &press);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  bool decorative() const { return widget()->property(DECORATIVE_PROPERTY).toBool(); }
  bool leaf() const { return decorative() || widget()->property(LEAF_PROPERTY).toBool(); }
};

// Null tells Qt that this factory does not handle the object, so Qt goes on looking elsewhere. The
// class name goes unused because marks belong to single widgets, not to classes.
QAccessibleInterface* marked_factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (!widget->property(ROLE_PROPERTY).isValid() && !widget->property(LEAF_PROPERTY).isValid() &&
      !widget->property(DECORATIVE_PROPERTY).isValid())
    return nullptr;
  return new MarkedWidget(widget);
}

// Qt keeps the interface it made for a widget (a label's text change makes one, even before
// assistive technology is active): one made before the first mark is dropped, so the next
// query comes to the factory.
void forget_unmarked_interface(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface != nullptr && dynamic_cast<MarkedWidget*>(iface) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// A role change is told as a name change, which makes assistive technology read the object
// afresh.
void tell_changed(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void install_accessible_roles() {
  static const bool installed = [] {
    QAccessible::installFactory(&marked_factory);
    return true;
  }();
  (void)installed;
}

void set_accessible_role(QWidget* widget, QAccessible::Role role) {
  install_accessible_roles();
  // The property goes in before the interface is looked up: the lookup may create one, and the
  // factory passes over a widget that has no mark yet.
  widget->setProperty(ROLE_PROPERTY, static_cast<int>(role));
  forget_unmarked_interface(widget);
  tell_changed(widget);
}

void make_accessible_leaf(QWidget* widget) {
  install_accessible_roles();
  widget->setProperty(LEAF_PROPERTY, true);
  forget_unmarked_interface(widget);
}

void mark_decorative(QWidget* widget) {
  install_accessible_roles();
  widget->setProperty(DECORATIVE_PROPERTY, true);
  forget_unmarked_interface(widget);
}

}  // namespace tolvane

#pragma once

#include <QAccessible>

class QWidget;

namespace tolvane {

// What assistive technology is told about a widget beyond what Qt infers: a role of its own
// (a heading, a link, an image, a status), a leaf whose children are not presented (the status
// indicator speaks as one object), or a widget left out as decoration (an emoji beside a title).
// The accessible name is the widget's accessibleName(), else a label's own text. GUI thread
// only; install_accessible_roles() must run once before the widgets are first presented.

// Installs the interface factory that reads the marks below; a second call does nothing.
void install_accessible_roles();

// Presents widget with role; it may be called again to change the role.
void set_accessible_role(QWidget* widget, QAccessible::Role role);
// Presents widget without children.
void make_accessible_leaf(QWidget* widget);
// Leaves widget out: no role, no name, invisible to assistive technology.
void mark_decorative(QWidget* widget);

}  // namespace tolvane

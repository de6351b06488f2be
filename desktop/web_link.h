#pragma once

#include <QString>
#include <QUrl>

namespace tolvane {

// The web address a text is, when the whole text (blanks around it aside) is one http or https
// URL with a host and no blank inside; an invalid QUrl otherwise. No other scheme is ever taken
// for a link. Pure; any thread.
QUrl web_link(const QString& text);

}  // namespace tolvane

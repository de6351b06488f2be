#pragma once

#include <QString>

namespace tolvane {

// Text from outside (a file name, a path) as exactly one line of plain text: every character
// that would break the line or that the text widgets take as a structure mark (line feeds,
// carriage returns, the other control characters, line and paragraph separators, the toolkit's
// frame marks) becomes U+FFFD, so a name can neither forge a log line nor spill out of its
// row. Tabs stay. Pure; any thread.
QString single_line(const QString& text);

}  // namespace tolvane

#pragma once

#include <QString>

namespace tolvane {

// A text from outside shown in one line, as the log and the lists show it: its first line (up
// to the first line break of any kind), with single_line()'s marks for the characters that
// would break it, cut to at most max_chars characters. "…" ends it when anything was left out:
// more characters or more lines. A pair of UTF-16 halves is never cut apart. Pure; any thread.
QString text_preview(const QString& text, qsizetype max_chars);

}  // namespace tolvane

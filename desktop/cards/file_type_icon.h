#pragma once

#include <QString>

namespace tolvane {

// The desktop's file-kind icon: one emoji (a single code point) chosen by the extension, the
// text after the last "." in lower case. An unknown or empty extension gives 📎.
QString file_type_icon(const QString& name);

}  // namespace tolvane

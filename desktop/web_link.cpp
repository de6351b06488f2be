/*
 * Scans for inner blanks and control characters before a strict parse, then checks scheme and
 * host.
 */
#include "desktop/web_link.h"

namespace tolvane {

QUrl web_link(const QString& text) {
  const QString trimmed = text.trimmed();
  for (const QChar c : trimmed)
    if (c.isSpace() || c.category() == QChar::Other_Control) return {};
  const QUrl url(trimmed, QUrl::StrictMode);
  const QString scheme = url.scheme();  // lower-cased by QUrl
  // A valid URL may lack a host, as mailto: does.
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return {};
  return url;
}

}  // namespace tolvane

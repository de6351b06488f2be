/*
 * Registers the recorder as Qt's handler for each scheme, and unregisters it on destruction.
 */
#include "tests/desktop/support/url_recorder.h"

#include <QDesktopServices>
#include <utility>

namespace tolvane::test {

UrlRecorder::UrlRecorder(QStringList schemes) : schemes_(std::move(schemes)) {
  // Qt calls the slot by this name.
  for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "record");
}

UrlRecorder::~UrlRecorder() {
  for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace tolvane::test

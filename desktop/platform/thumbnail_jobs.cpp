/*
 * Each thumbnail is one pool job that checks the share is still registered, decodes the picture
 * and stores the JPEG under the share's token.
 */
#include "desktop/platform/thumbnail_jobs.h"

#include "desktop/imaging/thumbnail.h"
#include "server/share_registry.h"

namespace tolvane {

ThumbnailJobs::ThumbnailJobs(ShareRegistry& shares) : shares_(shares) {
  pool_.setMaxThreadCount(MAX_AT_ONCE);
  pool_.setObjectName(QStringLiteral("thumbnails"));
}

ThumbnailJobs::~ThumbnailJobs() {
  // Drops the jobs not yet started, so the wait below covers only those running, which still use
  // the registry.
  pool_.clear();
  pool_.waitForDone();
}

void ThumbnailJobs::make(const QString& token, const QString& path) {
  ShareRegistry& shares = shares_;
  pool_.start([&shares, token, path] {
    if (!shares.contains(token.toStdString())) return;  // withdrawn before its turn
    const QByteArray jpeg = make_thumbnail(path);
    if (!jpeg.isEmpty()) shares.set_thumbnail(token.toStdString(), jpeg.toStdString());
  });
}

bool ThumbnailJobs::wait(int ms) { return pool_.waitForDone(ms); }

}  // namespace tolvane

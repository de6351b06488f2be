#pragma once

#include <QString>
#include <QThreadPool>

namespace tolvane {

class ShareRegistry;

// Makes the thumbnails of shared pictures on worker threads of its own, never on the GUI
// thread, and hands each to the share registry as JPEG bytes; a share withdrawn meanwhile
// keeps none. At most a few pictures are decoded at once, so sharing 500 photos neither stalls
// the window nor takes much memory. Destroying it waits for the jobs begun. GUI thread only.
class ThumbnailJobs {
 public:
  static constexpr int MAX_AT_ONCE = 2;

  // shares must outlive the jobs.
  explicit ThumbnailJobs(ShareRegistry& shares);
  ~ThumbnailJobs();
  ThumbnailJobs(const ThumbnailJobs&) = delete;
  ThumbnailJobs& operator=(const ThumbnailJobs&) = delete;

  // Queues the thumbnail of the file at `path`, shared under `token`; a file that is no
  // picture gets none.
  void make(const QString& token, const QString& path);
  // Waits until every queued thumbnail is made (tests and the benchmark); true when done
  // within `ms`.
  bool wait(int ms);

 private:
  ShareRegistry& shares_;
  QThreadPool pool_;
};

}  // namespace tolvane

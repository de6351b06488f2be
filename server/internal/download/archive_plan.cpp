#include "server/internal/download/archive_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/internal/download/archive_names.h"

namespace tolvane::detail {

namespace {

std::int64_t mtime_ns(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

ArchivePlan plan_archive(const std::vector<std::pair<std::string, ShareEntry>>& shares) {
  ArchivePlan plan;
  DistinctNames names;
  for (std::size_t k = 0; k < shares.size(); ++k) {
    const ShareEntry& entry = shares[k].second;
    // Opened, as a download would: a share that cannot be read is not in the archive either.
    const int fd = ::open(entry.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) continue;
    plan.members.push_back({names.claim(archive_component(entry.name)),
                            static_cast<std::uint64_t>(st.st_size),
                            static_cast<std::int64_t>(st.st_mtim.tv_sec), false});
    plan.sources.push_back({entry.path, k, mtime_ns(st)});
  }
  return plan;
}

}  // namespace tolvane::detail

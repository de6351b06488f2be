#include "server/internal/download/archive_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "server/internal/download/archive_names.h"

namespace tolvane::detail {

namespace {

std::int64_t mtime_ns(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::int64_t seconds(std::int64_t ns) { return ns / 1'000'000'000; }

// Appends the tree of the folder at `path` under `prefix` ("" or ending in '/').
void add_tree(ArchivePlan& plan, const std::string& path, const std::string& prefix,
              std::size_t share) {
  FolderTree tree = read_folder_tree(path);
  for (FolderItem& item : tree.items) {
    plan.members.push_back({prefix + item.name, item.size, seconds(item.mtime_ns), item.folder});
    plan.sources.push_back(
        {item.folder ? std::string() : std::move(item.path), share, item.mtime_ns});
  }
  for (LeftOut& out : tree.left_out)
    plan.left_out.push_back({prefix + out.name, std::move(out.reason)});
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
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (entry.folder) {
      if (!known || !S_ISDIR(st.st_mode)) continue;
      const std::string prefix = names.claim(archive_component(entry.name), true) + "/";
      const std::size_t at = plan.members.size();
      plan.members.push_back({prefix, 0, static_cast<std::int64_t>(st.st_mtim.tv_sec), true});
      plan.sources.push_back({{}, k, mtime_ns(st)});
      try {
        add_tree(plan, entry.path, prefix, k);
      } catch (const std::system_error&) {
        // Gone or unreadable since it was opened: left out, as the list would leave it.
        plan.members.resize(at);
        plan.sources.resize(at);
      }
      continue;
    }
    if (!known || !S_ISREG(st.st_mode)) continue;  // a file share is archived only as a file
    plan.members.push_back({names.claim(archive_component(entry.name)),
                            static_cast<std::uint64_t>(st.st_size),
                            static_cast<std::int64_t>(st.st_mtim.tv_sec), false});
    plan.sources.push_back({entry.path, k, mtime_ns(st)});
  }
  return plan;
}

ArchivePlan plan_folder(const std::string& path) {
  ArchivePlan plan;
  add_tree(plan, path, "", 0);
  return plan;
}

}  // namespace tolvane::detail

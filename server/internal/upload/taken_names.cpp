#include "server/internal/upload/taken_names.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/mutex_lock.h"

namespace tolvane::detail {

namespace {

// Names remembered at once: a run of uploads wants a few names many times each.
constexpr std::size_t REMEMBERED_NAMES = 8;

constexpr std::uint32_t LEAVING = IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

bool TakenNames::watchable(int dir_fd) {
  struct statfs fs {};
  if (::fstatfs(dir_fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:  // a container's: its changes too go through this kernel
      return true;
    default:
      return false;
  }
}

TakenNames::TakenNames(int dir_fd) : dir_fd_(dir_fd) {}

TakenNames::~TakenNames() {
  MutexLock lock(mutex_);
  if (inotify_fd_ >= 0) ::close(inotify_fd_);
}

bool TakenNames::watching() {
  if (!usable_) return false;
  if (inotify_fd_ >= 0) return true;
  // Set up only when a wanted name is first found taken, since a user's inotify instances are
  // few.
  if (!watchable(dir_fd_)) {
    usable_ = false;
    return false;
  }
  inotify_fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  const std::string self = "/proc/self/fd/" + std::to_string(dir_fd_);
  if (inotify_fd_ < 0 || ::inotify_add_watch(inotify_fd_, self.c_str(), LEAVING | IN_ONLYDIR) < 0) {
    usable_ = false;
    return false;
  }
  return true;
}

void TakenNames::forget_if_anything_left() {
  if (inotify_fd_ < 0) return;
  alignas(inotify_event) char events[4096];
  bool anything = false;
  for (;;) {
    const ssize_t got = ::read(inotify_fd_, events, sizeof events);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // EAGAIN: nothing more to read. Anything else, and the watch can no longer be trusted.
      if (got < 0 && errno != EAGAIN) usable_ = false;
      break;
    }
    anything = true;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      // The folder itself went, or the watch did: nothing it says from now on is the whole.
      if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) usable_ = false;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (anything || !usable_) {
    names_.clear();
    ++forgets_;
  }
}

std::list<TakenNames::Entry>::iterator TakenNames::find(std::string_view reduced_name) {
  return std::find_if(names_.begin(), names_.end(),
                      [&](const Entry& e) { return e.first == reduced_name; });
}

std::vector<std::uint64_t> TakenNames::taken(
    std::string_view reduced_name, const std::function<std::vector<std::uint64_t>()>& read) {
  std::uint64_t forgets_before = 0;
  {
    MutexLock lock(mutex_);
    if (watching()) {
      forget_if_anything_left();
      if (auto known = find(reduced_name); known != names_.end()) {
        names_.splice(names_.begin(), names_, known);
        return known->second;
      }
    }
    forgets_before = forgets_;
  }
  // The read goes unlocked: it is long in a big folder, and other names need not wait for it.
  std::vector<std::uint64_t> found = read();
  MutexLock lock(mutex_);
  if (!watching()) return found;
  forget_if_anything_left();
  // Something left the folder while it was read: the read may have seen it or not.
  if (forgets_ != forgets_before) return found;
  if (auto known = find(reduced_name); known != names_.end()) names_.erase(known);
  names_.emplace_front(std::string(reduced_name), found);
  if (names_.size() > REMEMBERED_NAMES) names_.pop_back();
  return found;
}

void TakenNames::add(std::string_view reduced_name, std::uint64_t n) {
  MutexLock lock(mutex_);
  auto known = find(reduced_name);
  if (known == names_.end()) return;
  auto& numbers = known->second;
  const auto at = std::lower_bound(numbers.begin(), numbers.end(), n);
  if (at == numbers.end() || *at != n) numbers.insert(at, n);
}

}  // namespace tolvane::detail

/*
 * Walks a shared folder depth first and gathers its files and subfolders under archive names, with
 * totals and, on request, the entries it skipped. The root is first resolved to its canonical
 * path, the yardstick for every symbolic link met later. Each folder is handled in two passes, its
 * files first and then its subfolders, all appending to one shared tree. Links to folders are not
 * followed, so a link cannot send the walk round in a loop.
 */
#include "server/internal/download/folder_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "server/internal/download/archive_names.h"

namespace tolvane::detail {

namespace {

std::int64_t mtime_ns(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// The canonical path of `path`, or "" when it leads nowhere.
std::string canonical(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

// The slash test stops a sibling with the same beginning: for root "/a/b", "/a/b/c" is inside but
// "/a/bc" is not.
bool inside(const std::string& path, const std::string& root) {
  return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
         path[root.size()] == '/';
}

struct Walk {
  std::string root_real;  // the root's canonical path
  bool with_left_out;
  FolderTree tree;

  void leave_out(const std::string& name, const char* reason) {
    if (with_left_out) tree.left_out.push_back({name, reason});
  }

  // Reads folder `dir` (native path) whose archive name is `prefix` ("" or ending in '/') and
  // whose name as read is `shown`.
  void read(const std::string& dir, const std::string& prefix, const std::string& shown) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
      leave_out(shown.empty() ? "." : shown, "cannot be read");
      return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    const int dfd = ::dirfd(d);
    // readdir gives no fixed order. Sorting makes the member order and the numbered names
    // repeatable: "A.txt" is claimed first, so "a.txt" becomes "a_1.txt".
    std::sort(names.begin(), names.end());
    DistinctNames distinct;  // per folder: "A.txt" and "a.txt" must not meet when unpacked
    std::vector<std::pair<std::string, std::string>> subfolders;  // native name, archive name
    for (const std::string& n : names) {
      const std::string path = dir + "/" + n;
      const std::string as_read = shown + n;
      struct stat st {};
      // Looks at the link itself, not its target, so that links reach the checks below.
      if (::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        leave_out(as_read, "cannot be read");
        continue;
      }
      if (S_ISLNK(st.st_mode)) {
        const std::string target = canonical(path);
        if (target.empty()) {
          leave_out(as_read, "a link that leads nowhere");
          continue;
        }
        if (!inside(target, root_real)) {
          leave_out(as_read, "a link that leads outside the folder");
          continue;
        }
        // Refills st from the target, so the size and time recorded further down are the file's
        // and not the link's.
        if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
          leave_out(as_read, "a link to a folder");
          continue;
        }
      }
      if (S_ISDIR(st.st_mode)) {
        // Claimed from the same set as the files, so a file and a folder cannot share an archive
        // name.
        subfolders.emplace_back(n, distinct.claim(archive_component(n), true));
        continue;
      }
      if (!S_ISREG(st.st_mode)) {
        leave_out(as_read, "not a regular file");
        continue;
      }
      // AT_EACCESS checks with the effective user, as open does.
      if (::faccessat(dfd, n.c_str(), R_OK, AT_EACCESS) != 0) {
        leave_out(as_read, "cannot be read");
        continue;
      }
      tree.items.push_back({prefix + distinct.claim(archive_component(n)), path,
                            static_cast<std::uint64_t>(st.st_size), mtime_ns(st), false});
      ++tree.files;
      tree.bytes += static_cast<std::uint64_t>(st.st_size);
    }
    ::closedir(d);
    // Recursing only after closedir keeps one directory open at a time, however deep the tree. A
    // root with "b/x.txt" and "c.txt" gives "c.txt", "b/", "b/x.txt".
    for (const auto& [native, archived] : subfolders) {
      const std::string sub = dir + "/" + native;
      struct stat st {};
      // Listing a folder needs read permission and reaching its entries needs search permission.
      if (::stat(sub.c_str(), &st) != 0 ||
          ::faccessat(AT_FDCWD, sub.c_str(), R_OK | X_OK, AT_EACCESS) != 0) {
        leave_out(shown + native + "/", "cannot be read");
        continue;
      }
      tree.items.push_back({prefix + archived + "/", sub, 0, mtime_ns(st), true});
      read(sub, prefix + archived + "/", shown + native + "/");
    }
  }
};

}  // namespace

FolderTree read_folder_tree(const std::string& root, bool with_left_out) {
  Walk walk{canonical(root), with_left_out, {}};
  if (walk.root_real.empty())
    throw std::system_error(errno, std::system_category(), "read shared folder");
  walk.read(walk.root_real, "", "");
  // A member of a local is not moved implicitly; without std::move the whole tree would be copied.
  return std::move(walk.tree);
}

}  // namespace tolvane::detail

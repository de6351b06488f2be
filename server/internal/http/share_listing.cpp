#include "server/internal/http/share_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/fmt_size.h"
#include "server/internal/text/utf8.h"

namespace tolvane::detail {

namespace {

// The folder of the shares looked at last, held open, so that each share's file is looked up
// by its last name alone: most shares were chosen together from one folder.
class FolderCursor {
 public:
  FolderCursor() = default;
  ~FolderCursor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderCursor(const FolderCursor&) = delete;
  FolderCursor& operator=(const FolderCursor&) = delete;

  // The descriptor to look up `leaf` from, and `leaf` itself; AT_FDCWD and the whole path when
  // the folder cannot be opened.
  std::pair<int, const char*> at(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size()) return {AT_FDCWD, path.c_str()};
    const std::string_view folder = std::string_view(path).substr(0, slash + 1);
    if (folder != folder_) {
      if (fd_ >= 0) ::close(fd_);
      folder_.assign(folder);
      fd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd_ < 0) return {AT_FDCWD, path.c_str()};
    return {fd_, path.c_str() + slash + 1};
  }

 private:
  std::string folder_;  // with its trailing slash
  int fd_ = -1;
};

// Whether the path is of the kind (S_IFREG, S_IFDIR) and this process may read it, with its
// size. The mode bits answer for a path of the process's own user (its ACL's owner entry is
// those bits); any other is asked of the kernel, which knows groups, ACLs and capabilities.
std::optional<std::uint64_t> readable_size(int at, const char* name, uid_t self, mode_t kind) {
  struct stat st {};
  if (::fstatat(at, name, &st, 0) != 0 || (st.st_mode & S_IFMT) != kind) return std::nullopt;
  const bool own_readable = st.st_uid == self && (st.st_mode & S_IRUSR) != 0;
  if (!own_readable && ::faccessat(at, name, R_OK, AT_EACCESS) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

bool plain_json_byte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

}  // namespace

namespace {

// From this many shares on, the list is made in parts, on up to MAX_PARTS threads.
constexpr std::size_t PARALLEL_FROM = 2048;
constexpr std::size_t MAX_PARTS = 4;

// The JSON objects of the listed shares among `shares`, joined by commas, without brackets.
std::string list_objects(std::span<const std::pair<std::string, ShareEntry>> shares,
                         const FolderCounter& count_folder) {
  std::string out;
  // About what a camera's names, a token and a size text take, so the text grows once or twice.
  out.reserve(shares.size() * 96);
  FolderCursor cursor;
  const uid_t self = ::geteuid();
  for (const auto& [token, entry] : shares) {
    const auto [at, name] = cursor.at(entry.path);
    // A share keeps its kind whatever takes its path: a folder lists only as a folder.
    const auto size = readable_size(at, name, self, entry.folder ? S_IFDIR : S_IFREG);
    if (!size) continue;
    std::optional<FolderCount> folder;
    if (entry.folder) {
      // A folder downloads as one archive of its tree: the list says how much it holds.
      folder = count_folder ? count_folder(token, entry.path) : std::nullopt;
      if (!folder) continue;
    }
    if (!out.empty()) out.push_back(',');
    out.push_back('{');
    if (folder) out += "\"count\":" + std::to_string(folder->files) + ",\"kind\":\"folder\",";
    out += "\"name\":";
    append_json_string(out, entry.name);
    out += ",\"size\":";
    append_json_string(out, fmt_size(folder ? folder->bytes : *size));
    if (!folder && entry.thumbnail) out += ",\"thumb\":true";
    out += ",\"token\":";
    append_json_string(out, token);
    out.push_back('}');
  }
  return out;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t run = pos;
    while (run < text.size() && plain_json_byte(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.substr(pos, run - pos));
    if (run == text.size()) break;
    pos = run;
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c >= 0x80) {
      pos += append_valid_utf8_char(out, text, pos);
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        static constexpr char HEX[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
        out.append(escaped, sizeof escaped);
      }
    }
    ++pos;
  }
  out.push_back('"');
}

std::string share_list_json(const std::vector<std::pair<std::string, ShareEntry>>& shares,
                            const FolderCounter& count_folder) {
  using Shares = std::span<const std::pair<std::string, ShareEntry>>;
  const Shares all(shares);
  std::size_t parts = 1;
  if (shares.size() >= PARALLEL_FROM)
    parts = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MAX_PARTS);
  // A long list is looked at in parts on threads of their own: its time is the kernel's
  // lookups of thousands of paths, each a wait of its own, which threads overlap.
  std::vector<std::future<std::string>> later;
  const std::size_t step = (shares.size() + parts - 1) / parts;
  for (std::size_t p = 1; p < parts; ++p) {
    const std::size_t begin = std::min(shares.size(), p * step);
    const Shares part = all.subspan(begin, std::min(step, shares.size() - begin));
    try {
      later.push_back(std::async(
          std::launch::async, [part, &count_folder] { return list_objects(part, count_folder); }));
    } catch (const std::system_error&) {  // no thread to be had: this one does the rest
      later.push_back(std::async(std::launch::deferred, [part, &count_folder] {
        return list_objects(part, count_folder);
      }));
    }
  }
  std::string out = "[";
  out += list_objects(all.first(std::min(step, shares.size())), count_folder);
  for (auto& part : later) {
    std::string objects = part.get();
    if (objects.empty()) continue;
    if (out.size() > 1) out.push_back(',');
    out += objects;
  }
  out.push_back(']');
  return out;
}

}  // namespace tolvane::detail

#include "server/internal/http/share_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/fmt_size.h"
#include "server/internal/http/utf8.h"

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

// A regular file this process may read, and its size. The mode bits answer for a file of the
// process's own user (its ACL's owner entry is those bits); any other is asked of the kernel,
// which knows groups, ACLs and capabilities.
std::optional<std::uint64_t> readable_file_size(int at, const char* name, uid_t self) {
  struct stat st {};
  if (::fstatat(at, name, &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const bool own_readable = st.st_uid == self && (st.st_mode & S_IRUSR) != 0;
  if (!own_readable && ::faccessat(at, name, R_OK, AT_EACCESS) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

bool plain_json_byte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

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
      const Utf8Char decoded = decode_utf8(text, pos);
      if (decoded.valid)
        out.append(text.substr(pos, decoded.length));
      else
        append_utf8(out, U'\uFFFD');
      pos += decoded.length;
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

std::string share_list_json(const std::vector<std::pair<std::string, ShareEntry>>& shares) {
  std::string out;
  // About what a camera's names, a token and a size text take, so the text grows once or twice.
  out.reserve(2 + shares.size() * 96);
  out.push_back('[');
  FolderCursor cursor;
  const uid_t self = ::geteuid();
  bool first = true;
  for (const auto& [token, entry] : shares) {
    const auto [at, name] = cursor.at(entry.path);
    const auto size = readable_file_size(at, name, self);
    if (!size) continue;
    if (!first) out.push_back(',');
    first = false;
    out += "{\"name\":";
    append_json_string(out, entry.name);
    out += ",\"size\":";
    append_json_string(out, fmt_size(*size));
    out += ",\"token\":";
    append_json_string(out, token);
    out.push_back('}');
  }
  out.push_back(']');
  return out;
}

}  // namespace tolvane::detail

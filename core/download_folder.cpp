/*
 * Finds the download folder from three sources, in falling order: the text of user-dirs.dirs, an
 * environment variable, and a fixed name under the home folder. One function gathers these from
 * the environment and the disk, and another chooses among them using its arguments alone. A line
 * of the text that cannot be used counts as absent, so the next source gets its turn. The folder
 * is only named here, neither created nor checked for existence.
 */
#include "core/download_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/constants.h"
#include "core/paths.h"

namespace tolvane {
namespace {

constexpr std::string_view KEY = "XDG_DOWNLOAD_DIR";
constexpr std::string_view HOME_WORD = "$HOME";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // The carriage return is dropped at the end only, so a line with a CRLF ending still ends in its
  // quote.
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The folder one line names: KEY="$HOME/yyy", KEY="$HOME" or KEY="/yyy", the quoted part
// shell-escaped (a backslash keeps the next character). Nothing for any other line.
std::optional<std::filesystem::path> line_folder(std::string_view line,
                                                 const std::filesystem::path& home) {
  line = trim(line);
  if (!line.starts_with(KEY)) return std::nullopt;
  line = trim(line.substr(KEY.size()));
  // Requiring the equals sign right after the key and any blanks rules out longer names that
  // merely begin with it.
  if (!line.starts_with('=')) return std::nullopt;
  line = trim(line.substr(1));
  // The length test keeps a lone quote from serving as both ends, which would make size() - 2 wrap
  // around.
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
  const std::string_view quoted = line.substr(1, line.size() - 2);

  std::string value;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    // The escaped character skips the tests below, so a\$b gives a$b. A backslash with nothing
    // after it falls through and is refused.
    if (quoted[i] == '\\' && i + 1 < quoted.size()) {
      value += quoted[++i];
      continue;
    }
    if (quoted[i] == '"' || quoted[i] == '\\') return std::nullopt;  // not one shell word
    if (quoted[i] == '$' && !(i == 0 && quoted.starts_with(HOME_WORD))) return std::nullopt;
    value += quoted[i];
  }
  std::string_view rest = value;
  std::filesystem::path folder;
  if (rest.starts_with(HOME_WORD)) {
    rest.remove_prefix(HOME_WORD.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // $HOMEx is another word
    folder = home;
  } else if (!rest.starts_with('/')) {
    return std::nullopt;  // relative folders have no meaning here
  }
  while (rest.starts_with('/')) rest.remove_prefix(1);
  while (rest.ends_with('/')) rest.remove_suffix(1);
  // The slashes are stripped because joining an absolute path would replace the folder on the
  // left. With home /home/u, "$HOME/Music/" leaves "Music" and gives /home/u/Music; "/" leaves
  // nothing and gives the root.
  if (folder.empty()) folder = "/";
  return rest.empty() ? folder : folder / rest;
}

}  // namespace

std::filesystem::path download_folder(const std::filesystem::path& home,
                                      const std::optional<std::string_view>& user_dirs,
                                      const char* variable) {
  if (user_dirs) {
    std::optional<std::filesystem::path> named;
    std::string_view text = *user_dirs;
    while (!text.empty()) {
      const auto end = text.find('\n');
      // A later usable line replaces an earlier one, as a repeated shell assignment would; an
      // unusable one leaves it standing.
      if (auto folder = line_folder(text.substr(0, end), home)) named = std::move(folder);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (named) return *named;
  }
  // An empty or relative value is passed over.
  if (variable != nullptr && variable[0] == '/') return std::filesystem::path(variable);
  return home / RECEIVED_PARENT_NAME;
}

std::filesystem::path download_folder_for_current_user() {
  const std::filesystem::path home = home_folder();
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path config = config_home != nullptr && config_home[0] == '/'
                                           ? std::filesystem::path(config_home)
                                           : home / ".config";
  std::optional<std::string> text;
  // A file that cannot be opened leaves text unset, which is no error.
  if (std::ifstream file(config / "user-dirs.dirs"); file)
    text.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // The view borrows from text, which outlives the call; the returned path owns its characters.
  return download_folder(home, text ? std::optional<std::string_view>(*text) : std::nullopt,
                         std::getenv("XDG_DOWNLOAD_DIR"));
}

}  // namespace tolvane

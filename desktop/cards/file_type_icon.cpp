/*
 * Picks an emoji for a file name by a linear search through a fixed table of extensions, with one
 * fallback icon.
 */
#include "desktop/cards/file_type_icon.h"

#include <string_view>

namespace tolvane {
namespace {

struct KindIcon {
  std::string_view extension;
  char32_t icon;
};

// Keys must be lower case: only the name's extension is lowered before the comparison, so an entry
// such as "JPG" could never match.
constexpr KindIcon ICONS[] = {
    {"jpg", U'\U0001F5BC'}, {"jpeg", U'\U0001F5BC'}, {"png", U'\U0001F5BC'},
    {"gif", U'\U0001F5BC'}, {"webp", U'\U0001F5BC'}, {"mp4", U'\U0001F3AC'},
    {"mov", U'\U0001F3AC'}, {"avi", U'\U0001F3AC'},  {"mkv", U'\U0001F3AC'},
    {"mp3", U'\U0001F3B5'}, {"wav", U'\U0001F3B5'},  {"flac", U'\U0001F3B5'},
    {"pdf", U'\U0001F4C4'}, {"doc", U'\U0001F4DD'},  {"docx", U'\U0001F4DD'},
    {"txt", U'\U0001F4C3'}, {"zip", U'\U0001F5DC'},  {"rar", U'\U0001F5DC'},
    {"7z", U'\U0001F5DC'},  {"apk", U'\U0001F4F1'},  {"exe", U'\U00002699'},
};
constexpr char32_t OTHER = U'\U0001F4CE';

}  // namespace

QString file_type_icon(const QString& name) {
  // "trip.old.ZIP" is looked up as "zip", while "README" and "notes." both give an empty string,
  // which equals no key and keeps OTHER.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();
  char32_t icon = OTHER;
  for (const KindIcon& kind : ICONS)
    if (extension ==
        QLatin1String(kind.extension.data(), static_cast<qsizetype>(kind.extension.size()))) {
      icon = kind.icon;
      break;
    }
  return QString::fromUcs4(&icon, 1);
}

}  // namespace tolvane

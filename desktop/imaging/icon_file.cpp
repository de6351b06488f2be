/*
 * Loads an image from disk and sorts the outcome into three results, looking at the path before
 * decoding.
 */
#include "desktop/imaging/icon_file.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <system_error>

namespace tolvane {

IconFile read_icon_file(const std::filesystem::path& path, QImage& out) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before ec, because a missing path can set ec as well and would then count as
  // Undecodable.
  if (status.type() == std::filesystem::file_type::not_found) return IconFile::Missing;
  if (ec) return IconFile::Undecodable;
  QImageReader reader(QFile::decodeName(QByteArray(path.c_str())));
  out = reader.read();
  return out.isNull() ? IconFile::Undecodable : IconFile::Decoded;
}

}  // namespace tolvane

#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

// The longest side of a thumbnail, px.
inline constexpr int THUMBNAIL_SIDE = 160;

// A small JPEG of the picture at `path`, its longest side THUMBNAIL_SIDE (never enlarged), turned
// as its EXIF orientation says; scaled while decoding, so a 50-megapixel photo is never held
// whole. Empty when the file is no picture that Qt's image readers can read (JPEG, PNG, GIF,
// WebP, BMP, and HEIC where a plugin exists). Any thread.
QByteArray make_thumbnail(const QString& path);

}  // namespace tolvane

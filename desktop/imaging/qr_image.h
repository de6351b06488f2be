#pragma once

#include <QImage>
#include <QString>

namespace tolvane {

// The QR symbol of text (UTF-8) at level M, in the smallest version from 1 that holds it at
// that level (no raising of the level): 7 px modules, a 2-module quiet zone, dark #0d1b3e on
// #ffffff. Square, 7 x (modules across + 4) px. Throws std::length_error when text does not
// fit in any version.
QImage render_qr(const QString& text);

// Nearest-neighbour scaling without blending: target column c takes source column
// floor((c + 0.5) x source width / width), rows alike. width and height must be positive.
QImage scale_nearest(const QImage& source, int width, int height);

// The connect card's image: render_qr(text) scaled to QR_SIDE x QR_SIDE by scale_nearest.
inline constexpr int QR_SIDE = 234;
QImage qr_image(const QString& text);

}  // namespace tolvane

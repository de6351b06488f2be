/*
 * Encodes text as a QR symbol, draws it with a whole number of pixels per module, then resizes it
 * by copying pixels, so the result holds just the two drawn colours. Rows and columns are resized
 * through the same index mapping.
 */
#include "desktop/imaging/qr_image.h"

#include <qrcodegen.hpp>
#include <stdexcept>
#include <vector>

namespace tolvane {
namespace {

constexpr int MODULE_PX = 7;
constexpr int QUIET_MODULES = 2;
constexpr QRgb DARK = 0xff0d1b3e;
constexpr QRgb LIGHT = 0xffffffff;

// Source index under the centre of target index t: floor((t + 0.5) * source / target), in
// integers so no rounding of a fraction can move a module edge.
int source_index(int t, int source, int target) {
  // Doubling both sides removes the half, and 2LL makes the product 64-bit. Taking 10 down to 4
  // picks 1, 3, 6 and 8; the result stays below source for every t below target.
  return static_cast<int>((2LL * t + 1) * source / (2LL * target));
}

}  // namespace

QImage render_qr(const QString& text) {
  using qrcodegen::QrCode;
  using qrcodegen::QrSegment;
  const QByteArray utf8 = text.toUtf8();
  // Takes a C string, so the text ends at its first NUL character.
  const std::vector<QrSegment> segments = QrSegment::makeSegments(utf8.constData());
  // 1 and 40 bound the version, and -1 leaves the choice of mask to the library.
  const QrCode code = QrCode::encodeSegments(segments, QrCode::Ecc::MEDIUM, 1, 40, -1,
                                             /*boostEcl=*/false);
  const int modules = code.getSize() + 2 * QUIET_MODULES;
  const int side = modules * MODULE_PX;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(LIGHT);
  for (int my = 0; my < code.getSize(); ++my)
    for (int mx = 0; mx < code.getSize(); ++mx) {
      // Light modules and the quiet zone already have their colour from the fill.
      if (!code.getModule(mx, my)) continue;
      const int x0 = (mx + QUIET_MODULES) * MODULE_PX;
      const int y0 = (my + QUIET_MODULES) * MODULE_PX;
      for (int y = y0; y < y0 + MODULE_PX; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x < x0 + MODULE_PX; ++x) line[x] = DARK;
      }
    }
  return image;
}

QImage scale_nearest(const QImage& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.isNull())
    throw std::invalid_argument("scale_nearest: empty source or target");
  const QImage src = source.convertToFormat(QImage::Format_RGB32);
  // The column mapping is the same for every row, so it is worked out once.
  std::vector<int> columns(static_cast<std::size_t>(width));
  for (int c = 0; c < width; ++c)
    columns[static_cast<std::size_t>(c)] = source_index(c, src.width(), width);
  QImage out(width, height, QImage::Format_RGB32);
  for (int r = 0; r < height; ++r) {
    const auto* from =
        reinterpret_cast<const QRgb*>(src.constScanLine(source_index(r, src.height(), height)));
    auto* to = reinterpret_cast<QRgb*>(out.scanLine(r));
    for (int c = 0; c < width; ++c) to[c] = from[columns[static_cast<std::size_t>(c)]];
  }
  return out;
}

// The scaling can go either way: a 21-module symbol is drawn at 175 px and enlarged, a 37-module
// one at 287 px and shrunk.
QImage qr_image(const QString& text) { return scale_nearest(render_qr(text), QR_SIDE, QR_SIDE); }

}  // namespace tolvane

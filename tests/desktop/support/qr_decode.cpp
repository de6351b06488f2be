/*
 * Decodes a QR code from an image by handing its grey pixels to ZXing.
 */
#include "tests/desktop/support/qr_decode.h"

// Text as UTF-8 std::string, the library's coming default.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace tolvane::test {

QString decode_qr(const QImage& image) {
  // One byte per pixel, as Lum expects. The view only points into grey, which must outlive it.
  // QImage pads rows to 4 bytes, so a 33 pixel row takes 36.
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                              ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (!result.isValid()) return {};
  return QString::fromStdString(result.text());
}

}  // namespace tolvane::test

#pragma once

#include <QImage>
#include <QString>

namespace tolvane::test {

// The text of the one QR code in image, read by ZXing-C++ (an independent decoder); a null
// QString when none is found.
QString decode_qr(const QImage& image);

}  // namespace tolvane::test

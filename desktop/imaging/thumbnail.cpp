#include "desktop/imaging/thumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace tolvane {

namespace {

constexpr int JPEG_QUALITY = 80;
// A picture's own formats only: a document or an icon is no photo to show.
constexpr const char* PICTURE_FORMATS[] = {"jpeg", "jpg", "png",  "gif",
                                           "webp", "bmp", "heic", "heif"};

}  // namespace

QByteArray make_thumbnail(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QByteArray format = reader.format();  // from the content, not the name
  bool picture = false;
  for (const char* f : PICTURE_FORMATS) picture = picture || format == f;
  if (!picture) return {};
  QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  // EXIF turns a portrait photo a quarter: its longest side is the same either way.
  if (size.width() > THUMBNAIL_SIDE || size.height() > THUMBNAIL_SIDE)
    size.scale(THUMBNAIL_SIDE, THUMBNAIL_SIDE, Qt::KeepAspectRatio);
  reader.setScaledSize(size.expandedTo(QSize(1, 1)));
  QImage image = reader.read();
  if (image.isNull()) return {};
  // JPEG has no transparency: a transparent PNG or GIF goes onto white, as the row shows it.
  if (image.hasAlphaChannel()) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);  // QPainter on a QImage is safe off the GUI thread
    painter.drawImage(0, 0, image);
    painter.end();
    image = flat;
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPEG", JPEG_QUALITY)) return {};
  return jpeg;
}

}  // namespace tolvane

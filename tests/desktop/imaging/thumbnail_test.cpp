// Thumbnails of shared pictures: each type Qt reads, scaled to 160 px on the longest side, a
// non-picture getting none, and the share card making them off the GUI thread.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "desktop/cards/share_card.h"
#include "desktop/imaging/thumbnail.h"
#include "desktop/platform/thumbnail_jobs.h"
#include "server/share_registry.h"
#include "tests/desktop/support/modal.h"

using namespace tolvane;

namespace {

// A picture with a red left half and a blue right half.
QImage two_halves(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
  return image;
}

// Qt reads GIF but does not write it: a GIF of two_halves, written here. Its LZW data never
// lets the code table grow (a clear code after every two pixels), which any decoder reads.
QByteArray two_halves_gif(QSize size) {
  QByteArray out("GIF89a");
  const auto put16 = [&out](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  };
  put16(size.width());
  put16(size.height());
  out += static_cast<char>(0x81);  // a global colour table of 4 entries
  out += '\0';
  out += '\0';
  out += QByteArray("\xff\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00", 12);  // red, blue
  out += ',';
  put16(0);
  put16(0);
  put16(size.width());
  put16(size.height());
  out += '\0';
  out += static_cast<char>(2);  // minimum code size: clear 4, end 5, codes of 3 bits
  QByteArray data;
  quint32 bits = 0;
  int count = 0;
  const auto code = [&](int c) {
    bits |= static_cast<quint32>(c) << count;
    count += 3;
    while (count >= 8) {
      data += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  };
  int pixels = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      if (pixels++ % 2 == 0) code(4);
      code(x < size.width() / 2 ? 0 : 1);
    }
  code(5);
  if (count > 0) data += static_cast<char>(bits & 0xFF);
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    out += static_cast<char>(block.size());
    out += block;
  }
  out += '\0';
  out += ';';
  return out;
}

QImage decode_jpeg(const QByteArray& jpeg) {
  QImage image;
  if (!image.loadFromData(jpeg, "JPEG")) return {};
  return image;
}

}  // namespace

class ThumbnailTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  QString write_file(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
    return path;
  }

 private Q_SLOTS:
  void each_picture_type_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("want");
    QTest::newRow("jpeg") << QByteArray("jpeg") << QSize(640, 480) << QSize(160, 120);
    QTest::newRow("png portrait") << QByteArray("png") << QSize(300, 600) << QSize(80, 160);
    QTest::newRow("gif") << QByteArray("gif") << QSize(400, 400) << QSize(160, 160);
    QTest::newRow("webp") << QByteArray("webp") << QSize(1000, 250) << QSize(160, 40);
    QTest::newRow("small png stays small") << QByteArray("png") << QSize(50, 40) << QSize(50, 40);
    QTest::newRow("heic") << QByteArray("heic") << QSize(640, 480) << QSize(160, 120);
  }
  void each_picture_type() {
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, want);
    if (!QImageReader::supportedImageFormats().contains(format))
      QSKIP("no Qt image plugin for this format on this machine");
    QByteArray bytes;
    if (format == "gif") {
      bytes = two_halves_gif(size);
    } else {
      if (!QImageWriter::supportedImageFormats().contains(format))
        QSKIP("Qt cannot write this format here to make the test's picture");
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      QVERIFY(two_halves(size).save(&buffer, format.constData()));
    }
    // Named unlike its type: the content decides.
    const QString path = write_file(QStringLiteral("picture.bin"), bytes);
    const QImage thumb = decode_jpeg(make_thumbnail(path));
    QVERIFY(!thumb.isNull());
    QCOMPARE(thumb.size(), want);
    // The picture itself, not a blank: red on the left, blue on the right.
    const QColor left = thumb.pixelColor(want.width() / 8, want.height() / 2);
    const QColor right = thumb.pixelColor(want.width() * 7 / 8, want.height() / 2);
    QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
  }

  // A phone photo taken upright is stored sideways with an EXIF orientation: the thumbnail
  // stands as the photo was taken.
  void turned_as_its_exif_says() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation))
      QSKIP("this Qt writes no EXIF orientation");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(two_halves(QSize(640, 320))));
    const QImage thumb =
        decode_jpeg(make_thumbnail(write_file(QStringLiteral("upright.jpg"), bytes)));
    QCOMPARE(thumb.size(), QSize(80, 160));
    // Turned a quarter clockwise: the red left half is now the top.
    const QColor top = thumb.pixelColor(40, 20);
    QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
  }

  void no_thumbnail_for_other_files() {
    QVERIFY(make_thumbnail(write_file(QStringLiteral("notes.txt"), "just text")).isEmpty());
    QVERIFY(make_thumbnail(write_file(QStringLiteral("fake.jpg"), "<html>not a jpeg")).isEmpty());
    QVERIFY(make_thumbnail(
                write_file(QStringLiteral("drawing.svg"),
                           "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>"))
                .isEmpty());
    QVERIFY(make_thumbnail(dir_.filePath(QStringLiteral("missing.png"))).isEmpty());
  }

  // Sharing a picture through the card: its thumbnail reaches the registry from a worker.
  void the_card_makes_thumbnails_when_it_shares() {
    ShareRegistry shares;
    ShareCard card(shares);
    const QString photo = dir_.filePath(QStringLiteral("photo.png"));
    QVERIFY(two_halves(QSize(800, 600)).save(photo));
    const QString text = write_file(QStringLiteral("readme.txt"), "text");
    card.add_files({photo, text});
    const QString photo_token = card.queue()[0].token;
    const QString text_token = card.queue()[1].token;
    test::answer_message_box([](QMessageBox* box) { box->accept(); });
    card.findChild<QPushButton*>(QStringLiteral("share_button"))->click();
    QVERIFY(card.thumbnails().wait(10000));
    const auto thumb = shares.thumbnail(photo_token.toStdString());
    QVERIFY(thumb);
    QCOMPARE(decode_jpeg(QByteArray::fromStdString(*thumb)).size(), QSize(160, 120));
    QVERIFY(shares.find(photo_token.toStdString())->thumbnail);
    QVERIFY(!shares.thumbnail(text_token.toStdString()));
  }

  // A share withdrawn before its thumbnail's turn keeps none.
  void a_withdrawn_share_gets_no_thumbnail() {
    ShareRegistry shares;
    const QString photo = dir_.filePath(QStringLiteral("late.png"));
    QVERIFY(two_halves(QSize(200, 200)).save(photo));
    shares.add("t", QFile::encodeName(photo).toStdString(), "late.png");
    shares.withdraw("t");
    ThumbnailJobs jobs(shares);
    jobs.make(QStringLiteral("t"), photo);
    QVERIFY(jobs.wait(10000));
    QVERIFY(!shares.thumbnail("t"));
  }
};

QTEST_MAIN(ThumbnailTest)
#include "thumbnail_test.moc"

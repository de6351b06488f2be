#include <QTest>
#include <cstdint>

#include "desktop/cards/transfer_log_line.h"

using tolvane::transfer_log_line;
using tolvane::TransferDirection;
using tolvane::TransferEvent;

// The transfer log's message of each kind of event, its size text made from the byte count.
class TransferLogLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void line_of_each_event() {
    struct Case {
      TransferDirection direction;
      const char* name;
      std::uint64_t size;
      const char* path;
      QString want;
    };
    const Case cases[] = {
        {TransferDirection::Upload, "photo.jpg", 3670016, "/home/u/Tolvane_Received/photo.jpg",
         QStringLiteral("[\u2193 Received]   photo.jpg (3.5 MB) \u2192 "
                        "/home/u/Tolvane_Received/photo.jpg")},
        // An empty file still says its size.
        {TransferDirection::Upload, "empty.txt", 0, "/r/empty.txt",
         QStringLiteral("[\u2193 Received]   empty.txt (0 B) \u2192 /r/empty.txt")},
        // Names and paths are UTF-8 and come through whole, spaces and all.
        {TransferDirection::Upload, "r\u00e9sum\u00e9 final.pdf", 1023,
         "/r/r\u00e9sum\u00e9 final.pdf",
         QStringLiteral("[\u2193 Received]   r\u00e9sum\u00e9 final.pdf (1023 B) \u2192 "
                        "/r/r\u00e9sum\u00e9 final.pdf")},
        // A download names no path: the phone has the file.
        {TransferDirection::Download, "song.mp3", 1536, "/music/song.mp3",
         QStringLiteral("[\u2191 Downloaded] song.mp3 (1.5 KB) by mobile")},
        {TransferDirection::Download, "disk.img", 2147483648ULL, "/s/disk.img",
         QStringLiteral("[\u2191 Downloaded] disk.img (2.00 GB) by mobile")},
    };
    for (const Case& c : cases) {
      const TransferEvent event{c.direction, c.name, c.size, c.path};
      QCOMPARE(transfer_log_line(event), c.want);
    }
    // What a folder's archive left out: its path inside the archive and why.
    const TransferEvent left_out{TransferDirection::LeftOut, "Album/link.jpg", 0,
                                 "/home/u/Album/link.jpg", "a link that leads outside the folder"};
    QCOMPARE(transfer_log_line(left_out),
             QStringLiteral("[\u26A0 Left out] Album/link.jpg \u2014 a link that leads outside "
                            "the folder"));
  }
};

QTEST_APPLESS_MAIN(TransferLogLineTest)
#include "transfer_log_line_test.moc"

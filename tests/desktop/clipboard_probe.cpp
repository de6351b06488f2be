// Prints the text on the display's clipboard, as another program on the desktop would paste it,
// and exits: 0 with the text on standard output (UTF-8, as it is), 1 when the clipboard holds
// no text. For the browser tests that check what the whole program put there (DISPLAY set,
// QT_QPA_PLATFORM=xcb).
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
  if (text.isEmpty()) return 1;
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  return 0;
}

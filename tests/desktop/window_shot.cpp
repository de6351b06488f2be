// Saves a PNG of the real window, for looking at its layout and colours. On a real display
// (xcb, e.g. under Xvfb) the pixels come from the screen, as a person would see them; offscreen
// the window paints itself into the image. Prints "url <the URL shown>" and then "saved <file>".
// Usage: tolvane_window_shot OUT.png [--icon ICON.png] [--size WIDTHxHEIGHT] [--queue N]
//                            [--add NAME]... [--share] [--taken-port] [--private]
//                            [--texts TEXTS.png] [--transfers N] [--high-contrast] [--lang L]
//   --queue N  puts N sample files (of assorted kinds) into the share queue
//   --add NAME then a file of that name
//   --share    then shares them and closes the information box before the shot
//   --taken-port  another socket holds the window's port, so its server cannot serve
//   --private  a server with a private link (the URL carries its key)
//   --texts TEXTS.png  two texts from a phone and two shared, and the "Texts" window saved
//   --transfers N  N uploads from loopback clients, held part-way, so they show in flight
//   --high-contrast  the window's high-contrast colours
//   --lang L   the window in language L (a name as the session gives it: de-DE, ar)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_language.h"
#include "desktop/cards/share_card.h"
#include "desktop/cards/texts_dialog.h"
#include "desktop/main_window.h"
#include "desktop/style/contrast.h"
#include "desktop/text_exchange.h"
#include "tests/desktop/support/harness.h"
#include "tests/desktop/support/modal.h"
#include "tests/support/http_client.h"
#include "tests/support/port_holder.h"

namespace {

const char* const SAMPLE_NAMES[] = {
    "holiday_photo.jpg", "meeting notes.docx", "song.mp3", "invoice-2026-03.pdf",
    "backup.zip",        "readme.txt",         "clip.mp4", "app-release.apk"};

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: tolvane_window_shot OUT.png [--icon P] [--size WxH] [--queue N]"
                 " [--add NAME]... [--share] [--taken-port] [--private] [--texts TEXTS.png]"
                 " [--transfers N] [--high-contrast] [--lang L]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  std::filesystem::path icon;
  QString size;
  int queued = 0;
  QStringList names;
  bool share = false;
  bool taken_port = false;
  bool private_link = false;
  QString texts_out;
  int transfers = 0;
  QStringList languages;
  for (int i = 2; i < argc; ++i) {
    const QByteArray arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--icon" && has_value)
      icon = argv[++i];
    else if (arg == "--size" && has_value)
      size = QString::fromLocal8Bit(argv[++i]);
    else if (arg == "--queue" && has_value)
      queued = QByteArray(argv[++i]).toInt();
    else if (arg == "--add" && has_value)
      names << QString::fromLocal8Bit(argv[++i]);
    else if (arg == "--texts" && has_value)
      texts_out = QString::fromLocal8Bit(argv[++i]);
    else if (arg == "--share")
      share = true;
    else if (arg == "--taken-port")
      taken_port = true;
    else if (arg == "--private")
      private_link = true;
    else if (arg == "--transfers" && has_value)
      transfers = QByteArray(argv[++i]).toInt();
    else if (arg == "--high-contrast")
      tolvane::set_high_contrast(true);
    else if (arg == "--lang" && has_value)
      languages << QString::fromLocal8Bit(argv[++i]);
    else {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  const tolvane::AppLanguage language(languages);
  language.install();
  QApplication::setLayoutDirection(language.direction());
  std::optional<tolvane::test::PortHolder> holder;
  if (taken_port) holder.emplace();
  tolvane::test::Harness harness(holder ? holder->port() : std::uint16_t{0}, "127.0.0.1",
                                 private_link);
  auto* app = harness.open(icon);
  const QStringList wh = size.split(QLatin1Char('x'));
  if (wh.size() == 2) app->resize(wh[0].toInt(), wh[1].toInt());

  QTemporaryDir files;
  QStringList paths;
  for (int i = 0; i < queued; ++i) names.insert(i, QString::fromLatin1(SAMPLE_NAMES[i % 8]));
  for (int i = 0; i < names.size(); ++i) {
    const QString path = files.filePath(names[i]);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(1000 * (i + 1), 'x'));
    paths << path;
  }
  auto* card = app->findChild<tolvane::ShareCard*>();
  card->add_files(paths);
  if (!texts_out.isEmpty()) {
    harness.events().texts().put("Meeting moved to 3 pm, room B\nBring the printouts.");
    harness.events().texts().put("https://example.org/tickets/4711?seat=12");
    app->share_text(QStringLiteral("Wi-Fi: tolvane-guest / code 8812-3340"));
    app->share_text(QStringLiteral("https://example.org/recipe"));
  }

  // Each upload sends a different share of its file, then waits.
  std::vector<std::unique_ptr<tolvane::test::TestClient>> uploads;
  for (int i = 0; i < transfers; ++i) {
    const std::string bytes = tolvane::test::pattern_bytes(3000000, static_cast<std::uint32_t>(i));
    const std::string request = tolvane::test::upload_request(
        tolvane::test::form_body({{"size", std::nullopt, "3000000"},
                                  {"file", std::string(SAMPLE_NAMES[(i + 6) % 8]), bytes}}));
    uploads.push_back(std::make_unique<tolvane::test::TestClient>(harness.port()));
    uploads.back()->send(std::string_view(request).substr(
        0, request.find(bytes.substr(0, 64)) + 3000000 / 4 * static_cast<std::size_t>(1 + i % 3)));
  }

  // After the ready mark, so the live status shows.
  QTimer::singleShot(2000, app, [app, card, out, share, texts_out] {
    if (share) {
      tolvane::test::answer_message_box([](QMessageBox* box) { box->accept(); });
      card->findChild<QPushButton*>(QStringLiteral("share_button"))->click();
    }
    QApplication::processEvents();
    std::printf("url %s\n", qPrintable(app->link_url()));
    const bool on_screen = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPixmap shot = on_screen ? app->screen()->grabWindow(app->winId()) : app->grab();
    bool ok = shot.save(out, "PNG");
    if (!texts_out.isEmpty()) {
      app->texts().show_list();
      QApplication::processEvents();
      QWidget* list = app->texts().list_window();
      ok = (on_screen ? list->screen()->grabWindow(list->winId()) : list->grab())
               .save(texts_out, "PNG") &&
           ok;
    }
    std::fprintf(ok ? stdout : stderr, ok ? "saved %s\n" : "cannot save %s\n", qPrintable(out));
    QApplication::exit(ok ? 0 : 1);
  });
  return qapp.exec();
}

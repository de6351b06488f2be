// Tolvane's entry: one window per user, the received folder, the share registry, the event
// queue and the server, the local address and the URL, the window, then the listener.
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/app_language.h"
#include "app/command_line.h"
#include "core/constants.h"
#include "core/net/local_ip.h"
#include "core/paths.h"
#include "core/server_url.h"
#include "desktop/desktop_settings.h"
#include "desktop/launch_delivery.h"
#include "desktop/main_window.h"
#include "desktop/platform/contrast_preference.h"
#include "desktop/platform/outside_files.h"
#include "desktop/platform/single_instance.h"
#include "desktop/style/contrast.h"
#include "server/http_server.h"
#include "server/share_registry.h"
#include "server/transfer_events.h"

namespace {

// The user's runtime folder: $XDG_RUNTIME_DIR, or without it (su, ssh -X, a bare window
// manager) Qt's private stand-in under the temp folder, which Qt creates 0700 and checks to be
// the user's own; empty when even that fails.
QString runtime_folder() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!folder.isEmpty()) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Once the server listens, its address goes to standard output, for a user over ssh or a
// script. A private link's key goes only to a terminal: a launcher sends standard output to
// the session's journal, which must not keep the key.
void print_address(const std::string& url, const std::string& link_path) {
  if (link_path.empty())
    std::printf("%s\n", url.c_str());
  else if (::isatty(STDOUT_FILENO))
    std::printf("%s%s\n", url.c_str(), link_path.c_str());
  else
    std::printf("%s\n",
                qPrintable(QCoreApplication::translate(
                               "tolvane::Main", "%1 (private link: scan the QR code in the window)")
                               .arg(QString::fromStdString(url))));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tolvane;
  // Under a file size limit (ulimit -f) a write past it fails with EFBIG instead of ending
  // the program; the connection threads also block the signal for themselves.
  std::signal(SIGXFSZ, SIG_IGN);

  // The options come first: --help, --version and a wrong option end here, needing no
  // display, socket or folder. Every other argument is a file to share ("Open with Tolvane"
  // passes them); --share-text brings a text to share. The toolkit reads the token that lets
  // a window come forward on Wayland at start, so it is kept before.
  // The session's language is chosen first, so that the help and the errors speak it too;
  // a bare core application carries the catalogues while the options are read.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  const AppLanguage language(QLocale::system().uiLanguages());
  std::optional<CommandLine> read;
  {
    // Named as the usage names the program, whatever path started it.
    char reader_name[] = "tolvane";
    char* reader_argv[] = {reader_name, nullptr};
    QCoreApplication options_reader(qt_argc, reader_argv);
    language.install();
    read = read_command_line(argc, argv);
  }
  const CommandLine command_line = *read;
  if (!command_line.launch) return command_line.exit_code;
  const LaunchOptions& options = *command_line.launch;
  const QStringList& launch_files = options.files;
  const QString activation_token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");

  // Qt is handed the program name alone: no argument is an option for it.
  QApplication app(qt_argc, qt_argv);
  language.install();
  QApplication::setLayoutDirection(language.direction());

  // A later launch gives its files to the running window, which comes to the front, and ends.
  SingleInstance instance(runtime_folder());
  const SingleInstance::Role role = instance.claim();
  if (role == SingleInstance::Role::Secondary && options.private_link) {
    // The window already open has a link of its own, which may be open to everyone: handing
    // over to it would look like a private link without being one.
    const QString why = QCoreApplication::translate(
        "tolvane::Main",
        "Tolvane is already running. Close its window, then start the private link again.");
    std::fprintf(stderr, "%s\n", qPrintable(why));
    QMessageBox::warning(nullptr, QStringLiteral("Tolvane"), why);
    return EXIT_FAILURE;
  }
  if (role == SingleInstance::Role::Secondary) {
    if (instance.hand_over(launch_files, activation_token, options.text)) return EXIT_SUCCESS;
    const QString why =
        options.text
            ? QCoreApplication::translate(
                  "tolvane::Main", "Tolvane is already running but did not take the text: %1")
            : QCoreApplication::translate(
                  "tolvane::Main", "Tolvane is already running but did not take the files: %1");
    std::fprintf(stderr, "%s\n", qPrintable(why.arg(instance.problem())));
    return EXIT_FAILURE;
  }

  // The received folder must exist before anything listens; without it there is no program.
  std::filesystem::path upload_dir;
  std::filesystem::path app_dir;
  try {
    upload_dir = received_folder_for_current_user();
    create_received_folder(upload_dir);
    app_dir = executable_folder();
  } catch (const std::exception& e) {
    const QString why = QCoreApplication::translate("tolvane::Main", "Tolvane cannot start: %1");
    std::fprintf(stderr, "%s\n", qPrintable(why.arg(QString::fromLocal8Bit(e.what()))));
    return EXIT_FAILURE;
  }
  const std::filesystem::path icon_path = app_dir / ICON_FILE_NAME;

  // Created once and never destroyed: connection threads may still use them at exit. Nothing
  // listens yet.
  auto* shares = new ShareRegistry();
  auto* events = new TransferEvents();
  ServerSettings server_settings{BIND_ADDRESS, options.port, upload_dir, MAX_CONTENT_LENGTH};
  server_settings.icon_path = icon_path;
  server_settings.private_link = options.private_link;
  auto* server = new HttpServer(server_settings, *shares, *events);

  // The address at start; the window then follows the network's changes itself.
  const std::string url = server_url(get_local_ip(), options.port);
  // The listener thread starts before the window is built, so the window's first line knows
  // whether it serves; it never keeps the process alive: the process ends with quick_exit
  // below, without joining it. A port that cannot be opened leaves the window running; it
  // shows why from the server's state and offers another try.
  if (server->start()) print_address(url, server->link_path());
  set_high_contrast(options.high_contrast || desktop_wants_high_contrast());
  auto* window = new MainWindow(DesktopSettings{icon_path, options.port, upload_dir, url}, *shares,
                                *events, *server);
  if (role == SingleInstance::Role::Alone)
    window->log(QCoreApplication::translate("tolvane::Main",
                                            "Later launches open windows of their own \u2014 %1")
                    .arg(instance.problem()));
  deliver_launches(instance, *window);
  window->queue_outside_files(launch_files);
  if (options.text) window->share_text(*options.text);
  window->show();
  const int rc = app.exec();  // returns once the closed window has been destroyed

  // Leave at once: workers may still be mid-transfer, so nothing shared is torn down.
  std::fflush(nullptr);
  std::quick_exit(rc);
}

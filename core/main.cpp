// Tolvane's entry: the received folder, the shared state and the server, then the window.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "app_settings.h"
#include "desktop_settings.h"
#include "http_server.h"
#include "tolvane_app.h"
#include "transfer_state.h"

int main(int, char** argv) {
  using namespace tolvane;
  // Under a file size limit (ulimit -f) a write past it fails with EFBIG instead of ending
  // the program; the connection threads also block the signal for themselves.
  std::signal(SIGXFSZ, SIG_IGN);

  // The received folder must exist before anything listens; without it there is no program.
  std::filesystem::path upload_dir;
  std::filesystem::path app_dir;
  try {
    upload_dir = received_folder_for_current_user();
    create_received_folder(upload_dir);
    app_dir = executable_folder();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tolvane cannot start: %s\n", e.what());
    return EXIT_FAILURE;
  }
  const std::filesystem::path icon_path = app_dir / ICON_FILE_NAME;

  // Created once and never destroyed: connection threads may still use them at exit.
  auto* state = new TransferState();
  ServerSettings server_settings{BIND_ADDRESS, PORT, upload_dir, MAX_CONTENT_LENGTH};
  server_settings.icon_path = icon_path;
  auto* server = new HttpServer(server_settings, *state);

  // The program reads no command line, so Qt is handed the program name alone.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication app(qt_argc, qt_argv);
  auto* window = new TolvaneApp(DesktopSettings{icon_path, PORT, upload_dir}, *state, *server);
  window->show();
  const int rc = app.exec();  // returns once the closed window has been destroyed

  // Leave at once: workers may still be mid-transfer, so nothing shared is torn down.
  std::fflush(nullptr);
  std::quick_exit(rc);
}

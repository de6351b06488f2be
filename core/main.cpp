// Tolvane's entry: prepares the received folder and the shared state, then serves phones.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "app_settings.h"
#include "http_server.h"
#include "local_ip.h"
#include "transfer_state.h"

int main() {
  using namespace tolvane;
  std::filesystem::path upload_dir;
  try {
    upload_dir = received_folder_for_current_user();
    create_received_folder(upload_dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tolvane cannot start: %s\n", e.what());
    return EXIT_FAILURE;
  }

  // Created once and never destroyed: connection threads may still use them at exit.
  auto* state = new TransferState();
  auto* server = new HttpServer(ServerSettings{BIND_ADDRESS, PORT, upload_dir, MAX_CONTENT_LENGTH},
                                *state);
  const std::string url = server_url(get_local_ip(), PORT);

  std::thread([server] { server->listen(); }).detach();
  while (server->state() == ListenerState::NotStarted)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (server->state() == ListenerState::Failed) {
    std::fprintf(stderr, "Tolvane could not start the server on port %u: %s\n", unsigned{PORT},
                 server->failure_reason().c_str());
    return EXIT_FAILURE;
  }
  std::printf("Tolvane is serving at %s\nReceived files go to %s\n", url.c_str(),
              upload_dir.string().c_str());
  std::fflush(stdout);
  for (;;) {
    while (auto event = state->take_transfer_event())
      std::printf("%s %s (%s) %s\n", event->direction.c_str(), event->name.c_str(),
                  event->size.c_str(), event->path.c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
}

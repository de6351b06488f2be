/*
 * Builds the services that one server's connections share and binds routes to handlers. The
 * constructor sets up the members, then wire_routes fills the route table. The handlers are
 * lambdas that capture references to single services, so a request reaches its state through those
 * captures and not through the whole object.
 */
#include "server/internal/server_pieces.h"

#include <utility>

#include "server/internal/download/download.h"
#include "server/internal/http/request_guard.h"
#include "server/internal/http/routes.h"
#include "server/internal/http/text_routes.h"
#include "server/internal/upload/upload.h"

namespace tolvane::detail {

namespace {

// Values are matched to the fields of ConnectionLimits by position, so this order must follow the
// declaration there.
ConnectionLimits limits_of(const ServerSettings& settings) {
  return {settings.header_timeout, settings.body_timeout, settings.send_timeout,
          settings.min_body_rate,  settings.rate_window,  settings.header_limit};
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here: uploads_ and
// connections_ take earlier members and must stay declared after them. The settings parameter is
// moved from first, so everything later reads settings_.
ServerPieces::ServerPieces(ServerSettings settings, std::filesystem::path upload_dir,
                           ShareRegistry& shares, TransferEvents& events)
    : settings_(std::move(settings)),
      host_names_(own_host_names()),
      private_link_(settings_.private_link),
      failures_(settings_.failure_sink),
      received_folder_(upload_dir),
      partials_(upload_dir, settings_.disk_reserve),
      uploads_{settings_.max_content_length, settings_.disk_reserve, received_folder_, partials_,
               events},
      connections_{limits_of(settings_), host_names_, private_link_, failures_,
                   large_buffers_,       routes_} {
  // routes_ is still empty when connections_ is built, so no connection may be served before this
  // returns.
  wire_routes(shares, events);
}

// shares and events are not owned here but captured by reference, so both must outlive the table.
void ServerPieces::wire_routes(ShareRegistry& shares, TransferEvents& events) {
  // Each handler holds references to just the pieces its route uses; they live as long as
  // this object, which every connection thread keeps alive while it runs.
  using Token = const std::string&;
  routes_.add(Route::Index, [](Exchange& ex, Token) { ex.send(index(ex)); });
  routes_.add(Route::Favicon,
              [&icon = settings_.icon_path](Exchange& ex, Token) { ex.send(favicon(ex, icon)); });
  routes_.add(Route::Upload, [&uploads = uploads_](Exchange& ex, Token) { upload(ex, uploads); });
  routes_.add(Route::UploadStatus, [&partials = partials_](Exchange& ex, Token id) {
    ex.send(upload_status(ex, id, partials));
  });
  routes_.add(Route::DesktopFiles, [&shares, &folders = folder_summaries_](Exchange& ex, Token) {
    ex.send(desktop_files(ex, shares, folders));
  });
  routes_.add(Route::Download, [&shares, &events](Exchange& ex, Token token) {
    download(ex, token, shares, events);
  });
  routes_.add(Route::DownloadAll,
              [&shares, &events](Exchange& ex, Token) { download_all(ex, shares, events); });
  routes_.add(Route::Thumb,
              [&shares](Exchange& ex, Token token) { ex.send(thumb(ex, token, shares)); });
  routes_.add(Route::View, [&shares](Exchange& ex, Token token) { view(ex, token, shares); });
  // texts() is called once, at wiring; the handler keeps the reference it returned.
  routes_.add(Route::Text,
              [&texts = events.texts()](Exchange& ex, Token) { post_text(ex, texts); });
  routes_.add(Route::DesktopTexts, [&texts = shares.texts()](Exchange& ex, Token) {
    ex.send(desktop_texts(ex, texts));
  });
}

}  // namespace tolvane::detail

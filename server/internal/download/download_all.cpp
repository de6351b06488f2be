#include <ctime>
#include <stdexcept>
#include <string>

#include "server/internal/download/archive_plan.h"
#include "server/internal/download/download_headers.h"
#include "server/internal/download/zip_layout.h"
#include "server/internal/download/zip_sender.h"
#include "server/internal/http/routes.h"

namespace tolvane::detail {

namespace {

// "Tolvane-2027-01-01.zip", today's local date.
std::string archive_name() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "Tolvane.zip";
  if (::localtime_r(&now, &local) != nullptr)
    std::strftime(text, sizeof text, "Tolvane-%Y-%m-%d.zip", &local);
  return text;
}

}  // namespace

void download_all(Exchange& ex) {
  // A snapshot first: the file system is read with the registry's lock released.
  const auto shares = ex.server().shares.list();
  ArchivePlan plan = plan_archive(shares);
  if (plan.members.empty()) return ex.send_error(http::status::not_found);
  const ZipLayout layout(std::move(plan.members));
  const std::string name = archive_name();

  http::response<http::empty_body> res{http::status::ok, ex.request().version()};
  res.set(http::field::content_type, "application/zip");
  res.set(http::field::content_disposition, content_disposition(name));
  // Made anew on every request from what is shared now: never cached, never resumed.
  res.set(http::field::cache_control, "no-store");
  res.set(http::field::accept_ranges, "none");
  res.content_length(layout.total_size());
  if (ex.head_only()) return ex.send_header(res);

  // One event for the whole archive, before its first byte, as for a single download.
  ex.server().events.put({TransferDirection::Download, name, layout.total_size(), {}});
  std::size_t counted = shares.size();  // no share index is this large
  for (const ZipSource& source : plan.sources)
    if (source.share != counted)
      ex.server().shares.count_fetch(shares[counted = source.share].first);
  ex.send_header(res);
  send_zip(ex, layout, plan.sources, [&](std::size_t share) {
    if (!ex.server().shares.contains(shares[share].first))
      throw std::runtime_error("share withdrawn while sent");
  });
}

}  // namespace tolvane::detail

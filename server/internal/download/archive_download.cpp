#include "server/internal/download/archive_download.h"

#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "server/internal/download/archive_plan.h"
#include "server/internal/download/download.h"
#include "server/internal/download/download_headers.h"
#include "server/internal/download/zip_layout.h"
#include "server/internal/download/zip_sender.h"

namespace tolvane::detail {

namespace {

// What one archive leaves out is logged line by line up to this many; the rest as a count.
constexpr std::size_t MAX_LEFT_OUT_LINES = 20;

// "Tolvane-2027-01-01.zip", today's local date.
std::string archive_name() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "Tolvane.zip";
  if (::localtime_r(&now, &local) != nullptr)
    std::strftime(text, sizeof text, "Tolvane-%Y-%m-%d.zip", &local);
  return text;
}

// Sends `plan` as the archive `name`, made of the shares `tokens` (sources[i].share indexes
// it): one download event, a fetch counted for each share in it, a line for each thing left
// out, and the answer cut short when one of those shares is withdrawn meanwhile.
void send_archive(Exchange& ex, ArchivePlan plan, const std::string& name,
                  const std::vector<std::string>& tokens, ShareRegistry& shares,
                  TransferEvents& events) {
  const ZipLayout layout(std::move(plan.members));
  http::response<http::empty_body> res{http::status::ok, ex.request().version()};
  res.set(http::field::content_type, "application/zip");
  res.set(http::field::content_disposition, content_disposition(name));
  // Made anew on every request from what is shared now: never cached, never resumed.
  res.set(http::field::cache_control, "no-store");
  res.set(http::field::accept_ranges, "none");
  res.content_length(layout.total_size());
  if (ex.head_only()) return ex.send_header(res);

  // One event for the whole archive, before its first byte, as for a single download.
  events.put({TransferDirection::Download, name, layout.total_size(), {}, {}});
  for (std::size_t i = 0; i < plan.left_out.size() && i < MAX_LEFT_OUT_LINES; ++i)
    events.put({TransferDirection::LeftOut, plan.left_out[i].name, 0, {}, plan.left_out[i].reason});
  if (plan.left_out.size() > MAX_LEFT_OUT_LINES)
    events.put({TransferDirection::LeftOut,
                name,
                0,
                {},
                std::to_string(plan.left_out.size() - MAX_LEFT_OUT_LINES) + " more left out"});
  std::size_t counted = tokens.size();  // no share index is this large
  for (const ZipSource& source : plan.sources)
    if (source.share != counted) shares.count_fetch(tokens[counted = source.share]);
  // In the window's table while it goes, as one download of the archive's whole length.
  LiveTransfers::Handle live =
      events.live().begin(TransferDirection::Download, name, layout.total_size());
  ex.send_header(res);
  send_zip(
      ex, layout, plan.sources,
      [&](std::size_t share) {
        if (!shares.contains(tokens[share])) throw std::runtime_error("share withdrawn while sent");
      },
      live.counter());
}

}  // namespace

void download_all(Exchange& ex, ShareRegistry& shares, TransferEvents& events) {
  // A snapshot first: the file system is read with the registry's lock released.
  const auto listed = shares.list();
  ArchivePlan plan = plan_archive(listed);
  if (plan.members.empty()) return ex.send_error(http::status::not_found);
  std::vector<std::string> tokens;
  tokens.reserve(listed.size());
  for (const auto& [token, entry] : listed) tokens.push_back(token);
  send_archive(ex, std::move(plan), archive_name(), tokens, shares, events);
}

void download_folder(Exchange& ex, const std::string& token, const ShareEntry& entry,
                     ShareRegistry& shares, TransferEvents& events) {
  ArchivePlan plan;
  try {
    plan = plan_folder(entry.path);
  } catch (const std::system_error&) {
    return ex.send_error(http::status::not_found);
  }
  send_archive(ex, std::move(plan), entry.name + ".zip", {token}, shares, events);
}

}  // namespace tolvane::detail

#include "server/internal/upload/upload_answers.h"

#include <nlohmann/json.hpp>

namespace tolvane::detail {

std::string held_json(std::uint64_t held, bool done, std::string_view name) {
  nlohmann::json answer = {{"held", held}};
  if (done) answer["done"] = true;
  if (!name.empty()) answer["name"] = name;
  // A name is valid UTF-8 already (file_naming.h); the handler only keeps dump() from throwing.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tolvane::detail

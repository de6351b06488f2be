/*
 * Builds the JSON answer about a resumable upload; "done" is left out, never sent as false.
 */
#include "server/internal/upload/upload_answers.h"

#include <nlohmann/json.hpp>

namespace tolvane::detail {

std::string held_json(std::uint64_t held, bool done) {
  nlohmann::json answer = {{"held", held}};
  if (done) answer["done"] = true;
  return answer.dump();
}

}  // namespace tolvane::detail

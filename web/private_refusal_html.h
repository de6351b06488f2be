#pragma once

#include <string_view>

namespace tolvane {

// The short page a private link answers with 403 to a request without its key, in the phone
// page's style (UTF-8, web/private_refusal.html byte for byte).
extern const std::string_view PRIVATE_REFUSAL_HTML;

}  // namespace tolvane

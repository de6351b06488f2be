#pragma once

#include <string_view>

namespace tolvane {

// The phone page, byte for byte as web/phone.html holds it (UTF-8). Served unchanged at "/".
extern const std::string_view MOBILE_HTML;

}  // namespace tolvane

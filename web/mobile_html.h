#pragma once

#include <string_view>

namespace tolvane {

// The phone page (UTF-8): web/phone.html with the product settings and the version filled in
// at build time, every other byte as the file holds it. Served unchanged at "/".
extern const std::string_view MOBILE_HTML;

}  // namespace tolvane

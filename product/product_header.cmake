# Writes OUTPUT, the C++ header product.h, from the product settings in SETTINGS and the
# version VERSION.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/product_settings.cmake)
read_product_settings("${SETTINGS}" "${VERSION}")

set(body "")
foreach(key IN LISTS PRODUCT_KEYS ITEMS VERSION)
  set(value "${PRODUCT_${key}}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(APPEND body "inline constexpr std::string_view ${key} = \"${value}\";\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated from product/product_settings.json and the project version by product_header.cmake;\n"
"// edit the JSON file, or the version in the top CMakeLists.txt, instead.\n"
"#pragma once\n\n#include <string_view>\n\n"
"// The product settings shown in the about blocks of the desktop window and the phone page,\n"
"// UTF-8. LICENCE_TEXT is three paragraphs separated by one blank line: the grant of use,\n"
"// the warranty disclaimer and the closing rights notice. VERSION is the program's version\n"
"// (\"1.2.3\"), as the window, the page, the manual page and the package show it.\n"
"namespace tolvane::product {\n\n${body}\n}  // namespace tolvane::product\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

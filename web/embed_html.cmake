# Writes OUTPUT, a C++ source defining tolvane::MOBILE_HTML (or the constant NAME declared in
# HEADER): INPUT with each @KEY@ placeholder replaced by the HTML-escaped product setting from
# SETTINGS, and @VERSION@ by VERSION, every other byte kept as it is. The filled page is also
# written to HTML_OUTPUT. An unknown placeholder fails the build.
cmake_minimum_required(VERSION 3.25)
if(NOT NAME)
  set(NAME MOBILE_HTML)
  set(HEADER web/mobile_html.h)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../product/product_settings.cmake)
read_product_settings("${SETTINGS}" "${VERSION}")

set(placeholders DEVELOPER_NAME POSTAL_ADDRESS WEBSITE_TEXT WEBSITE_URL PUBLISHER_NAME YEAR PAGE_DESCRIPTION
    LICENCE_PARAGRAPH_1 LICENCE_PARAGRAPH_2 LICENCE_PARAGRAPH_3 VERSION)

file(READ "${INPUT}" page)
string(REGEX MATCHALL "@[A-Z][A-Z0-9_]*@" found "${page}")
foreach(mark IN LISTS found)
  string(REGEX REPLACE "^@(.*)@$" "\\1" key "${mark}")
  if(NOT key IN_LIST placeholders)
    message(FATAL_ERROR "${INPUT}: unknown placeholder ${mark}")
  endif()
endforeach()

foreach(key IN LISTS placeholders)
  set(value "${PRODUCT_${key}}")
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  string(REPLACE "\"" "&quot;" value "${value}")
  string(REPLACE "'" "&#39;" value "${value}")
  string(REPLACE "@${key}@" "${value}" page "${page}")
endforeach()
file(WRITE "${HTML_OUTPUT}" "${page}")

file(READ "${HTML_OUTPUT}" hex HEX)
string(LENGTH "${hex}" hex_len)
math(EXPR byte_count "${hex_len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){32})" "\\1\n" bytes "${bytes}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${input_name} by embed_html.cmake; edit that file instead.\n"
"#include \"${HEADER}\"\n\n"
"namespace tolvane {\nnamespace {\nconstexpr char bytes[] = {\n${bytes}};\n}  // namespace\n\n"
"const std::string_view ${NAME}{bytes, ${byte_count}};\n\n}  // namespace tolvane\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

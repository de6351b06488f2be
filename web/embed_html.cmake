# Writes OUTPUT, a C++ source defining tolvane::MOBILE_HTML with the exact bytes of INPUT.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_len)
math(EXPR byte_count "${hex_len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from phone.html by embed_html.cmake; edit phone.html instead.\n"
"#include \"mobile_html.h\"\n\n"
"namespace tolvane {\nnamespace {\nconstexpr char bytes[] = {\n${bytes}};\n}  // namespace\n\n"
"const std::string_view MOBILE_HTML{bytes, ${byte_count}};\n\n}  // namespace tolvane\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

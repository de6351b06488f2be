# Runs the page embedding and header generation on small fixtures and checks what they write
# or why they refuse. Usage: cmake -DWEB_DIR=<web/> -DPRODUCT_DIR=<product/> -DFIXTURES=<dir>
# -DWORK=<scratch dir> -P embed_check.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK}")

# run(<script> <settings> <input or "-"> <result var> <output var>), with the version in
# VERSION (9.8.7 unless set).
set(VERSION 9.8.7)
function(run script settings input result_var output_var)
  if(script STREQUAL "embed_html.cmake")
    set(dir ${WEB_DIR})
  else()
    set(dir ${PRODUCT_DIR})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DINPUT=${FIXTURES}/${input} -DSETTINGS=${FIXTURES}/${settings}
            -DVERSION=${VERSION}
            -DOUTPUT=${WORK}/out.txt -DHTML_OUTPUT=${WORK}/out.html -P ${dir}/${script}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  string(REGEX REPLACE "[ \n]+" " " err "${err}") # CMake wraps long messages
  set(${result_var} ${rc} PARENT_SCOPE)
  set(${output_var} "${err}" PARENT_SCOPE)
endfunction()

# expect(<what> <condition>...): records a failure when the condition is false.
function(expect what)
  if(NOT (${ARGN}))
    message(SEND_ERROR "FAILED: ${what}")
    set_property(GLOBAL APPEND PROPERTY check_failures "${what}")
  endif()
endfunction()

# Every value reaches the page HTML-escaped, and nothing else in the page changes.
run(embed_html.cmake tricky_settings.json all_placeholders.html rc err)
expect("embedding the tricky settings succeeds (${err})" rc EQUAL 0)
file(READ "${WORK}/out.html" page)
set(want "A &amp; B &lt;Dev&gt; &quot;Q&quot; &#39;S&#39;|Straße 1 \\ Hof; [2] \${x} @X@|tolvane.example|https://tolvane.example/?a=1&amp;b=&quot;2&quot;|Pub\tlisher|One &lt;b&gt;.|Two &amp; two.|© 1999 Three.|9.8.7|1999|Page &lt;i&gt;1999&lt;/i&gt;|@keyframes x;y")
expect("filled page\n  got:  ${page}\n  want: ${want}" page STREQUAL want)

# The header holds each value, and the version, as a C++ string literal.
run(product_header.cmake tricky_settings.json - rc err)
expect("writing the header succeeds (${err})" rc EQUAL 0)
file(READ "${WORK}/out.txt" header)
foreach(line
    [[DEVELOPER_NAME = "A & B <Dev> \"Q\" 'S'";]]
    [[POSTAL_ADDRESS = "Straße 1 \\ Hof; [2] ${x} @X@";]]
    [[WEBSITE_URL = "https://tolvane.example/?a=1&b=\"2\"";]]
    [[PUBLISHER_NAME = "Pub\tlisher";]]
    [[YEAR = "1999";]]
    [[DESCRIPTION = "Made in 1999";]]
    [[LICENCE_TEXT = "One <b>.\n\nTwo & two.\n\n© 1999 Three.";]]
    [[VERSION = "9.8.7";]])
  string(FIND "${header}" "${line}" at)
  expect("header line ${line}" NOT at EQUAL -1)
endforeach()

# Refusals, each with the reason it names.
foreach(case
    "embed_html.cmake|tricky_settings.json|unknown_placeholder.html|unknown placeholder @NOT_A_SETTING@"
    "embed_html.cmake|two_paragraphs.json|all_placeholders.html|three paragraphs"
    "product_header.cmake|two_paragraphs.json|-|three paragraphs"
    "product_header.cmake|extra_key.json|-|unknown product setting \"WEBSITE_URI\""
    "product_header.cmake|missing_key.json|-|\"PUBLISHER_NAME\" must be a string"
    "product_header.cmake|bad_year.json|-|\"YEAR\" must be four digits")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 script)
  list(GET parts 1 settings)
  list(GET parts 2 input)
  list(GET parts 3 reason)
  run(${script} ${settings} ${input} rc err)
  string(FIND "${err}" "${reason}" at)
  expect("${script} with ${settings} refuses with '${reason}' (rc ${rc}: ${err})" NOT rc EQUAL 0 AND NOT at EQUAL -1)
endforeach()

# A version that is not dot-separated numbers (none at all, a word, a trailing dot).
foreach(VERSION "" "one" "1.0.")
  foreach(script embed_html.cmake product_header.cmake)
    run(${script} tricky_settings.json all_placeholders.html rc err)
    string(FIND "${err}" "is not dot-separated numbers" at)
    expect("${script} refuses the version '${VERSION}' (rc ${rc}: ${err})" NOT rc EQUAL 0 AND NOT at EQUAL -1)
  endforeach()
endforeach()

get_property(failed GLOBAL PROPERTY check_failures)
list(LENGTH failed failures)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) failed")
endif()
message(STATUS "all embedding checks passed")

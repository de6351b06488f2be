# Compiles FIXTURE with -Wthread-safety and checks it fails with exactly its two faults.
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wthread-safety -I${SOURCE_DIR}
          ${FIXTURE}
  ERROR_VARIABLE output)
string(REGEX MATCHALL "warning: [^\n]*" warnings "${output}")
set(expected
    "warning: reading variable 'count_' requires holding mutex 'mutex_' [-Wthread-safety-analysis]"
    "warning: calling function 'bump' requires holding mutex 'mutex_' exclusively [-Wthread-safety-analysis]")
if(NOT warnings STREQUAL expected)
  message(FATAL_ERROR "expected the two unguarded uses only, got:\n${output}")
endif()

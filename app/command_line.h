#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/constants.h"

namespace tolvane {

// What a launch asks for on its command line.
struct LaunchOptions {
  QStringList files;            // paths to share, absolute, in the order given
  std::uint16_t port = PORT;    // --port N
  bool private_link = false;    // --private: only phones that scanned the window's code
  std::optional<QString> text;  // --share-text TEXT, or its standard input for "-"
  bool high_contrast = false;   // --high-contrast: the window's colours reach WCAG AA
};

// The outcome of reading the command line: the options to run with, or the exit code of a
// launch that ends at once (--help, --version, a wrong option).
struct CommandLine {
  std::optional<LaunchOptions> launch;
  int exit_code = 0;
};

// Reads argv with Qt's option parser, before any application object exists: --help and
// --version print on standard output (exit code 0), a wrong option or value prints one line
// on standard error (exit code 2). Every other argument, and everything after "--", is a file.
// "--share-text -" reads the text from standard input to its end (one final line break
// dropped); an empty text, or one past MAX_TEXT_BYTES of UTF-8, is a wrong value.
CommandLine read_command_line(int argc, const char* const* argv);

}  // namespace tolvane

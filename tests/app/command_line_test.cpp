// What a launch's command line turns into: the port, the files (absolute, in order, also after
// "--"), and which launches end at once with which code.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "tests/support/stderr_capture.h"

namespace tolvane::test {
namespace {

CommandLine read(std::vector<const char*> args) {
  args.insert(args.begin(), "tolvane");
  return read_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, FilesAreAbsoluteInOrderAndEverythingAfterDoubleDashIsAFile) {
  const CommandLine line = read({"notes/a b.txt", "/srv/x.pdf", "", "--", "-v", "--port"});
  ASSERT_TRUE(line.launch);
  EXPECT_EQ(line.launch->files,
            (QStringList{QDir::current().absoluteFilePath(QStringLiteral("notes/a b.txt")),
                         QStringLiteral("/srv/x.pdf"), QString(),
                         QDir::current().absoluteFilePath(QStringLiteral("-v")),
                         QDir::current().absoluteFilePath(QStringLiteral("--port"))}));
  EXPECT_EQ(line.launch->port, 5050);
}

TEST(CommandLine, PortTakesOneToAnyTCPPortAndNothingElse) {
  struct Case {
    std::vector<const char*> args;
    int want_port;  // 0: the launch ends with exit code 2
  };
  const Case cases[] = {
      {{"--port", "8080"}, 8080}, {{"--port=1"}, 1},   {{"--port", "65535", "f"}, 65535},
      {{"--port", "0"}, 0},      // no port a phone can reach
      {{"--port", "65536"}, 0},  // past the TCP range
      {{"--port", "80a"}, 0},    // not a number
      {{"--port", "+80"}, 0},    // digits only
      {{"--port", " 80"}, 0},     {{"--port", ""}, 0}, {{"--port"}, 0},  // no value
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.args);
    if (c.want_port == 0) {
      EXPECT_FALSE(line.launch) << c.args.back();
      EXPECT_EQ(line.exit_code, 2) << c.args.back();
    } else {
      ASSERT_TRUE(line.launch) << c.args.back();
      EXPECT_EQ(line.launch->port, c.want_port);
    }
  }
}

// A wrong option is named on one line as the user typed it, whatever Qt calls it inside.
TEST(CommandLine, AWrongOptionIsNamedAsTyped) {
  struct Case {
    std::vector<const char*> args;
    std::string want;
  };
  const Case cases[] = {
      {{"--bogus"}, "tolvane: Unknown option '--bogus'. Try 'tolvane --help'.\n"},
      {{"--bogus=3"}, "tolvane: Unknown option '--bogus'. Try 'tolvane --help'.\n"},
      {{"-x"}, "tolvane: Unknown option '-x'. Try 'tolvane --help'.\n"},
      {{"-vx"}, "tolvane: Unknown option '-x'. Try 'tolvane --help'.\n"},  // short ones packed
      {{"--x"}, "tolvane: Unknown option '--x'. Try 'tolvane --help'.\n"},
      // a file named like the option, after "--", is no reason to call the option typed long
      {{"-x", "--", "--x"}, "tolvane: Unknown option '-x'. Try 'tolvane --help'.\n"},
      {{"--port"}, "tolvane: Missing value after '--port'. Try 'tolvane --help'.\n"},
  };
  for (const Case& c : cases) {
    CommandLine line;
    const std::string error = standard_error_of([&] { line = read(c.args); });
    EXPECT_EQ(error, c.want) << c.args.front();
    EXPECT_FALSE(line.launch);
    EXPECT_EQ(line.exit_code, 2);
  }
}

TEST(CommandLine, ShareTextTakesOneTextThatPhonesCanBeGiven) {
  const std::string full(64 * 1024, 'x');
  struct Case {
    std::vector<const char*> args;
    const char* want;  // nullptr: the launch ends with exit code 2
  };
  const Case cases[] = {
      {{"--share-text", "https://example.org/a b"}, "https://example.org/a b"},
      {{"--share-text=line 1\nline 2", "f.txt"}, "line 1\nline 2"},  // and a file beside it
      {{"--share-text", "--port"}, "--port"},                        // a value, not an option
      {{"--share-text", full.c_str()}, full.c_str()},
      {{"--share-text", ""}, nullptr},  // nothing to share
      {{"--share-text"}, nullptr},      // no value
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.args);
    if (!c.want) {
      EXPECT_FALSE(line.launch) << c.args.size();
      EXPECT_EQ(line.exit_code, 2);
      continue;
    }
    ASSERT_TRUE(line.launch);
    ASSERT_TRUE(line.launch->text);
    EXPECT_EQ(line.launch->text->toStdString(), c.want);
  }
  const std::string past = full + "x";
  EXPECT_FALSE(read({"--share-text", past.c_str()}).launch);  // past what a phone takes
  EXPECT_FALSE(read({"f.txt"}).launch->text);
}

TEST(CommandLine, HighContrastIsOffUnlessAsked) {
  EXPECT_FALSE(read({"a.txt"}).launch->high_contrast);
  EXPECT_TRUE(read({"--high-contrast", "a.txt"}).launch->high_contrast);
  EXPECT_EQ(read({"--high-contrast=yes"}).exit_code, 2);  // a switch, without a value
}

}  // namespace
}  // namespace tolvane::test

// What a launch's command line turns into: the port, the files (absolute, in order, also after
// "--"), and which launches end at once with which code.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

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

TEST(CommandLine, HighContrastIsOffUnlessAsked) {
  EXPECT_FALSE(read({"a.txt"}).launch->high_contrast);
  EXPECT_TRUE(read({"--high-contrast", "a.txt"}).launch->high_contrast);
  EXPECT_EQ(read({"--high-contrast=yes"}).exit_code, 2);  // a switch, without a value
}

}  // namespace
}  // namespace tolvane::test

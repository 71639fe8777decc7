/*
 * Runs a table of argument lists through the store to pin how words are joined, that a blank
 * inside a word survives, and that each call replaces the last.
 */
#include "platform/commandline.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(CommandLine, IsTheWordsAfterTheProgramJoinedByOneBlank) {
  struct Case {
    std::vector<const char*> argv;
    std::string line;
  };
  const Case cases[] = {
      {{"game"}, ""},
      {{"game", "-NoVideoCheck"}, "-NoVideoCheck"},
      {{"game", "-NoVideoCheck "}, "-NoVideoCheck "},
      {{"game", "-NoVideoCheck", "now"}, "-NoVideoCheck now"},
      {{"game", ""}, ""},
  };
  for (const Case& c : cases) {
    SetCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(CommandLine(), c.line);
  }
  // A null argv is allowed here because a count of 0 leaves it unread.
  SetCommandLine(0, nullptr);
  EXPECT_EQ(CommandLine(), "");
}

}  // namespace
}  // namespace plat

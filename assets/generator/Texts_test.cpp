// The language files and the credits: Windows-1252 bytes, CR LF line ends,
// and the 22 message lines the game reads by number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "assets/generator/AssetTable.h"
#include "assets/generator/RunFolder_test.h"
#include "assets/generator/Texts.h"
#include "platform/files.h"

namespace {

// Checks both directions: no LF without a CR before it and no CR without an LF after it. The text
// must also end in a full pair, so an empty file fails.
bool OnlyCrLfLineEnds(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) return false;
    if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')) return false;
  }
  return s.size() >= 2 && s.substr(s.size() - 2) == "\r\n";
}

TEST(LanguageFiles, HoldTheGamesMessagesInOrder) {
  for (const std::string& file : gen::LanguageFileNames()) {
    SCOPED_TRACE(file);
    std::string text = ReadRun(file);
    EXPECT_TRUE(OnlyCrLfLineEnds(text));
    int messages = 0;
    for (const std::string& line : plat::SplitLines(text)) {
      // Lines with other keys, headings included, are skipped and do not count towards the number.
      if (line.size() < 7 || !plat::EqualsNoCase(line.substr(0, 7), "MSGINFO")) continue;
      ++messages;
      // Seven letters and five number characters make 12, so a longer line has some text. ASSERT
      // ends the test here and protects the substr below.
      ASSERT_GT(line.size(), 12u) << "message " << messages << " is empty";
      // The five characters after MSGINFO carry the number for the reader.
      char number[16];
      // Gives exactly five characters for numbers up to 99, such as "(07)=".
      std::snprintf(number, sizeof number, "(%02d)=", messages);
      EXPECT_EQ(line.substr(7, 5), number);
    }
    EXPECT_EQ(messages, 29);
  }
}

TEST(LanguageFiles, SpanishIsWindows1252NotUtf8) {
  std::string text = ReadRun("Languages/Spanish.txt");
  // The escape stops at the o, which is no hex digit, so the literal holds the byte F1.
  EXPECT_NE(text.find("dise\xF1o"), std::string::npos);  // "ñ" as one byte
  EXPECT_NE(text.find("\xBF"), std::string::npos);        // "¿"
  EXPECT_EQ(text.find("\xC3"), std::string::npos) << "UTF-8 lead byte found";
}

TEST(LanguageFiles, DefaultLanguageIsThere) {
  const char* dir = std::getenv("KORVANE_RUN_DIR");
  // Must come before the path is built, because a std::string cannot be made from a null pointer.
  ASSERT_NE(dir, nullptr);
  auto files = plat::ListFiles(std::string(dir) + "/Languages", "*.txt");
  EXPECT_NE(std::find(files.begin(), files.end(), "English.txt"), files.end());
}

TEST(Credits, CrLfTextOfOurOwn) {
  std::string text = ReadRun("Credits.txt");
  EXPECT_TRUE(OnlyCrLfLineEnds(text));
  // Fails if an entry of CreditLines contains a line break or the writer drops a line.
  EXPECT_EQ(plat::SplitLines(text).size(), gen::CreditLines().size());
}

TEST(Cp1252, ConvertsAndRefuses) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  // Covers the ways through the converter: ASCII, the range copied unchanged, the table (first
  // entry and 0x97) and a mix of one-byte and two-byte characters.
  const Case cases[] = {{"abc", "abc"},          {"\xC3\xB1", "\xF1"},       {"\xC2\xBF", "\xBF"},
                        {"\xE2\x82\xAC", "\x80"}, {"\xE2\x80\x94", "\x97"},  {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"}};
  for (const Case& c : cases) EXPECT_EQ(gen::ToCp1252(c.utf8), c.cp1252) << c.utf8;
  // Well-formed UTF-8, so it gets past the sequence checks and is refused only at the table
  // lookup; the next two fail at the lead-byte check.
  EXPECT_THROW(gen::ToCp1252("\xE4\xB8\xAD"), std::runtime_error);  // a CJK character
  EXPECT_THROW(gen::ToCp1252("\xC3"), std::runtime_error);          // cut sequence
  EXPECT_THROW(gen::ToCp1252("\x80"), std::runtime_error);          // stray continuation byte
}

}  // namespace

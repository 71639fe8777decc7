/*
 * Pins the code page mapping and the three UTF-8 functions from both sides: bytes with a known
 * code point, and input that has to be refused. The lenient conversion is checked by where its
 * replacement bytes land, the exact one by its result and by what it leaves in the output string.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(Cp1252, MapsTheWholeCodePage) {
  struct Case {
    unsigned char byte;
    char32_t code;
  } cases[] = {
      {0x41, U'A'},    {0x80, 0x20AC}, {0x82, 0x201A}, {0x8A, 0x0160}, {0x8C, 0x0152}, {0x91, 0x2018},
      {0x93, 0x201C},  {0x96, 0x2013}, {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
      {0xF1, 0x00F1},  {0xFF, 0x00FF}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
      {0x9D, 0x009D},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUnicode(c.byte), c.code) << std::hex << int(c.byte);
    EXPECT_EQ(UnicodeToCp1252(c.code), c.byte) << std::hex << int(c.byte);
  }
  // Two code points without a byte: one far outside, and 0x0100, the first one past the range that
  // maps to itself.
  EXPECT_EQ(UnicodeToCp1252(0x4E2D), -1);
  EXPECT_EQ(UnicodeToCp1252(0x0100), -1);
  // Every byte survives a round trip through UTF-8.
  std::string all;
  // Runs over the bytes 1 to 255, so those the code page leaves undefined are covered too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsToAndFromUtf8) {
  EXPECT_EQ(Cp1252ToUtf8("Pa\xEDs \x80 5"), "Pa\xC3\xADs \xE2\x82\xAC 5");
  EXPECT_EQ(Utf8ToCp1252("Espa\xC3\xB1ol \xE2\x80\x9Cok\xE2\x80\x9D"), "Espa\xF1ol \x93ok\x94");
  // Outside the code page, truncated and malformed sequences, overlong forms.
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD!"), "?!");
  // The lead byte announces a second byte that is not there.
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");
  // FF can never start a sequence; the b after it must survive.
  EXPECT_EQ(Utf8ToCp1252("\xFF" "b", '_'), "_b");
  // An overlong zero: both of its bytes together give a single replacement.
  EXPECT_EQ(Utf8ToCp1252("\xC0\x80x"), "?x");
  // Well-formed, but beyond the code page: four bytes become one replacement, not four.
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");
  EXPECT_EQ(Cp1252ToUtf8(""), "");
}

TEST(Cp1252, ExactConversionRefusesWhatTheCodePageCannotHold) {
  struct Case {
    const char* utf8;
    // Kept apart from fits because text can be valid UTF-8 and still hold a character without a
    // byte. Where fits is false the cp1252 column is not compared.
    bool utf8Valid;
    bool fits;
    const char* cp1252;
  } cases[] = {
      {"Espa\xC3\xB1" "a", true, true, "Espa\xF1" "a"},          // n tilde
      {"Oc\xC3\xA9" "an", true, true, "Oc\xE9" "an"},              // e acute
      {"M\xC3\xBC" "ller", true, true, "M\xFC" "ller"},            // u diaeresis
      {"Stra\xC3\x9F" "e", true, true, "Stra\xDF" "e"},            // sharp s
      {"\xC5\x92" "uvre \xE2\x82\xAC", true, true, "\x8C" "uvre \x80"},  // OE, euro
      {"plain", true, true, "plain"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", true, false, ""},               // outside the code page
      {"caf\xC4\x81", true, false, ""},                            // a macron
      {"canci\xF3n", false, false, ""},                            // code page bytes, not UTF-8
      {"\xC3", false, false, ""},                                  // cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8(c.utf8), c.utf8Valid) << c.utf8;
    // A marker value, so that a refused conversion which cleared or partly filled out would show.
    std::string out = "untouched";
    EXPECT_EQ(Utf8ToCp1252Exactly(c.utf8, out), c.fits) << c.utf8;
    EXPECT_EQ(out, c.fits ? std::string(c.cp1252) : std::string("untouched")) << c.utf8;
  }
}

}  // namespace

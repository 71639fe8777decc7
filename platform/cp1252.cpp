/*
 * Converts text between Windows-1252 and UTF-8 by way of single code points. Towards UTF-8 each
 * byte is looked up and encoded; the other way one strict decoder feeds a reverse lookup. The
 * lenient and the exact conversion share that decoder and differ only in what they do with a
 * failure: put in a replacement byte, or give up.
 */
#include "platform/cp1252.h"

namespace plat {

namespace {

// 0x80..0x9F; undefined bytes keep their own value (C1 controls).
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks the shortest form by the size of c. The euro sign, 0x20AC, takes the three-byte branch and
// gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one code point at text[i], advancing i; -1 for a malformed
// sequence (i then skips one byte).
long DecodeUtf8(const std::string& text, size_t& i) {
  unsigned char b = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t c = 0;
  // The smallest code point that needs this sequence length; anything below it is an overlong
  // form.
  char32_t minimum = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1, c = b & 0x1F, minimum = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, c = b & 0x0F, minimum = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, c = b & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return -1;
  }
  // The last continuation byte must lie inside the text. For "a\xC3" with i at 1, 1 + 1 reaches
  // the size 2, so the sequence is cut short and no byte past the end is read.
  if (i + extra >= text.size()) {
    ++i;
    return -1;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char n = static_cast<unsigned char>(text[i + k]);
    if ((n & 0xC0) != 0x80) {
      // Only the lead byte is passed over, so the byte that broke the sequence is decoded afresh
      // and a plain letter there is kept.
      ++i;
      return -1;
    }
    c = (c << 6) | (n & 0x3F);
  }
  // The sequence is complete in form, so i passes all of it even if the value is refused below: C0
  // 80 gives one failure, not two.
  i += extra + 1;
  // Refuses overlong forms, values past the end of Unicode and the surrogates, which UTF-8 may not
  // carry.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  return static_cast<long>(c);
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int UnicodeToCp1252(char32_t c) {
  // ASCII and 0xA0 to 0xFF have equal values in both sets. The gap between them goes through the
  // table, where U+0081 finds itself but U+0080 has no entry and gives -1.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int k = 0; k < 32; ++k) {
    if (kHigh[k] == c) return 0x80 + k;
  }
  return -1;
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToCp1252(const std::string& text, char replacement) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // DecodeUtf8 moves i on by at least one byte even on failure, so the loop ends.
    long c = DecodeUtf8(text, i);
    int b = c < 0 ? -1 : UnicodeToCp1252(static_cast<char32_t>(c));
    out += b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

bool IsUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    if (DecodeUtf8(text, i) < 0) return false;
  }
  return true;
}

bool Utf8ToCp1252Exactly(const std::string& text, std::string& out) {
  // Built apart from out, which is assigned only after the whole text has converted.
  std::string converted;
  converted.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    long c = DecodeUtf8(text, i);
    int b = c < 0 ? -1 : UnicodeToCp1252(static_cast<char32_t>(c));
    if (b < 0) return false;
    converted += static_cast<char>(b);
  }
  out = converted;
  return true;
}

}  // namespace plat

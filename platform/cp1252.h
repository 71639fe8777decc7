// Windows-1252, the single-byte code page all of the game's text is in.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page leaves
// undefined, map to the C1 controls of the same value (as Windows does), so
// every byte survives a round trip.
#pragma once
#include <string>

namespace plat {

char32_t Cp1252ToUnicode(unsigned char byte);
// The byte for a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(const std::string& text);
// Code points outside the code page (and malformed UTF-8) become
// the replacement byte.
std::string Utf8ToCp1252(const std::string& text, char replacement = '?');
// Well-formed UTF-8 (plain ASCII is).
bool IsUtf8(const std::string& text);
// False, with out left as it was, for malformed UTF-8 or a character the
// code page cannot hold.
bool Utf8ToCp1252Exactly(const std::string& text, std::string& out);

}  // namespace plat

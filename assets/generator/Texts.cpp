#include "assets/generator/Texts.h"

#include <stdexcept>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"

namespace gen {

std::string ToCp1252(const std::string& s) {
  // Code points of bytes 0x80 to 0x9F in Windows-1252 (0 where unassigned).
  static const uint32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) throw std::runtime_error("bad UTF-8 in text: " + s);
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) throw std::runtime_error("bad UTF-8 in text: " + s);
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    i += size_t(n);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(char(cp));
      continue;
    }
    int found = -1;
    for (int k = 0; k < 32; ++k)
      if (high[k] == cp) found = k;
    if (found < 0) throw std::runtime_error("character outside Windows-1252 in text: " + s);
    out.push_back(char(0x80 + found));
  }
  return out;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Message lines: "MSGINFO", five characters of our own (the number, for the
// reader; the game counts the lines), then the text.
const std::vector<LanguageFile>& LanguageFiles() {
  static const std::vector<LanguageFile> files = {
      {"English",
       {
           "# KorvaneFX language file: English",
           "MSGINFO(01)=The layout file",
           "MSGINFO(02)=already exists.",
           "MSGINFO(03)=Do you want to replace it?",
           "MSGINFO(04)=(reserved)",
           "MSGINFO(05)=(reserved)",
           "MSGINFO(06)=(reserved)",
           "MSGINFO(07)=KorvaneFX Mahjongg",
           "MSGINFO(08)=Save the layout as",
           "MSGINFO(09)=Please give the layout a description before you save it.",
           "MSGINFO(10)=This layout has not been saved yet. It is saved to a scratch file and played from there.",
           "MSGINFO(11)=The tiles of this layout cannot be dealt. Move a few tiles and try again.",
           "MSGINFO(12)=The number of tiles must be a multiple of four.",
           "MSGINFO(13)=No more pairs can be taken. Undo a move or start a new game.",
           "MSGINFO(14)=Exit",
           "MSGINFO(15)=Do you really want to clear this ranking?",
           "MSGINFO(16)=Please type your name.",
       }},
      {"Spanish",
       {
           "# Archivo de idioma de KorvaneFX: español",
           "MSGINFO(01)=El archivo de diseño",
           "MSGINFO(02)=ya existe.",
           "MSGINFO(03)=¿Desea reemplazarlo?",
           "MSGINFO(04)=(reservado)",
           "MSGINFO(05)=(reservado)",
           "MSGINFO(06)=(reservado)",
           "MSGINFO(07)=KorvaneFX Mahjongg",
           "MSGINFO(08)=Guardar el diseño como",
           "MSGINFO(09)=Escriba una descripción del diseño antes de guardarlo.",
           "MSGINFO(10)=Este diseño aún no se ha guardado. Se guarda en un archivo temporal y se juega desde allí.",
           "MSGINFO(11)=Las fichas de este diseño no se pueden repartir. Mueva algunas fichas e inténtelo de nuevo.",
           "MSGINFO(12)=El número de fichas debe ser múltiplo de cuatro.",
           "MSGINFO(13)=No quedan parejas por quitar. Deshaga una jugada o empiece una partida nueva.",
           "MSGINFO(14)=Salir",
           "MSGINFO(15)=¿Seguro que desea borrar esta clasificación?",
           "MSGINFO(16)=Escriba su nombre, por favor.",
       }},
  };
  return files;
}

const std::vector<std::string>& CreditLines() {
  static const std::vector<std::string> lines = {
      "KorvaneFX Mahjongg",
      "A collection of nine mahjongg editions",
      "",
      "Game design and programming",
      "The KorvaneFX team",
      "",
      "Tiles, pictures and sounds",
      "Drawn and synthesised by our own generator",
      "",
      "Music",
      "Lumbrae, Moon Pond, Tea House and Bamboo Wind",
      "",
      "Thank you for playing!",
  };
  return lines;
}

void WriteTexts(const std::string& root) {
  for (const LanguageFile& f : LanguageFiles()) {
    std::vector<std::string> encoded;
    for (const std::string& l : f.lines) encoded.push_back(ToCp1252(l));
    WriteOutput(root, "Languages/" + f.name + ".txt", CrLfLines(encoded));
  }
  std::vector<std::string> credits;
  for (const std::string& l : CreditLines()) credits.push_back(ToCp1252(l));
  WriteOutput(root, "Credits.txt", CrLfLines(credits));
}

}  // namespace gen

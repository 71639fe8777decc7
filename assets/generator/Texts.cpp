/*
 * Holds the game's language files and the credits as UTF-8 source text and writes them out as
 * Windows-1252 with CR LF line ends. WriteTexts drives it all: it takes each list, passes every
 * line through ToCp1252, joins the results with CrLfLines and hands the finished text to
 * WriteOutput. The lists are static and built on first use, so the references returned stay valid
 * until the program ends. A character that cannot be converted throws out of WriteTexts, which
 * stops the run at that file.
 */
#include "assets/generator/Texts.h"

#include <stdexcept>

#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"

namespace gen {

// Walks the input one UTF-8 sequence at a time, rebuilds the code point and emits exactly one byte
// for it. ASCII and 0xA0 to 0xFF have the same value in both encodings and are copied; anything
// else must be found in the table of the 32 bytes 0x80 to 0x9F. Malformed input and characters
// outside the code page both throw, with the whole text in the message so that the faulty line can
// be found.
std::string ToCp1252(const std::string& s) {
  // Code points of bytes 0x80 to 0x9F in Windows-1252 (0 where unassigned).
  static const uint32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte gives the sequence length. 0 marks a byte that cannot start a sequence: a
    // continuation byte (0x80 to 0xBF) or a value from 0xF8 up.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The length check comes before the continuation bytes are read, so the loop below can index
    // s[i + k] freely. A lone C3 at the end of the text has n = 2 with one byte left and is
    // refused here.
    if (n == 0 || i + n > s.size()) throw std::runtime_error("bad UTF-8 in text: " + s);
    // Strips the length marker from the lead byte. For the euro sign, E2 82 AC, n is 3 and cp
    // starts at 2; the loop then makes it 0x82 and finally 0x20AC.
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) {
      // Each following byte must have 10 as its top two bits. Without this check a lead byte
      // followed by plain text would swallow that text into a wrong character.
      if ((s[i + k] & 0xC0) != 0x80) throw std::runtime_error("bad UTF-8 in text: " + s);
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Advances past the sequence before the output is chosen, so the continue below cannot stall
    // the loop.
    i += size_t(n);
    // In these two ranges the byte value equals the code point, so ñ (U+00F1) becomes the single
    // byte F1. Code points 0x80 to 0x9F are left out on purpose: Windows-1252 puts printable
    // characters on those bytes, so they have to pass the table and, not being in it, are refused.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(char(cp));
      continue;
    }
    int found = -1;
    // Looks the code point up by value; its index is the offset from byte 0x80. The zero entries
    // of unassigned bytes cannot match, because code points below 0x80 were dealt with above.
    for (int k = 0; k < 32; ++k)
      if (high[k] == cp) found = k;
    if (found < 0) throw std::runtime_error("character outside Windows-1252 in text: " + s);
    // The em dash U+2014 is the last entry of the third table row, index 23, and so becomes byte
    // 0x97. The euro sign is index 0 and becomes 0x80.
    out.push_back(char(0x80 + found));
  }
  return out;
}

// The line end follows every line, the last one included, so the text always ends in CR LF unless
// the list is empty. The bytes of the lines are not touched, so it works on text that is already
// encoded. A line must not contain a line break of its own, or it would count as two in the file.
std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Message lines: "MSGINFO", five characters of our own (the number, for the
// reader; the game counts the lines), then the text.
const std::vector<LanguageFile>& LanguageFiles() {
  // Since messages are found by their position, a new one belongs after the last MSGINFO line of
  // each language; inserting one earlier would shift all that follow. The reserved entries hold
  // places 4 to 6 so that message 7 stays the seventh. The key before the equals sign must be the
  // same in each language, and only the text after it is translated. Long entries are split into
  // adjacent string literals that the compiler joins, so a comma forgotten between two entries
  // would silently merge them into one line. A doubled backslash is a single one in the file.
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
           "MSGINFO(17)=The hall of fame could not be saved: the game's folder cannot be written.",
           "# Main window",
           "lblToolNew(0)=New",
           "lblToolBack(0)=Undo",
           "lblToolHint(0)=Hint",
           "lblToolPause(0)=Pause",
           "lblToolMusic(0)=Music",
           "lblToolDessings(0)=Layouts",
           "lblToolDessings(1)=Layouts",
           "lblToolHallFame(0)=Records",
           "lblToolExit(0)=Exit",
           "lblToolExit(1)=Exit",
           "lblInfoCountTiles=Tiles:",
           "lblInfoFreeTiles=Free tiles:",
           "lblInfoMoves=Moves:",
           "lblInfoNeededTiles=Tiles needed:",
           "lblInfoTime=Time:",
           "lblDescLayout=Description:",
           "lblInfoTimeAttackLives=Lives:",
           "mnuGame=Game",
           "mnuMGame(0)=New",
           "mnuMGame(7)=Exit",
           "mnuMNewGame(0)=Last game",
           "mnuMNewGame(2)=Mahjongg",
           "mnuMNewGame(3)=Mahjongg Time Attack",
           "mnuMNewGame(4)=Mahjongg (2 players)",
           "mnuMNewGame(5)=Mahjongg (Internet/LAN)",
           "mnuMNewGame(6)=Clicks",
           "mnuMNewGame(7)=Memory",
           "mnuMMemory(0)=Easy",
           "mnuMMemory(1)=Hard",
           "mnuMMemory(2)=Extreme",
           "mnuView=View",
           "mnuMView(0)=Show numbers and letters on the tiles",
           "mnuConfig=Settings",
           "mnuMConfig(0)=Mahjongg difficulty",
           "mnuMConfig(2)=Language",
           "mnuMConfig(4)=Date format",
           "mnuMConfig(6)=Highlight",
           "mnuMConfig(8)=Music at start",
           "mnuMConfig(9)=Sound effects",
           "mnuMConfig(10)=Enable music",
           "mnuMConfig(11)=Automatic resolution change",
           "mnuLevelMahjongg(0)=Easy",
           "mnuLevelMahjongg(1)=Hard",
           "mnuHighlight(0)=None",
           "mnuHighlight(2)=Red rectangle",
           "mnuHighlight(3)=Green rectangle",
           "mnuHighlight(4)=Blue rectangle",
           "mnuBackGround=Background",
           "mnuMBackGround(0)=Search on disk",
           "mnuMBackGround(1)=Plain colour",
           "mnuTiles=Tiles",
           "mnuMTiles(0)=Search on disk",
           "mnuMTiles(1)=View tiles",
           "mnuDessing=Design",
           "mnuMDessing(0)=Choose a layout",
           "mnuMDessing(1)=Create a new layout",
           "mnuMDessing(2)=Edit the layout",
           "mnuMDessing(3)=Favourites",
           "mnuMusic=Music",
           "mnuMMusic(0)=Random music",
           "mnuHelp=Help",
           "mnuMHelp(0)=About Korvane...",
           "mnuDessingExit=Exit",
           "mnuMDessingExit(0)=Save",
           "mnuMDessingExit(1)=Save as...",
           "mnuMDessingExit(2)=Play!!!",
           "mnuMDessingExit(4)=Exit",
           "mnuMoveDessing=Move layout",
           "mnuMMoveDessing(0)=Move left <",
           "mnuMMoveDessing(1)=Move right >",
           "mnuMMoveDessing(2)=Move up /\\",
           "mnuMMoveDessing(3)=Move down \\/",
           "# Hall of fame",
           "FRMCAPTION(frmPrevHallFame)=Congratulations",
           "lblprevHFcongratulations(0)=Congratulations!",
           "lblprevHFcongratulations(1)=You cleared the board!",
           "lblprevHFcongratulations(2)=You have entered the Hall of Fame!",
           "lblprevHFcongratulations(3)=Your time is...",
           "cmdprevHFAction=Thank you!",
           "FRMCAPTION(frmHallFame)=Hall of Fame",
           "lblHallFameInfoRanking=Rank",
           "lblHallFameInfoPlayerName=Player",
           "lblHallFameInfoTime=Time",
           "lblHallFameMalus=Malus",
           "lblHallFameDate=Date",
           "lblHallFameInputPlayerName=Your name",
           "lblHFSelectBoard=Choose a board",
           "cmdHallFameErase=Clear the ranking",
           "cmdHallFameOk=OK",
           "# Start-up window",
           "lblInitializeInfo(0)=Korvane has detected that your current video mode is:",
           "lblInitializeInfo(1)=This program needs a resolution of at least 1024x768 pixels",
           "lblInitializeInfo(2)=Korvane will try to change the video mode to a suitable resolution:",
           "lblInitializeInfo(3)=If the screen does not look right after you press Change resolution, press Enter to "
           "return to the current video mode",
           "lblInitializeInfo(4)=Available resolutions:",
           "lblInfoNotAvailableRes=This display has no mode 1024 pixels wide, which the game needs.",
           "cmdOkInitialize=Change resolution",
           "cmdEXITInitialize=Exit",
           "lblInitVideoSkiping=Skipping...",
           "# Display-mode confirmation window",
           "lblInfoVideoChange=Does this screen look right?",
           "cmdVideoChanYES=YES",
           "cmdVideoChanNO=Try another resolution",
           "lblVideoAuto=Change the video configuration automatically next time.",
           "# Tile-set viewer",
           "FRMCAPTION(frmViewTilesets)=View tiles",
           "lblCracks(1)=[4 tiles]",
           "lblBamboos(1)=[4 tiles]",
           "lblDots(1)=[4 tiles]",
           "lblFlowers(1)=[One pair]",
           "lblSeasons(1)=[One pair]",
           "lblWinds(1)=[4 tiles]",
           "lblDragons(1)=[4 tiles]",
           "cmdSalir=OK",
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
           "MSGINFO(17)=No se pudo guardar el Hall of Fame: no se puede escribir en la carpeta del juego.",
           "# Ventana principal",
           "lblToolNew(0)=Nuevo",
           "lblToolBack(0)=Atrás",
           "lblToolHint(0)=Pista",
           "lblToolPause(0)=Pausa",
           "lblToolMusic(0)=Música",
           "lblToolDessings(0)=Diseños",
           "lblToolDessings(1)=Diseños",
           "lblToolHallFame(0)=Récords",
           "lblToolExit(0)=Salir",
           "lblToolExit(1)=Salir",
           "lblInfoCountTiles=Fichas:",
           "lblInfoFreeTiles=Fichas libres:",
           "lblInfoMoves=Movimientos:",
           "lblInfoNeededTiles=Fichas necesarias:",
           "lblInfoTime=Tiempo:",
           "lblDescLayout=Descripción:",
           "lblInfoTimeAttackLives=Vidas:",
           "mnuGame=Juego",
           "mnuMGame(0)=Nuevo",
           "mnuMGame(7)=Salir",
           "mnuMNewGame(0)=Último juego",
           "mnuMNewGame(2)=Mahjongg",
           "mnuMNewGame(3)=Mahjongg Time Attack",
           "mnuMNewGame(4)=Mahjongg (2 jugadores)",
           "mnuMNewGame(5)=Mahjongg (Internet/LAN)",
           "mnuMNewGame(6)=Clicks",
           "mnuMNewGame(7)=Memoria",
           "mnuMMemory(0)=Fácil",
           "mnuMMemory(1)=Difícil",
           "mnuMMemory(2)=Extremo",
           "mnuView=Ver",
           "mnuMView(0)=Muestra números y letras en las fichas",
           "mnuConfig=Configuración",
           "mnuMConfig(0)=Dificultad Mahjongg",
           "mnuMConfig(2)=Idioma",
           "mnuMConfig(4)=Formato de fecha",
           "mnuMConfig(6)=Destacar",
           "mnuMConfig(8)=Música al inicio",
           "mnuMConfig(9)=Efectos sonoros",
           "mnuMConfig(10)=Habilitar música",
           "mnuMConfig(11)=Cambio de resolución automático",
           "mnuLevelMahjongg(0)=Fácil",
           "mnuLevelMahjongg(1)=Difícil",
           "mnuHighlight(0)=Nada",
           "mnuHighlight(2)=Rectángulo rojo",
           "mnuHighlight(3)=Rectángulo verde",
           "mnuHighlight(4)=Rectángulo azul",
           "mnuBackGround=Fondo",
           "mnuMBackGround(0)=Búsqueda en disco",
           "mnuMBackGround(1)=Color plano",
           "mnuTiles=Elige ficha",
           "mnuMTiles(0)=Búsqueda en disco",
           "mnuMTiles(1)=Ver fichas",
           "mnuDessing=Diseño",
           "mnuMDessing(0)=Seleccione diseño",
           "mnuMDessing(1)=Crear nuevo diseño",
           "mnuMDessing(2)=Editar diseño",
           "mnuMDessing(3)=Favoritos",
           "mnuMusic=Música",
           "mnuMMusic(0)=Música aleatoria",
           "mnuHelp=Ayuda",
           "mnuMHelp(0)=Acerca de Korvane...",
           "mnuDessingExit=Salir",
           "mnuMDessingExit(0)=Guardar",
           "mnuMDessingExit(1)=Guardar como...",
           "mnuMDessingExit(2)=¡¡¡Jugar!!!",
           "mnuMDessingExit(4)=Salir",
           "mnuMoveDessing=Mueve fondo",
           "mnuMMoveDessing(0)=Mueve izquierda <",
           "mnuMMoveDessing(1)=Mueve derecha >",
           "mnuMMoveDessing(2)=Mueve arriba /\\",
           "mnuMMoveDessing(3)=Mueve abajo \\/",
           "# Hall of fame",
           "FRMCAPTION(frmPrevHallFame)=Felicitaciones",
           "lblprevHFcongratulations(0)=¡Felicitaciones!",
           "lblprevHFcongratulations(1)=¡Ha despejado el tablero!",
           "lblprevHFcongratulations(2)=¡Entra en el Hall of Fame!",
           "lblprevHFcongratulations(3)=Su tiempo es...",
           "cmdprevHFAction=¡Gracias!",
           "FRMCAPTION(frmHallFame)=Hall of Fame",
           "lblHallFameInfoRanking=Puesto",
           "lblHallFameInfoPlayerName=Jugador",
           "lblHallFameInfoTime=Tiempo",
           "lblHallFameMalus=Malus",
           "lblHallFameDate=Fecha",
           "lblHallFameInputPlayerName=Su nombre",
           "lblHFSelectBoard=Elija un tablero",
           "cmdHallFameErase=Borrar la clasificación",
           "cmdHallFameOk=Aceptar",
           "# Ventana de inicio",
           "lblInitializeInfo(0)=Korvane ha dectectado que su configuración actual de video es:",
           "lblInitializeInfo(1)=Es necesario una resolucion minima de 1024x768 pixels para poder ejecutar este "
           "programa",
           "lblInitializeInfo(2)=Korvane va a intentar cambiar el modo de video a la resolucion adecuada.:",
           "lblInitializeInfo(3)=Si despues de pulsar el boton Cambiar Resolucion no ves correctamente la pantalla, "
           "pulsa la tecla Enter para regresar al modo de video actual",
           "lblInitializeInfo(4)=Lista Resuluciones Disponibles:",
           "lblInfoNotAvailableRes=Esta pantalla no tiene ningún modo de 1024 pixels de ancho, que el juego necesita.",
           "cmdOkInitialize=Cambiar Resolucion",
           "cmdEXITInitialize=Salir",
           "lblInitVideoSkiping=Omitiendo...",
           "# Ventana de confirmación del modo de video",
           "lblInfoVideoChange=¿Se ve correctamente esta pantalla?",
           "cmdVideoChanYES=YES",
           "cmdVideoChanNO=Probar otra resolucion",
           "lblVideoAuto=Realizar el cambio de la configuracion de video de forma automatica para la proxima vez.",
           "# Tile-set viewer",
           "FRMCAPTION(frmViewTilesets)=Ver fichas",
           "cmdSalir=Aceptar",
       }},
  };
  // The list is built once and never changes afterwards, so callers may keep the reference.
  return files;
}

// One entry is one line of Credits.txt. The test compares the number of lines in the written file
// with the size of this list, so an entry must not hold a line break. Like the language texts, the
// entries may use only characters that Windows-1252 has, because WriteTexts converts them the same
// way.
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

// Each file is converted completely before it is written, so a bad character never leaves that
// file half done. Files that come earlier in the order (the languages as listed, then the credits)
// have already been written by the time a later one throws.
void WriteTexts(const std::string& root) {
  for (const LanguageFile& f : LanguageFiles()) {
    std::vector<std::string> encoded;
    // Converting line by line keeps the error message short: it quotes the one line that holds the
    // bad character and not the whole file.
    for (const std::string& l : f.lines) encoded.push_back(ToCp1252(l));
    // The name of the entry becomes the file name, so "Spanish" ends up in Languages/Spanish.txt,
    // the path the test reads. Renaming an entry renames the file.
    WriteOutput(root, "Languages/" + f.name + ".txt", CrLfLines(encoded));
  }
  std::vector<std::string> credits;
  // The credits go through the same conversion although they are plain ASCII now, so an accented
  // name added later comes out right or is refused.
  for (const std::string& l : CreditLines()) credits.push_back(ToCp1252(l));
  WriteOutput(root, "Credits.txt", CrLfLines(credits));
}

}  // namespace gen

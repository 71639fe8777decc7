#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"
#include "assets/generator/TileFaces.h"

namespace gen {

void WriteTileSets(const std::string& root) {
  for (const TileStyle& s : TileStyles()) {
    Canvas sheet = DrawTileSheet(s);
    WriteOutput(root, "Tilesets/" + s.name + ".jpg", EncodeJpeg(sheet.Width(), sheet.Height(), sheet.ToRgb(), 95));
  }
}

// Every face of every set, one set a row, with a gap between faces.
Canvas ContactSheet() {
  const auto& styles = TileStyles();
  const auto& cells = SheetCells();
  const int gap = 4;
  int w = int(cells.size()) * (kFaceWidth + gap) + gap;
  int h = int(styles.size()) * (kFaceHeight + gap) + gap;
  Canvas sheet(w, h, Rgb(40, 60, 40));
  for (size_t r = 0; r < styles.size(); ++r) {
    for (size_t i = 0; i < cells.size(); ++i) {
      Canvas face = DrawFace(styles[r], cells[i].suit, cells[i].digit);
      sheet.CopyBlock(face, 0, 0, kFaceWidth, kFaceHeight, gap + int(i) * (kFaceWidth + gap),
                      gap + int(r) * (kFaceHeight + gap));
    }
  }
  return sheet;
}

// The sheet twice as large, so details can be judged, and beside it one at
// the size the board shows ("name.png" and "name-1x.png").
void WriteContactSheet(const std::string& pngPath) {
  Canvas sheet = ContactSheet();
  Canvas big = sheet.Resized(sheet.Width() * 2, sheet.Height() * 2);
  WriteOutput("", pngPath, EncodePng(big.Width(), big.Height(), big.ToRgb()));
  std::string realSize = pngPath.substr(0, pngPath.size() - 4) + "-1x.png";
  WriteOutput("", realSize, EncodePng(sheet.Width(), sheet.Height(), sheet.ToRgb()));
}

}  // namespace gen

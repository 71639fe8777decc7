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

// Every face of every set, one set a row, with a gap between faces, drawn
// twice as large so details can be judged.
void WriteContactSheet(const std::string& pngPath) {
  const auto& styles = TileStyles();
  const auto& cells = SheetCells();
  const int gap = 4, scale = 2;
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
  Canvas big = sheet.Resized(w * scale, h * scale);
  WriteOutput("", pngPath, EncodePng(big.Width(), big.Height(), big.ToRgb()));
}

}  // namespace gen

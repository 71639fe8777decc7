#include "windows/ModSkin.h"

#include <cmath>
#include <memory>

#include "platform/random.h"
#include "rules/ModBoard.h"
#include "windows/FrmMain.h"
#include "windows/FrmSprites.h"

int16_t zzzFrame = 0;

namespace {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

void PaintSkinFrom(plat::Form& window, const plat::PictureBox& picture, SkinPart part) {
  const plat::Picture& skin = picture.GetPicture();
  if (skin) PaintSkin(window, *skin, part);
}

const plat::PictureBox& MascotSheet(MascotPicture which) {
  FrmSprites& sprites = SpritesWindow();
  switch (which) {
    case MascotPicture::FirstSleep:
      return sprites.PicAnimeZZZ(0);
    case MascotPicture::SecondSleep:
      return sprites.PicAnimeZZZ(1);
    case MascotPicture::Awake:
      break;
  }
  return sprites.PicAnime1;
}

}  // namespace

std::vector<plat::POINT> SkinCopyPlaces(SkinPart part, int w, int h, int W, int H) {
  std::vector<plat::POINT> places;
  if (w <= 0 || h <= 0 || W < 0 || H < 0) return places;
  int cols = W / w;
  int rows = H / h;
  int firstRow = 0, lastRow = rows, firstCol = 0, lastCol = cols;
  switch (part) {
    case SkinPart::Whole:
      break;
    case SkinPart::RightColumn:
      lastRow = rows - 2;
      firstCol = cols;
      break;
    case SkinPart::Corner:
      firstRow = rows - 1;
      firstCol = cols;
      break;
    case SkinPart::BottomRow:
      firstRow = rows;
      lastCol = cols - 1;
      break;
  }
  for (int i = firstRow; i <= lastRow; ++i) {
    if (i < 0) continue;
    for (int j = firstCol; j <= lastCol; ++j) places.push_back({j * w, i * h});
  }
  return places;
}

void PaintSkin(plat::Form& window, const plat::Surface& picture, SkinPart part) {
  std::vector<plat::POINT> places =
      SkinCopyPlaces(part, picture.width, picture.height, window.ScaleWidth(), window.ScaleHeight());
  if (places.empty()) return;
  plat::HDC dc = window.hDC();
  for (const plat::POINT& p : places)
    plat::BitBlt(dc, p.x, p.y, picture.width, picture.height, picture, 0, 0, plat::SRCCOPY);
}

void PaintSkinWhole(plat::Form& window, const plat::PictureBox& picture) {
  PaintSkinFrom(window, picture, SkinPart::Whole);
}
void PaintSkinCorner(plat::Form& window, const plat::PictureBox& picture) {
  PaintSkinFrom(window, picture, SkinPart::Corner);
}
void PaintSkinRightColumn(plat::Form& window, const plat::PictureBox& picture) {
  PaintSkinFrom(window, picture, SkinPart::RightColumn);
}
void PaintSkinBottomRow(plat::Form& window, const plat::PictureBox& picture) {
  PaintSkinFrom(window, picture, SkinPart::BottomRow);
}

void DrawToolbarIcon(plat::PictureBox& panel, int left, const plat::Surface& icon, const plat::Surface& mask) {
  const plat::Picture& skin = panel.GetPicture();
  if (!skin) return;
  auto drawn = std::make_shared<plat::Surface>(*skin);
  plat::Dc dc;
  dc.Bind(drawn.get());
  int top = (panel.ScaleHeight() - kToolIconSize) / 2;
  plat::BitBlt(&dc, left, top, kToolIconSize, kToolIconSize, mask, 0, 0, plat::SRCAND);
  plat::BitBlt(&dc, left, top, kToolIconSize, kToolIconSize, icon, 0, 0, plat::SRCPAINT);
  panel.SetPicture(std::move(drawn));
}

MascotPicture MascotPictureFor(int16_t frame, Flag sleeping) {
  if (frame == 0) return MascotPicture::FirstSleep;
  return sleeping ? MascotPicture::SecondSleep : MascotPicture::Awake;
}

int16_t TakeSleepFrame() {
  int16_t frame = zzzFrame;
  zzzFrame = static_cast<int16_t>(zzzFrame + 1);
  if (zzzFrame > 1) zzzFrame = 0;
  return frame;
}

void DrawCornerAnimation(int16_t frame, Flag sleeping) {
  const plat::Surface& sheet = MascotSheet(MascotPictureFor(frame, sleeping)).Canvas();
  plat::HDC dc = MainWindow().hDC();
  plat::BitBlt(dc, kMascotLeft, kMascotTop, kMascotWidth, kMascotHeight, sheet, 0, kMascotHeight + 1, plat::SRCAND);
  plat::BitBlt(dc, kMascotLeft, kMascotTop, kMascotWidth, kMascotHeight, sheet, 0, 0, plat::SRCPAINT);
}

PauseBlock PauseBlockFrom(int width, int height, double u1, double u2, double u3, double u4) {
  PauseBlock block;
  block.x = RoundHalfEven((width - kPauseBlockSize) * u1);
  block.y = RoundHalfEven((height - kPauseBlockSize) * u2);
  block.dx = RoundHalfEven(20 * u3 - 1);
  block.dy = RoundHalfEven(20 * u4 - 1);
  return block;
}

namespace {

void MoveBlockOnce(const PauseBlock& block) {
  plat::HDC work = WorkWindow().PicWork.hDC();
  plat::BitBlt(work, block.x + block.dx, block.y + block.dy, kPauseBlockSize, kPauseBlockSize, work, block.x,
               block.y, plat::SRCCOPY);
}

plat::RECT PauseSpriteRect() {
  return plat::RECT{kPauseSpriteLeft, kPauseSpriteTop, kPauseSpriteLeft + kPauseSpriteWidth,
                    kPauseSpriteTop + kPauseSpriteHeight};
}

plat::RECT MovedBlockRect(const PauseBlock& block) {
  int bx = block.x + block.dx, by = block.y + block.dy;
  return plat::RECT{bx, by, bx + kPauseBlockSize, by + kPauseBlockSize};
}

}  // namespace

void CrumbleBoardOnce(const PauseBlock& block) {
  MoveBlockOnce(block);
  plat::HDC work = WorkWindow().PicWork.hDC();
  const plat::Surface& pause = SpritesWindow().PicPause.Canvas();
  plat::BitBlt(work, kPauseSpriteLeft, kPauseSpriteTop, kPauseSpriteWidth, kPauseSpriteHeight, pause, 0, 53,
               plat::SRCAND);
  plat::BitBlt(work, kPauseSpriteLeft, kPauseSpriteTop, kPauseSpriteWidth, kPauseSpriteHeight, pause, 0, 0,
               plat::SRCPAINT);
}

namespace {

// The versions of the work buffer and the board after a pass showed the
// one on the other: while they stand, the two agree.
struct ShownPass {
  uint64_t work = 0;
  uint64_t board = 0;
  bool operator==(const ShownPass&) const = default;
};

ShownPass CurrentPass() {
  return ShownPass{WorkWindow().PicWork.Version(), MainWindow().PicMain.Version()};
}

// One pass. While the work buffer still holds the last pass (and so the
// whole sprite), a block that lands beside the sprite leaves it as it is:
// ANDing and ORing the sprite over itself changes no pixel, so it is not
// drawn again. True when the sprite was drawn.
bool CrumbleBoardPass(const PauseBlock& block, bool agreedBefore) {
  if (agreedBefore && plat::IntersectRects(MovedBlockRect(block), PauseSpriteRect()).IsEmpty()) {
    MoveBlockOnce(block);
    return false;
  }
  CrumbleBoardOnce(block);
  return true;
}

// Copies the crumbled work buffer onto the board. When the two agreed
// before the pass, only the moved block and the sprite, when it was drawn,
// can differ, so only they are copied; the board ends the same either way.
void ShowCrumbledBoard(const PauseBlock& block, bool agreedBefore, bool spriteDrawn) {
  const plat::RECT board{0, 0, boardWidth, boardHeight};
  std::vector<plat::RECT> areas{board};
  if (agreedBefore) {
    areas = {plat::IntersectRects(MovedBlockRect(block), board)};
    if (spriteDrawn) areas.push_back(plat::IntersectRects(PauseSpriteRect(), board));
  }
  const plat::Surface& work = WorkWindow().PicWork.Canvas();
  plat::HDC shown = MainWindow().PicMain.hDC();
  for (const plat::RECT& r : areas)
    plat::BitBlt(shown, r.left, r.top, r.Width(), r.Height(), work, r.left, r.top, plat::SRCCOPY);
}

}  // namespace

namespace {

uint64_t TimeLeft(uint64_t until) {
  uint64_t now = plat::TickCount();
  return now < until ? until - now : 0;
}

}  // namespace

void RunPauseScreen() {
  FrmMain& main = MainWindow();
  plat::Randomize();
  plat::BitBlt(WorkWindow().PicWork.hDC(), 0, 0, boardWidth, boardHeight, main.PicMain.Canvas(), 0, 0, plat::SRCCOPY);
  ShownPass last;
  while (main.gamePaused == kTrue && main.IsLoaded()) {
    double u1 = plat::Rnd();
    double u2 = plat::Rnd();
    double u3 = plat::Rnd();
    double u4 = plat::Rnd();
    bool agreed = CurrentPass() == last;
    PauseBlock block = PauseBlockFrom(main.PicMain.ScaleWidth(), main.PicMain.ScaleHeight(), u1, u2, u3, u4);
    bool spriteDrawn = CrumbleBoardPass(block, agreed);
    ShowCrumbledBoard(block, agreed, spriteDrawn);
    last = CurrentPass();
    // The passes keep their pace whatever input comes meanwhile; clicks and
    // timers get through while the loop waits for the next one. Each wait
    // takes the events first, so no separate look for them comes before it.
    const uint64_t nextPass = plat::TickCount() + kPausePassMs;
    do {
      uint64_t left = TimeLeft(nextPass);
      if (left == 0) {
        plat::DoEvents();
      } else {
        plat::Sleep(static_cast<int>(left));
      }
    } while (main.gamePaused == kTrue && main.IsLoaded() && plat::TickCount() < nextPass);
  }
  // The board shows the crumbled picture; nothing reads the buffer again
  // before it is cleared.
  ReleaseWorkWindow();
}

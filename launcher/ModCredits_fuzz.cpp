// The launcher's credits text as anyone may leave it beside the launcher:
// read at the window's load, split into lines, then measured, drawn and
// scrolled tick after tick from any point of the scroll. The lines must be
// the text's, and every tick must move the text one pixel up or start it
// again at the bottom, with the box keeping its size.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzSupport.h"
#include "launcher/ModCredits.h"
#include "launcher/frmAbout.h"
#include "platform/ui_headless.h"

namespace {

std::string creditsPath;
// Kept for the whole run: the window draws through it.
plat::Headless* headless = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  creditsPath = fuzz::MakeProgramFolder() + "/Credits.txt";
  headless = new plat::Headless;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int ticks = in.ConsumeIntegralInRange<int>(0, 120);
  const int startTop = in.ConsumeIntegralInRange<int>(-2000, 31);
  const std::string text = in.ConsumeRemainingBytesAsString();
  fuzz::PutFile(creditsPath, text);

  frmAbout frm;
  frm.Form_Load();
  const int height = frm.PicShow.ScaleHeight();
  const int width = frm.PicShow.ScaleWidth();
  FUZZ_CHECK(frm.creditLines == SplitCreditLines(text));
  FUZZ_CHECK(frm.scrollTop == height);
  frm.scrollTop = startTop;
  for (int i = 0; i < ticks; ++i) {
    const int before = frm.scrollTop;
    frm.tmrUpdate_Timer();
    FUZZ_CHECK(frm.scrollTop == before - 1 || frm.scrollTop == height - 1);
    FUZZ_CHECK(frm.PicShow.ScaleHeight() == height && frm.PicShow.ScaleWidth() == width);
  }
  return 0;
}

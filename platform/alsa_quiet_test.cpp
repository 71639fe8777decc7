// A failed ALSA open prints nothing once the errors are quiet.
#include "platform/alsa_quiet.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AlsaQuiet, AFailedOpenPrintsNothing) {
  plat::QuietAlsaErrors();
  testing::internal::CaptureStderr();
  snd_pcm_t* pcm = nullptr;
  int result = snd_pcm_open(&pcm, "korvane_no_such_device", SND_PCM_STREAM_PLAYBACK, 0);
  if (result == 0) snd_pcm_close(pcm);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_LT(result, 0);
  EXPECT_EQ(printed, "");
}

}  // namespace

// Wave files as players replace the game's sound effects: any bytes under
// a wave file's name, played as the game plays an effect. The mixer opens
// on SDL's silent "dummy" device, so no sound card is needed. Each input
// gets a name of its own, since a wave is read once and kept by its name;
// the kept ones are let go now and then.
#include <stdlib.h>

#include <string>

#include "FuzzSupport.h"
#include "platform/sound.h"

namespace {

std::string folder;
unsigned inputs = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  folder = fuzz::MakeProgramFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = folder + "/Fuzzed" + std::to_string(++inputs) + ".wav";
  fuzz::PutFile(path, bytes);
  const bool played = plat::PlaySound(path, plat::SND_ASYNC | plat::SND_FILENAME);
  fuzz::DropFile(path);
  // Only a RIFF WAVE file is ever handed to the mixer.
  if (size < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) FUZZ_CHECK(!played);
  if (inputs % 256 == 0) plat::CloseSound();
  return 0;
}

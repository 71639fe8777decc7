// MIDI files as players drop them into Musics/: any bytes under a tune's
// name, opened and closed through the sequencer's commands as the game
// sends them. The mixer stays open on SDL's silent "dummy" device with the
// system's Timidity configuration.
#include <stdlib.h>

#include <string>

#include "FuzzSupport.h"
#include "platform/sound.h"

namespace {

std::string tunePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tunePath = fuzz::MakeProgramFolder() + "/Fuzzed tune.mid";
  FUZZ_CHECK(plat::midiOutGetNumDevs() == 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PutFile(tunePath, bytes);
  const uint32_t opened = plat::mciSendString("open sequencer!" + tunePath + " alias fuzzed", nullptr, 0);
  FUZZ_CHECK(opened == 0 || opened == plat::MCIERR_INVALID_FILE);
  // Only a standard MIDI file (or one wrapped as RIFF RMID) is ever handed
  // to the mixer.
  const bool midi = bytes.compare(0, 4, "MThd") == 0 || (size >= 12 && bytes.compare(0, 4, "RIFF") == 0 &&
                                                          bytes.compare(8, 4, "RMID") == 0);
  if (!midi) FUZZ_CHECK(opened != 0);
  std::string reply(16, ' ');
  if (opened == 0) {
    FUZZ_CHECK(plat::mciSendString("status fuzzed mode", &reply, 15) == 0);
    FUZZ_CHECK(reply.compare(0, 7, "stopped") == 0);
    FUZZ_CHECK(plat::mciSendString("close fuzzed", nullptr, 0) == 0);
  }
  return 0;
}

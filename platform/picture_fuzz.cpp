// Pictures as players drop them into BackGrounds/ and Tilesets/: any bytes,
// read through the loader from a file, must give either a whole picture
// within the size limits with plain 0x00RRGGBB pixels, or a refusal with a
// reason that leaves the target as it was. The libraries' own errors must
// end in that refusal, never in an abort or an exit.
#include <string>

#include "FuzzSupport.h"
#include "platform/picture.h"

namespace {

std::string picturePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  picturePath = fuzz::MakeProgramFolder() + "/Fuzzed.jpg";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::PutFile(picturePath, bytes);
  const plat::Surface before(1, 1, 0x123456);
  plat::Surface picture = before;
  std::string error;
  if (!plat::LoadPicture(picturePath, picture, &error)) {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(picture == before);
    return 0;
  }
  FUZZ_CHECK(error.empty());
  FUZZ_CHECK(picture.width > 0 && picture.height > 0);
  FUZZ_CHECK(picture.width <= 65535 && picture.height <= 65535);
  FUZZ_CHECK(static_cast<long long>(picture.width) * picture.height <= 32LL * 1024 * 1024);
  FUZZ_CHECK(picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height);
  for (uint32_t pixel : picture.pixels) FUZZ_CHECK(pixel <= 0xFFFFFF);
  // The same bytes from memory give the same picture.
  plat::Surface again;
  FUZZ_CHECK(plat::DecodePicture(bytes, again) && again == picture);
  return 0;
}

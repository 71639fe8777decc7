#include "platform/picture_cache.h"

#include <sys/stat.h>

#include <map>

#include "platform/files.h"
#include "platform/picture.h"

namespace plat {

namespace {

// What a file was when it was decoded.
struct FileStamp {
  bool read = false;
  off_t size = 0;
  long long modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& resolved) {
  struct stat st{};
  if (stat(resolved.c_str(), &st) != 0) return FileStamp{};
  return FileStamp{true, st.st_size, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

struct Kept {
  FileStamp stamp;
  std::weak_ptr<const Surface> shown;  // while some box shows it
  SharedPicture ahead;                 // decoded ahead, until a box takes it
};

std::map<std::string, Kept>& KeptPictures() {
  static std::map<std::string, Kept> kept;
  return kept;
}

// The kept pixels of the file as it is now, if any.
SharedPicture AtHand(Kept& kept, const FileStamp& now) {
  if (!now.read || !(kept.stamp == now)) return nullptr;
  if (kept.ahead) return kept.ahead;
  return kept.shown.lock();
}

SharedPicture Decode(const std::string& path, const FileStamp& stamp, Kept& kept, std::string* error) {
  auto surface = std::make_shared<Surface>();
  if (!LoadPicture(path, *surface, error)) return nullptr;
  kept.stamp = stamp;
  kept.shown = surface;
  return surface;
}

}  // namespace

SharedPicture LoadSharedPicture(const std::string& path, std::string* error) {
  const std::string resolved = ResolvePath(path);
  Kept& kept = KeptPictures()[resolved];
  const FileStamp now = StampOf(resolved);
  SharedPicture picture = AtHand(kept, now);
  if (!picture) picture = Decode(path, now, kept, error);
  // Handed to a box: kept only while shown.
  kept.ahead = nullptr;
  if (picture) kept.shown = picture;
  return picture;
}

void DecodePictureAhead(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  Kept& kept = KeptPictures()[resolved];
  const FileStamp now = StampOf(resolved);
  if (AtHand(kept, now)) return;
  kept.ahead = Decode(path, now, kept, nullptr);
}

void ForgetSharedPictures() { KeptPictures().clear(); }

}  // namespace plat

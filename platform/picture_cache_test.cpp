// Pictures decoded once: shared while shown, decoded ahead and handed to
// the first load, decoded again when the file changed or nobody shows it.
#include "platform/picture_cache.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/picture.h"

namespace {

using namespace plat;

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvane_picture_cache_XXXXXX";
    dir = mkdtemp(tmpl);
    ForgetSharedPictures();
  }
  void TearDown() override {
    ForgetSharedPictures();
    std::filesystem::remove_all(dir);
  }
  // A w x h picture of one colour, as a BMP file.
  std::string Put(const std::string& name, int w, int h, uint32_t pixel) {
    Surface s(w, h, pixel);
    std::string path = dir + "/" + name;
    EXPECT_TRUE(SaveBmp(s, path));
    return path;
  }
  std::string dir;
};

TEST_F(PictureCacheTest, AFileShownByTwoBoxesIsDecodedOnceAndAgainOnceNobodyShowsIt) {
  std::string path = Put("back.bmp", 8, 4, 0x336699);
  SharedPicture first = LoadSharedPicture(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->At(3, 2), 0x336699u);
  SharedPicture second = LoadSharedPicture(path);
  EXPECT_EQ(second.get(), first.get());
  // Released by both, the pixels go; the next load decodes the file again.
  first.reset();
  second.reset();
  SharedPicture again = LoadSharedPicture(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->At(3, 2), 0x336699u);
}

TEST_F(PictureCacheTest, APictureDecodedAheadIsWhatTheFirstLoadGetsAndThenOnlyWhileShown) {
  std::string path = Put("tiles.bmp", 6, 6, 0x00FF00);
  DecodePictureAhead(path);
  SharedPicture taken = LoadSharedPicture(path);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->At(5, 5), 0x00FF00u);
  // Kept for one load only: once the box lets go, nothing is left over.
  std::weak_ptr<const Surface> kept = taken;
  taken.reset();
  EXPECT_TRUE(kept.expired());
  // Decoding ahead what is already shown decodes nothing new.
  SharedPicture shown = LoadSharedPicture(path);
  DecodePictureAhead(path);
  EXPECT_EQ(LoadSharedPicture(path).get(), shown.get());
}

TEST_F(PictureCacheTest, AFileChangedSinceItsDecodeIsDecodedAgain) {
  std::string path = Put("skin.bmp", 4, 4, 0x112233);
  DecodePictureAhead(path);
  SharedPicture old = LoadSharedPicture(path);
  Put("skin.bmp", 5, 4, 0x445566);
  SharedPicture now = LoadSharedPicture(path);
  ASSERT_TRUE(now);
  EXPECT_NE(now.get(), old.get());
  EXPECT_EQ(now->width, 5);
  EXPECT_EQ(now->At(0, 0), 0x445566u);
}

TEST_F(PictureCacheTest, AFileThatCannotBeReadIsReportedByItsLoadNotAhead) {
  std::string path = dir + "/missing.jpg";
  DecodePictureAhead(path);
  std::string error;
  EXPECT_FALSE(LoadSharedPicture(path, &error));
  EXPECT_FALSE(error.empty());
  // Written later, it loads.
  Put("missing.jpg", 2, 2, 0xFFFFFF);
  EXPECT_TRUE(LoadSharedPicture(path));
}

}  // namespace

// Reading the credits text: the whole file, or an empty text after the one
// message that says why.
#include "launcher/ModTextFiles.h"

#include "launcher/LauncherTestFolder.h"

namespace {

using TextFilesTest = LauncherFolder;

TEST_F(TextFilesTest, AFileIsReadWholeAsItsBytes) {
  // The byte E8 before a CR is not valid UTF-8, so the comparison also shows that the bytes come
  // back unconverted.
  Put("Credits.txt", "one\r\ntwo & three\r\n\xE8\r\n");
  std::vector<Box> boxes;
  // An answer is queued although no box should open: the step still waiting at the end proves that
  // none did.
  AnswerBoxes(boxes, 1);
  EXPECT_EQ(ReadTextFile(dir + "\\Credits.txt"), "one\r\ntwo & three\r\n\xE8\r\n");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(hl.StepsLeft(), 1u);
}

TEST_F(TextFilesTest, AFileExistsWhenItsLengthCanBeReadAnEmptyOneToo) {
  Put("Empty.txt", "");
  mkdir((dir + "/Folder.txt").c_str(), 0755);
  EXPECT_TRUE(TextFileExists(dir + "\\Empty.txt"));
  EXPECT_TRUE(TextFileExists(dir + "\\Folder.txt"));
  EXPECT_FALSE(TextFileExists(dir + "\\Missing.txt"));
  // A path that runs through a plain file counts as missing too.
  EXPECT_FALSE(TextFileExists(dir + "\\Empty.txt\\Below.txt"));
}

TEST_F(TextFilesTest, AMissingFileSaysSorryOnceAndGivesNothing) {
  std::vector<Box> boxes;
  // Queued before the read, since the step that presses Enter has to run while the box is open.
  AnswerBoxes(boxes, 1);
  EXPECT_EQ(ReadTextFile(dir + "\\Credits.txt"), "");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Sorry");
  EXPECT_EQ(boxes[0].text,
            "The file " + dir + "/Credits.txt not found.  Check if the file is Currently exists.");
}

TEST_F(TextFilesTest, AFileThatCannotBeReadSaysErrorWithTheSystemsReason) {
  // A folder under the file's name has a length but cannot be read; 21 is Linux's EISDIR.
  mkdir((dir + "/Credits.txt").c_str(), 0755);
  std::vector<Box> boxes;
  AnswerBoxes(boxes, 1);
  EXPECT_EQ(ReadTextFile(dir + "\\Credits.txt"), "");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Error");
  EXPECT_EQ(boxes[0].text, "Error 21\r\nIs a directory");
}

}  // namespace

// The three files the game writes (settings, a layout from the designer, the
// hall of fame) must survive the program being killed in the middle of a
// save: afterwards each holds either its old or its new content, whole. A save
// that fails part way leaves the old file and reports the failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/inifile.h"
#include "platform/SizeLimitedSave_test.h"
#include "rules/ModBoard.h"
#include "rules/ModLayout.h"
#include "stored/ModHallFame.h"
#include "stored/ModParams.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKillCycles = 500;
const char kRanking[] = "Traditional";

// Version k of each file. Every version has the same length, so a file that
// mixes the bytes of two versions or stops short matches none of them.
std::string Numbered(const char* prefix, int k) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%07d", prefix, k);
  return text;
}

ParameterRecord ParametersOf(int k) {
  parameters = ParameterRecord{};
  SetDefaultParameters();
  ParameterRecord r = parameters;
  r.layoutName = Numbered("Design ", k);
  r.autoFrequency = k;
  r.hardLevel = static_cast<int16_t>(k % 2);
  return r;
}

void SetBoardOf(int k) {
  ResetBoard();
  for (int bit = 0; bit < 20; ++bit)
    if ((k >> bit) & 1) boardGrid[1 + bit][1 + bit % 19][1 + bit % 5] = 1;
  boardGrid[33][19][5] = 1;  // the last anchor: line 3 is written to its end
}

HallFameRanking RankingOf(int k) {
  HallFameRanking ranking;
  for (int place = 0; place < kHallFamePlaces; ++place)
    ranking[place] = {Numbered("P", k) + "-" + std::to_string(place), static_cast<int16_t>(100 + place),
                      static_cast<int16_t>(k % 30), "31/12/2006"};
  return ranking;
}

class CrashSafeSaves : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvane-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directory(folder_ + "/Layouts");
    plat::SetProgramFolder(folder_);
    parameterFileName = kDefaultParameterFileName;
    hallFamePath = folder_ + "/HallFame.ini";
    layoutPath_ = folder_ + "/Layouts/Design.lay";
    // Version 0 of every file, and a ranking the saves must leave alone.
    ASSERT_TRUE(CreateHallFameSection("Memory Easy"));
    ASSERT_TRUE(SaveRound(0));
    ASSERT_TRUE(plat::ReadFileBytes(hallFamePath, hallFameStart_));
  }
  void TearDown() override {
    StopSpawner();
    plat::SetProgramFolder("");
    hallFamePath.clear();
    fs::remove_all(folder_);
    ResetBoard();
  }

  bool SaveRound(int k) {
    parameters = ParametersOf(k);
    if (!SaveParameters()) return false;
    SetBoardOf(k);
    if (!SaveLayoutFile(layoutPath_, Numbered("Design ", k))) return false;
    return SaveHallFameRanking(kRanking, RankingOf(k));
  }

  // The hall-of-fame file after save k: the file as it started with the
  // ten places of the ranking replaced.
  std::string HallFameTextOf(int k) {
    std::string text = hallFameStart_;
    HallFameRanking ranking = RankingOf(k);
    for (int place = 0; place < kHallFamePlaces; ++place)
      text = plat::IniSetValue(text, kRanking, "Rank" + std::to_string(place + 1),
                               HallFameRecordText(ranking[place]));
    return text;
  }

  std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(plat::ReadFileBytes(path, bytes)) << path;
    return bytes;
  }

  // The version a file holds whole, or -1 when it is not any version whole.
  int ParameterVersion() {
    std::string bytes = Bytes(ParameterFilePath());
    ReadParameters();
    int k = parameters.autoFrequency;
    return bytes == EncodeParameterRecord(ParametersOf(k)) ? k : -1;
  }
  int LayoutVersion() {
    std::string bytes = Bytes(layoutPath_), description;
    if (!ReadLayoutDescription(layoutPath_, description) || description.size() != 14) return -1;
    int k = std::atoi(description.c_str() + 7);
    SetBoardOf(k);
    return bytes == LayoutFileText(boardGrid, Numbered("Design ", k)) ? k : -1;
  }
  int HallFameVersion() {
    std::string bytes = Bytes(hallFamePath);
    LoadHallFameEntries(kRanking);
    const std::string& name = hallFameEntries[0].playerName;
    if (name.size() < 8) return -1;
    int k = std::atoi(name.c_str() + 1);
    return bytes == HallFameTextOf(k) ? k : -1;
  }

  // Saver processes come from a small process forked before the test has
  // allocated much: a fork copies the parent's memory map, which in a test
  // that has read files hundreds of times (most of all under
  // AddressSanitizer, which keeps freed memory aside) makes every fork slow.
  // The spawner starts a saver from round k on, reports its pid, then its
  // wait status.
  void StartSpawner() {
    int toSpawner[2], fromSpawner[2];
    ASSERT_EQ(pipe(toSpawner), 0);
    ASSERT_EQ(pipe(fromSpawner), 0);
    spawner_ = fork();
    ASSERT_GE(spawner_, 0);
    if (spawner_ == 0) {
      close(toSpawner[1]);
      close(fromSpawner[0]);
      int start;
      while (read(toSpawner[0], &start, sizeof start) == sizeof start) {
        pid_t saver = fork();
        if (saver == 0) {
          for (int k = start;; ++k)
            if (!SaveRound(k)) _exit(1);
        }
        int status = 0;
        if (write(fromSpawner[1], &saver, sizeof saver) != sizeof saver) _exit(2);
        waitpid(saver, &status, 0);
        if (write(fromSpawner[1], &status, sizeof status) != sizeof status) _exit(2);
      }
      _exit(0);
    }
    close(toSpawner[0]);
    close(fromSpawner[1]);
    toSpawner_ = toSpawner[1];
    fromSpawner_ = fromSpawner[0];
  }
  void StopSpawner() {
    if (spawner_ <= 0) return;
    close(toSpawner_);
    close(fromSpawner_);
    waitpid(spawner_, nullptr, 0);
    spawner_ = 0;
  }
  // Starts a saver from round start, kills it after the delay and returns its
  // wait status.
  int SaveUntilKilled(int start, std::chrono::microseconds delay) {
    pid_t saver = -1;
    int status = -1;
    if (write(toSpawner_, &start, sizeof start) != sizeof start ||
        read(fromSpawner_, &saver, sizeof saver) != sizeof saver || saver <= 0)
      return -1;
    std::this_thread::sleep_for(delay);
    kill(saver, SIGKILL);
    if (read(fromSpawner_, &status, sizeof status) != sizeof status) return -1;
    return status;
  }

  std::string folder_;
  std::string layoutPath_;
  std::string hallFameStart_;
  pid_t spawner_ = 0;
  int toSpawner_ = -1;
  int fromSpawner_ = -1;
};

TEST_F(CrashSafeSaves, EveryFileIsOldOrNewWholeAfterAKill) {
  std::mt19937 random(8);
  int maxDelay = 4000;  // microseconds; widened when a loaded machine makes the saves slow
  int saved[3] = {0, 0, 0};  // parameters, layout, hall of fame
  int progressed = 0;     // cycles in which a save was completed
  int caughtInASave = 0;  // kills that left a temporary file behind
  int cycle = 0;
  auto enoughSeen = [&] {
    return progressed > cycle / 4 && caughtInASave > cycle / 10;
  };
  StartSpawner();
  for (; cycle < 4 * kKillCycles && (cycle < kKillCycles || !enoughSeen()); ++cycle) {
    if (cycle % 50 == 49 && progressed <= cycle / 4 && maxDelay < 64000) maxDelay *= 2;
    int start = saved[0] + 1;
    int delay = std::uniform_int_distribution<int>(0, maxDelay)(random);
    int status = SaveUntilKilled(start, std::chrono::microseconds(delay));
    ASSERT_NE(status, -1) << "no saver process in cycle " << cycle;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed in cycle " << cycle;

    int now[3] = {ParameterVersion(), LayoutVersion(), HallFameVersion()};
    const char* names[3] = {"parameter file", "layout file", "hall-of-fame file"};
    for (int f = 0; f < 3; ++f) {
      ASSERT_GE(now[f], 0) << names[f] << " is not whole, cycle " << cycle;
      if (now[f] < start) {
        ASSERT_EQ(now[f], saved[f]) << names[f] << " went back, cycle " << cycle;
      } else if (f > 0) {
        // A round saves the three files in turn: none runs ahead of the one before.
        ASSERT_TRUE(now[f - 1] == now[f] || now[f - 1] == now[f] + 1)
            << names[f] << " at " << now[f] << " beside " << now[f - 1] << ", cycle " << cycle;
      }
    }
    if (now[0] != saved[0] || now[2] != saved[2]) ++progressed;
    std::copy(now, now + 3, saved);

    // A kill inside a save leaves its temporary file, but never under a name
    // the chooser lists.
    EXPECT_EQ(plat::ListFiles(folder_ + "/Layouts", "*.lay"), std::vector<std::string>{"Design.lay"});
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      if (entry.path().string().find(".tmp") != std::string::npos) {
        ++caughtInASave;
        fs::remove(entry.path());
      }
  }
  EXPECT_GT(progressed, cycle / 4) << "the kills came too early to test much";
  EXPECT_GT(caughtInASave, cycle / 10) << "too few kills came inside a save";
  std::printf("%d kill cycles: %d after a completed save, %d inside a save, %d rounds saved\n",
              cycle, progressed, caughtInASave, saved[0]);
}

// A save that stops part way (here at a file-size limit) leaves the old file
// as it was, leaves no temporary behind and reports the failure.
TEST_F(CrashSafeSaves, ASaveThatFailsPartWayKeepsTheOldFile) {
  struct Case {
    const char* file;
    std::string path;
    bool (*save)(const std::string& path);
  } cases[] = {
      {"parameter file", ParameterFilePath(),
       [](const std::string&) {
         parameters.layoutName = std::string(3000, 'x');
         return SaveParameters();
       }},
      {"layout file", layoutPath_,
       [](const std::string& path) {
         for (int c = 1; c <= 33; c += 2) boardGrid[c][1][1] = 1;
         return SaveLayoutFile(path, std::string(3000, 'x'));
       }},
      {"hall-of-fame file", hallFamePath,
       [](const std::string&) {
         HallFameRanking ranking = RankingOf(1);
         ranking[0].playerName = std::string(3000, 'x');
         return SaveHallFameRanking(kRanking, ranking);
       }},
  };
  for (const Case& c : cases) {
    const std::string before = Bytes(c.path);
    EXPECT_EQ(SaveFailsUnderSizeLimit(2000, [&] { return c.save(c.path); }), 1)
        << c.file << ": the failed save was reported as done";
    EXPECT_EQ(Bytes(c.path), before) << c.file;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << c.file << ": " << entry.path();
  }
}

}  // namespace

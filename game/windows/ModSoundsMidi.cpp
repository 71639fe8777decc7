/*
 * Picks a piece by name, either the stored one or a random caption of the music menu, and starts
 * it with text commands sent through replaceable function slots. PlayMusic checks the name,
 * PlayMidiFile tries the file before giving up the running piece, and only a successful start sets
 * musicPlaying and enables TmrMidi. Until InstallSoundServices fills the slots, commands are
 * answered with an error code, so no piece starts.
 */
#include "windows/ModSoundsMidi.h"

#include "platform/files.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ui.h"
#include "rules/ModHooks.h"
#include "stored/ModParams.h"
#include "windows/FrmMain.h"
#include "windows/ModAPI.h"
#include "windows/ModMainHooks.h"

namespace {

constexpr int kFirstPieceItem = 2;
constexpr uint32_t kNoDevice = plat::MCIERR_SEQ_NOMIDIPRESENT;

uint32_t Send(const std::string& command) {
  return soundServices.sendString ? soundServices.sendString(command, nullptr, 0) : kNoDevice;
}

std::string OpenCommand(const std::string& path, const std::string& alias) {
  return "open sequencer!" + GetShortPath(path) + " alias " + alias;
}

// A file that the sequencer cannot open would otherwise stop the running
// piece for nothing: it is tried under an alias of its own first.
bool SequencerOpens(const std::string& path) {
  if (Send(OpenCommand(path, "midicheck")) != 0) return false;
  // Frees the trial alias; were it still in use, the next trial open would fail and turn a good
  // file away.
  Send("close midicheck");
  return true;
}

std::string ChosenPiece(FrmMain& frm) {
  if (parameters.randomMusic != kTrue) return parameters.musicName;
  plat::Randomize();
  int item = RandomMusicItem(static_cast<float>(plat::Rnd()), frm.mnuMMusic.Count());
  // An empty name stands for "no piece"; PlayMusic then returns before it sends a command.
  return item > 0 && frm.mnuMMusic.Exists(item) ? frm.mnuMMusic(item).Caption() : std::string();
}

}  // namespace

SoundServices soundServices{
    [](const std::string&, std::string*, size_t) { return kNoDevice; },
    [] { return uint32_t{0}; },
    [] { return uint32_t{0}; },
};

Flag musicPlaying = kFalse;

int RandomMusicItem(float r, int count) {
  const int pieces = count - kFirstPieceItem;
  if (pieces <= 0) return 0;
  // With r = 0.34 and count = 5 there are 3 pieces: 0.34 * 3 = 1.02 is cut to 1, k becomes 2 and
  // item 3 is returned.
  int k = static_cast<int>(r * static_cast<float>(pieces)) + 1;
  // A draw rounded up to 1 in single precision must not leave the menu.
  if (k > pieces) k = pieces;
  return k + 1;
}

void PlayMusic() {
  FrmMain& frm = MainWindow();
  const std::string name = ChosenPiece(frm);
  // Only a plain name inside the Musics folder reaches a path.
  if (name.empty() || !plat::IsPlainFileName(name + ".mid")) return;
  if (!PlayMidiFile(plat::ProgramPath("\\Musics\\" + name + ".mid"))) return;
  musicPlaying = kTrue;
  frm.TmrMidi.SetEnabled(true);
}

Flag PlayMidiFile(const std::string& path) {
  if (!FileExists(path) || !SequencerOpens(path)) return kFalse;
  Send("stop midi");
  Send("close midi");
  // The alias must have been closed before it is opened again. The reply is not looked at, because
  // after a failed open "play midi" has no device to act on and fails too.
  Send(OpenCommand(path, "midi"));
  return ToFlag(Send("play midi") == 0);
}

Flag StopMidi() {
  bool stopped = Send("stop midi") == 0;
  Send("close midi");
  return ToFlag(stopped);
}

int16_t DetectSoundDevices() {
  int16_t devices = 0;
  // Calling an empty std::function throws, so each slot is tested before its call.
  if (soundServices.waveDevices && soundServices.waveDevices() > 0) devices += 1;
  if (soundServices.midiDevices && soundServices.midiDevices() > 0) devices += 2;
  return devices;
}

void PrepareSoundDevices() {
  plat::App::Get().WhenIdle([] { DetectSoundDevices(); });
}

void InstallSoundServices() {
  soundServices.sendString = plat::mciSendString;
  soundServices.waveDevices = plat::waveOutGetNumDevs;
  soundServices.midiDevices = plat::midiOutGetNumDevs;
  mainHooks.detectSoundDevices = DetectSoundDevices;
  mainHooks.playWave = [](const std::string& path) { plat::PlaySound(path, plat::SND_ASYNC | plat::SND_FILENAME); };
  mainHooks.stopMidi = [] { StopMidi(); };
  gameHooks.playMusic = PlayMusic;
}

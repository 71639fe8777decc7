#include "platform/sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/alsa_quiet.h"
#include "platform/files.h"
#include "platform/sound_files.h"

namespace plat {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kWaveChannels = 16;

struct Tune {
  Mix_Music* music = nullptr;
  std::unique_ptr<std::string> bytes;  // the file, read by the mixer in place
};

struct SoundState {
  bool tried = false;
  bool open = false;
  bool midi = false;
  std::map<std::string, Mix_Chunk*> waves;    // by resolved path
  std::map<std::string, Tune> tunes;          // by lower-case alias
  std::string playingAlias;
};

// Never freed: the mixer's thread may still run while static objects are
// destroyed at the end of the program.
SoundState& State() {
  static SoundState* state = new SoundState;
  return *state;
}

bool OpenMixer(SoundState& s) {
  // FluidSynth would take MIDI before Timidity when it is installed.
  SDL_SetHint("SDL_MIXER_DISABLE_FLUIDSYNTH", "1");
  QuietAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kSoundBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kWaveChannels);
  // Opens Timidity now; without a configuration it reports no decoder.
  Mix_Init(MIX_INIT_MID);
  s.midi = Mix_HasMusicDecoder("TIMIDITY") == SDL_TRUE;
  return true;
}

std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = text.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    i = end;
  }
  return words;
}

// Effects are wave files: only a RIFF WAVE file of a sound shape is handed
// to the mixer, which would otherwise try every sound format it knows. The
// mixer converts what it reads into a chunk of its own.
Mix_Chunk* LoadWave(const std::string& resolved) {
  std::string bytes;
  if (!ReadFileBytes(resolved, bytes, sound_files::kMaxWaveBytes) || !sound_files::WaveShapeOk(bytes)) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
}

// The sequencer plays MIDI only: a file is handed to the mixer's MIDI
// decoder alone, and only when it is a standard MIDI file of a sound shape,
// so no other decoder of the mixer ever reads a music file. The bytes stay
// with the tune for as long as the mixer may read them.
bool LoadMidi(const std::string& resolved, Tune& tune) {
  tune.bytes = std::make_unique<std::string>();
  if (!ReadFileBytes(resolved, *tune.bytes, sound_files::kMaxMidiBytes) || !sound_files::MidiShapeOk(*tune.bytes))
    return false;
  SDL_RWops* memory = SDL_RWFromConstMem(tune.bytes->data(), static_cast<int>(tune.bytes->size()));
  tune.music = memory ? Mix_LoadMUSType_RW(memory, MUS_MID, 1) : nullptr;
  return tune.music != nullptr;
}

void HaltIfPlaying(SoundState& s, const std::string& alias) {
  if (s.playingAlias != alias) return;
  Mix_HaltMusic();
  s.playingAlias.clear();
}

// "open sequencer!<path> alias <alias>": the path is everything between the
// device and the last " alias ", quotes around it allowed.
uint32_t OpenTune(SoundState& s, const std::string& command) {
  const std::string lower = ToLowerCp1252(command);
  const std::string device = "sequencer!";
  size_t pathStart = lower.find_first_not_of(' ', 4);
  if (pathStart == std::string::npos || lower.compare(pathStart, device.size(), device) != 0)
    return MCIERR_UNRECOGNIZED_COMMAND;
  pathStart += device.size();
  size_t aliasWord = lower.rfind(" alias ");
  if (aliasWord == std::string::npos || aliasWord < pathStart) return MCIERR_MISSING_PARAMETER;
  std::string path = Trim(command.substr(pathStart, aliasWord - pathStart));
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  std::vector<std::string> aliasWords = Words(lower.substr(aliasWord + 7));
  if (path.empty() || aliasWords.size() != 1) return MCIERR_MISSING_PARAMETER;
  const std::string& alias = aliasWords[0];
  if (s.tunes.count(alias)) return MCIERR_DUPLICATE_ALIAS;
  if (!OpenSound() || !s.midi) return MCIERR_SEQ_NOMIDIPRESENT;
  const std::string resolved = ResolvePath(path);
  if (!FileExists(resolved)) return MCIERR_FILE_NOT_FOUND;
  Tune tune;
  if (!LoadMidi(resolved, tune)) return MCIERR_INVALID_FILE;
  s.tunes[alias] = std::move(tune);
  return 0;
}

void WriteReply(const std::string& reply, std::string* returnString, size_t returnLength) {
  if (!returnString || returnLength == 0) return;
  std::string text = reply.substr(0, returnLength - 1) + '\0';
  if (returnString->size() < text.size()) returnString->resize(text.size(), ' ');
  returnString->replace(0, text.size(), text);
}

}  // namespace

bool OpenSound() {
  SoundState& s = State();
  if (!s.tried) {
    s.tried = true;
    s.open = OpenMixer(s);
    if (s.open) {
      static bool closeAtExit = false;
      if (!closeAtExit) std::atexit(CloseSound);
      closeAtExit = true;
    }
  }
  return s.open;
}

void CloseSound() {
  SoundState& s = State();
  if (s.open) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [alias, tune] : s.tunes) Mix_FreeMusic(tune.music);
    for (auto& [path, chunk] : s.waves) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.tunes.clear();
  s.waves.clear();
  s.playingAlias.clear();
  s.tried = s.open = s.midi = false;
}

uint32_t waveOutGetNumDevs() { return OpenSound() ? 1 : 0; }

uint32_t midiOutGetNumDevs() { return OpenSound() && State().midi ? 1 : 0; }

bool PlaySound(const std::string& path, uint32_t flags) {
  if (!(flags & SND_FILENAME) || !OpenSound()) return false;
  SoundState& s = State();
  const std::string resolved = ResolvePath(path);
  auto it = s.waves.find(resolved);
  if (it == s.waves.end()) {
    Mix_Chunk* chunk = LoadWave(resolved);
    if (!chunk) return false;
    it = s.waves.emplace(resolved, chunk).first;
  }
  return Mix_PlayChannel(-1, it->second, 0) >= 0;
}

uint32_t mciSendString(const std::string& command, std::string* returnString, size_t returnLength) {
  SoundState& s = State();
  std::vector<std::string> words = Words(ToLowerCp1252(command));
  if (words.empty()) return MCIERR_UNRECOGNIZED_COMMAND;
  const std::string& verb = words[0];
  if (verb == "open") return OpenTune(s, command);
  if (verb != "play" && verb != "stop" && verb != "close" && verb != "status") return MCIERR_UNRECOGNIZED_COMMAND;
  if (words.size() < 2) return MCIERR_MISSING_PARAMETER;
  const std::string& alias = words[1];
  auto it = s.tunes.find(alias);
  if (it == s.tunes.end()) return MCIERR_INVALID_DEVICE_NAME;
  if (verb == "status") {
    if (words.size() != 3 || words[2] != "mode") return MCIERR_MISSING_PARAMETER;
    bool playing = s.playingAlias == alias && Mix_PlayingMusic();
    WriteReply(playing ? "playing" : "stopped", returnString, returnLength);
    return 0;
  }
  if (words.size() != 2) return MCIERR_UNRECOGNIZED_COMMAND;
  if (verb == "play") {
    if (Mix_PlayMusic(it->second.music, 0) != 0) return MCIERR_HARDWARE;
    s.playingAlias = alias;
    return 0;
  }
  HaltIfPlaying(s, alias);
  if (verb == "close") {
    Mix_FreeMusic(it->second.music);
    s.tunes.erase(it);
  }
  return 0;
}

}  // namespace plat

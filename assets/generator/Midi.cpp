/*
 * Composes four short pieces from chord plans and encodes them as Standard MIDI Files.
 * ComposePieces passes each Plan to Compose, which lays melody, arpeggio, bass and pad over one
 * list of chords; Composer supplies the melody as a seeded random walk. EncodeMidi then turns a
 * song into bytes, with a tempo track first and one chunk per instrument after it. The walk keeps
 * its position and random state from bar to bar, so adding, dropping or reordering calls to it
 * changes all the melody that follows.
 */
#include "assets/generator/Midi.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "assets/generator/Canvas.h"
#include "assets/generator/Generator.h"
#include "assets/generator/ImageFiles.h"

namespace gen {
namespace {

// Splits v into groups of seven bits, lowest first, then writes them in reverse; all but the last
// written carry the high bit. 480 becomes 83 60. Five bytes are enough for any 32-bit value.
void PutVarLen(std::string& s, uint32_t v) {
  uint8_t bytes[5];
  int n = 0;
  bytes[n++] = v & 0x7F;
  while (v >>= 7) bytes[n++] = uint8_t((v & 0x7F) | 0x80);
  while (n) s.push_back(char(bytes[--n]));
}
void PutBE(std::string& s, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) s.push_back(char((v >> (8 * i)) & 255));
}
// id must have four characters; the length written covers the body alone.
std::string Chunk(const char* id, const std::string& body) {
  std::string s(id, 4);
  PutBE(s, uint32_t(body.size()), 4);
  return s + body;
}
void PutMeta(std::string& s, uint32_t delta, uint8_t type, const std::string& data) {
  PutVarLen(s, delta);
  s.push_back(char(0xFF));
  s.push_back(char(type));
  PutVarLen(s, uint32_t(data.size()));
  s += data;
}

std::string EncodeTrack(const MidiTrack& t) {
  // (tick, order, bytes): note-offs sort before note-ons at the same tick.
  std::vector<std::tuple<uint32_t, int, std::string>> events;
  for (const MidiNote& n : t.notes) {
    // If a key is struck again on the tick where it ends, the note-off has to come first, or it
    // would silence the new note. The arpeggio does this in each full bar: its fourth note starts
    // at tick 720, lasts 480 and ends at 1200, just as the sixth strikes the same key.
    events.push_back({n.start + n.length, 0, {char(0x80 | t.channel), char(n.key), char(0)}});
    events.push_back({n.start, 1, {char(0x90 | t.channel), char(n.key), char(n.velocity)}});
  }
  // Compares tick and order but not the bytes; being stable, it leaves the notes of a chord in the
  // order they were added.
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  std::string s;
  PutMeta(s, 0, 0x03, t.name);
  auto control = [&](uint8_t cc, uint8_t v) {
    PutVarLen(s, 0);
    s += std::string{char(0xB0 | t.channel), char(cc), char(v)};
  };
  // Controllers 7, 10 and 91 are volume, pan and reverb send. They and the program stand at tick 0
  // ahead of the notes, so the first note already sounds with them.
  control(7, t.volume);
  control(10, t.pan);
  control(91, t.reverb);
  PutVarLen(s, 0);
  s += std::string{char(0xC0 | t.channel), char(t.program)};
  uint32_t now = 0;
  for (auto& [tick, order, bytes] : events) {
    // Times are stored as the gap since the event before, which the sort keeps from going
    // negative.
    PutVarLen(s, tick - now);
    s += bytes;
    now = tick;
  }
  PutMeta(s, 0, 0x2F, "");
  return Chunk("MTrk", s);
}

// ---- composition ------------------------------------------------------------

constexpr uint32_t kQ = 480;        // ticks per quarter
constexpr uint32_t kBar = 4 * kQ;   // 4/4
constexpr uint32_t kEighth = kQ / 2;

// Each value is the distance in semitones from the key's tonic to the chord's root.
enum Degree { I = 0, ii = 2, iii = 4, IV = 5, V = 7, vi = 9 };

// Returns root, third and fifth. For vi on root 60 that is 69, 72, 76, with a minor third of 3
// semitones; a major chord has 4.
std::vector<int> ChordTones(int root, Degree d) {  // semitones above the key's root
  bool minor = d == ii || d == iii || d == vi;
  return {int(d) + root, int(d) + root + (minor ? 3 : 4), int(d) + root + 7};
}

struct Plan {
  std::string fileName, title;
  int bpm, keyRoot;  // keyRoot: MIDI key of the major key's tonic (octave 4)
  // Both need all eight entries: Phrase reads indexes 0 to 7, and Compose moves on by eight bars a
  // section.
  std::vector<Degree> a, b;  // eight bars each
  uint8_t melody, arpeggio, bass, pad;
  uint32_t seed;
  int melodyOctave;  // shift of the melody against the key's root
};

// Rhythms of one bar in eighths.
const std::vector<std::vector<int>> kRhythms = {{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {4, 2, 2},
                                                {1, 1, 2, 4}, {2, 2, 4},    {3, 1, 4}};
// As in kRhythms, each row adds up to eight eighths. A row with another sum would leave a gap or
// run into the next bar.
const std::vector<std::vector<int>> kCadences = {{6, 2}, {8}, {4, 4}};

class Composer {
 public:
  Composer(const Plan& p) : plan_(p), rng_(p.seed) {
    // Pentatonic notes of the key over the melody's range.
    const int steps[] = {0, 2, 4, 7, 9};
    for (int octave = -1; octave <= 2; ++octave)
      for (int s : steps) {
        int key = p.keyRoot + p.melodyOctave + octave * 12 + s;
        // Keeps nine notes, from 5 semitones below the melody's tonic to 14 above. With keyRoot 62
        // and melodyOctave 12 they run from 69 to 88, and the walk starts in the middle, on 78.
        if (key >= p.keyRoot + p.melodyOctave - 5 && key <= p.keyRoot + p.melodyOctave + 14) scale_.push_back(key);
      }
    pos_ = int(scale_.size()) / 2;
  }

  // One bar of melody over a chord; cadence bars end on the chord's root.
  std::vector<MidiNote> Bar(uint32_t start, Degree chord, bool cadence) {
    const auto& rhythm = cadence ? kCadences[rng_.Int(0, int(kCadences.size()) - 1)]
                                 : kRhythms[rng_.Int(0, int(kRhythms.size()) - 1)];
    std::vector<MidiNote> notes;
    int at = 0;
    for (size_t i = 0; i < rhythm.size(); ++i) {
      // Six of the nine moves are single steps, so the tune mostly goes to a neighbouring note.
      static const int moves[] = {-2, -1, -1, 0, 1, 1, 2, -1, 1};
      int step = moves[rng_.Int(0, 8)];
      // Within three notes of either end a step is turned inward, which keeps the walk from
      // sticking at the edge.
      if (pos_ < 3) step = std::abs(step);
      if (pos_ > int(scale_.size()) - 4) step = -std::abs(step);
      pos_ = std::clamp(pos_ + step, 0, int(scale_.size()) - 1);
      bool strong = at == 0 || at == 4;
      bool last = cadence && i + 1 == rhythm.size();
      // Notes that start on beats one and three snap to the chord; the others may be any note of
      // the scale.
      if (strong || last) pos_ = NearestChordTone(chord, last);
      uint8_t vel = uint8_t(at == 0 ? 92 : strong ? 84 : 74);
      uint32_t len = uint32_t(rhythm[i]) * kEighth;
      // Ends 20 ticks early, so that a repeated key is heard as two notes.
      notes.push_back({start + uint32_t(at) * kEighth, len - 20, uint8_t(scale_[size_t(pos_)]), vel});
      at += rhythm[i];
    }
    return notes;
  }

  // A phrase of four bars; its first `keep` bars repeat those of `echo`,
  // moved by `shift` ticks.
  std::vector<std::vector<MidiNote>> Phrase(uint32_t start, const std::vector<Degree>& chords, size_t from,
                                            const std::vector<std::vector<MidiNote>>* echo, size_t keep,
                                            uint32_t shift) {
    std::vector<std::vector<MidiNote>> bars;
    for (size_t i = 0; i < 4; ++i) {
      // Echoed bars draw no random numbers and leave pos_ alone, so the new bars carry on from
      // where the walk last stood.
      if (echo && i < keep) {
        std::vector<MidiNote> copy = (*echo)[i];
        for (MidiNote& n : copy) n.start += shift;
        bars.push_back(copy);
      } else {
        bars.push_back(Bar(start + uint32_t(i) * kBar, chords[from + i], i == 3));
      }
    }
    return bars;
  }

 private:
  int NearestChordTone(Degree chord, bool rootOnly) {
    std::vector<int> tones = ChordTones(plan_.keyRoot, chord);
    int best = pos_, bestDist = 1 << 20;
    for (int i = 0; i < int(scale_.size()); ++i) {
      // Distance above the chord's root within an octave; the second modulo brings negative
      // remainders back into 0 to 11.
      int pc = ((scale_[size_t(i)] - tones[0]) % 12 + 12) % 12;
      bool fits = rootOnly ? pc == 0 : (pc == 0 || pc == (tones[1] - tones[0]) || pc == 7);
      if (fits && std::abs(i - pos_) < bestDist) best = i, bestDist = std::abs(i - pos_);
    }
    // If nothing fits, the position stays as it was. That happens for the root of IV, which the
    // pentatonic scale lacks; the plans here end their phrases on I, V or vi, whose roots it has.
    return best;
  }

  // Held by reference, so the plan must outlive the composer.
  const Plan& plan_;
  Rng rng_;
  std::vector<int> scale_;
  int pos_;
};

MidiSong Compose(const Plan& p) {
  MidiSong song;
  song.ticksPerQuarter = uint16_t(kQ);
  song.bpm = p.bpm;
  song.title = p.title;
  MidiTrack melody{"Melody", 0, p.melody, 104, 64, 50, {}};
  MidiTrack arp{"Arpeggio", 1, p.arpeggio, 80, 44, 45, {}};
  MidiTrack bass{"Bass", 2, p.bass, 88, 72, 30, {}};
  MidiTrack pad{"Pad", 3, p.pad, 52, 84, 60, {}};

  // Form: two bars of introduction, A A B A, and a closing bar.
  std::vector<Degree> chords{p.a[0], p.a[0]};
  std::vector<char> form{'A', 'A', 'B', 'A'};
  for (char s : form) {
    const auto& part = s == 'A' ? p.a : p.b;
    chords.insert(chords.end(), part.begin(), part.end());
  }
  chords.push_back(I);

  Composer composer(p);
  // Each section's melody: a phrase, then an answer that repeats its first
  // half; the A section comes back unchanged.
  auto section = [&](const std::vector<Degree>& part, uint32_t start) {
    auto first = composer.Phrase(start, part, 0, nullptr, 0, 0);
    auto second = composer.Phrase(start + 4 * kBar, part, 4, &first, 2, 4 * kBar);
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  // The melody rests for the two bars of introduction, where arpeggio and bass play alone.
  uint32_t bar = 2;
  std::vector<std::vector<MidiNote>> sectionA;
  for (char s : form) {
    uint32_t start = bar * kBar;
    std::vector<std::vector<MidiNote>> bars;
    if (s == 'A' && !sectionA.empty()) {
      // Works on a copy, since sectionA's first start is still read while the notes are moved. The
      // first A begins at tick 3840; the second, at bar 10, begins at 19200.
      bars = sectionA;
      for (auto& b : bars)
        for (MidiNote& n : b) n.start = n.start - sectionA[0][0].start + start;
    } else {
      bars = section(s == 'A' ? p.a : p.b, start);
      if (s == 'A') sectionA = bars;
    }
    for (auto& b : bars) melody.notes.insert(melody.notes.end(), b.begin(), b.end());
    bar += 8;
  }
  // The last bar: the tonic nearest the last note, held.
  int lastKey = melody.notes.back().key, tonic = p.keyRoot + p.melodyOctave;
  while (tonic + 6 < lastKey) tonic += 12;
  while (tonic - 6 > lastKey) tonic -= 12;
  // bar is now 34, the index of the closing chord. Held to tick 69060, the note makes a piece at
  // 80 beats a minute last about 108 seconds.
  melody.notes.push_back({bar * kBar, kBar * 2 - 60, uint8_t(tonic), 80});

  for (size_t i = 0; i < chords.size(); ++i) {
    uint32_t start = uint32_t(i) * kBar;
    std::vector<int> t = ChordTones(p.keyRoot - 12, chords[i]);
    bool last = i + 1 == chords.size();
    if (last) {
      for (int k : t) arp.notes.push_back({start, kBar * 2 - 60, uint8_t(k), 70});
    } else {
      const int pattern[] = {t[0], t[2], t[0] + 12, t[1] + 12, t[2] + 12, t[1] + 12, t[0] + 12, t[2]};
      for (int k = 0; k < 8; ++k)
        arp.notes.push_back({start + uint32_t(k) * kEighth, kEighth * 2, uint8_t(pattern[k]), uint8_t(k % 4 == 0 ? 72 : 58)});
    }
    // Folded by octaves into keys 36 to 52: a tonic of 55 gives 31, which is raised to 43.
    int root = t[0] - 12;
    while (root < 36) root += 12;
    while (root > 52) root -= 12;
    if (last) {
      bass.notes.push_back({start, kBar * 2 - 60, uint8_t(root), 84});
    } else {
      bass.notes.push_back({start, kQ * 2 - 30, uint8_t(root), 86});
      bass.notes.push_back({start + kQ * 2, kQ * 2 - 30, uint8_t(root + 7), 76});
    }
    // The pad enters with the melody, and its last chord rings one bar longer.
    if (i >= 2)
      for (int k : t) pad.notes.push_back({start, kBar - 10 + (last ? kBar : 0), uint8_t(k + 12), 46});
  }
  song.tracks = {melody, arp, bass, pad};
  return song;
}

}  // namespace

std::string EncodeMidi(const MidiSong& song) {
  std::string header;
  PutBE(header, 1, 2);  // format 1
  PutBE(header, uint32_t(song.tracks.size() + 1), 2);
  PutBE(header, song.ticksPerQuarter, 2);
  std::string out = Chunk("MThd", header);
  std::string tempo;
  PutMeta(tempo, 0, 0x03, song.title);
  std::string usec;
  // Microseconds per quarter: 80 beats a minute gives 750000. The field has three bytes, so bpm
  // must be at least 4.
  PutBE(usec, uint32_t(60000000 / song.bpm), 3);
  PutMeta(tempo, 0, 0x51, usec);
  // 4/4 time, the lower figure written as a power of two, then 24 clocks per click and eight 32nds
  // per quarter.
  PutMeta(tempo, 0, 0x58, std::string{4, 2, 24, 8});
  PutMeta(tempo, 0, 0x2F, "");
  out += Chunk("MTrk", tempo);
  for (const MidiTrack& t : song.tracks) out += EncodeTrack(t);
  return out;
}

std::vector<Piece> ComposePieces() {
  // General MIDI programs used (all present in freepats): 0 piano, 15
  // dulcimer, 24 nylon guitar, 32 acoustic bass, 42 cello, 45 pizzicato
  // strings, 46 harp, 48 string ensemble, 73 flute, 75 pan flute, 79 ocarina.
  const std::vector<Plan> plans = {
      {"lumbrae2", "Lumbrae", 80, 62, {I, vi, IV, V, I, vi, ii, V}, {IV, V, iii, vi, IV, V, I, I}, 73, 46, 32, 48, 2006, 12},
      {"moonpond", "Moon Pond", 70, 60, {vi, IV, I, V, vi, IV, V, vi}, {IV, I, V, vi, IV, I, V, V}, 75, 0, 42, 48, 1974, 12},
      {"teahouse", "Tea House", 96, 55, {I, IV, I, V, I, IV, V, I}, {vi, iii, IV, I, vi, iii, V, V}, 15, 24, 32, 48, 3141, 12},
      {"bamboowind", "Bamboo Wind", 88, 65, {I, iii, IV, V, I, iii, V, I}, {IV, I, vi, V, IV, I, ii, V}, 79, 45, 42, 48, 2718, 12},
  };
  std::vector<Piece> pieces;
  for (const Plan& p : plans) pieces.push_back({p.fileName, Compose(p)});
  return pieces;
}

void WriteMusic(const std::string& root) {
  for (const Piece& p : ComposePieces()) WriteOutput(root, "Musics/" + p.fileName + ".mid", EncodeMidi(p.song));
}

}  // namespace gen

// Note recipes: the text form of our music and effects.
//
//   tempo 96                 beats per minute
//   loop 32                  loop length in beats (music); leave out for a one-shot effect
//   level 0.3                peak of the finished sound, 0 to 1
//   loudness -12             or: the RMS it is mastered to, in dBFS (see mastering.h)
//   echo 0.75 0.3 0.25       delay in beats, feedback, wet mix (optional)
//   instrument bell wave=sine attack=0.005 decay=0.5 sustain=0.2 release=0.3
//   bell: E5:1 G5 C6:2 (r:0.5 E5:0.5)*2 C4+E4+G4:4
//
// A voice line plays its notes one after another from beat 0; several lines may use the
// same instrument. "#" after a space starts a comment. A note is a pitch (C4, F#3, Bb5) or a chord (C4+E4+G4) or a rest (r),
// then ":" and its length in beats (a decimal or a fraction such as 1/3); without a
// length it keeps the previous one. "( ... )*N" repeats a group.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Instrument {
  std::string name;
  Wave wave = Wave::Sine;
  double attack = 0.01;   // seconds
  double decay = 0.2;     // seconds from full level to the sustain level
  double sustain = 0.6;   // level held until the note ends
  double release = 0.2;   // seconds to silence after the note ends
  double gain = 1.0;
  double bend = 0.0;      // semitones the pitch glides over the note
  double detune = 0.0;    // cents of a second, detuned oscillator (0 = none)
  double vibrato = 0.0;   // cents of a 5 Hz vibrato
  double soft = 0.0;      // low-pass smoothing, 0 (none) to 0.95
  double bright = 0.0;    // level of the second harmonic
};

struct NoteEvent {
  double start = 0.0;     // beats
  double length = 0.0;    // beats
  std::vector<int> pitches;  // MIDI numbers; empty for a rest
};

struct Voice {
  int instrument = 0;  // index into NoteRecipe::instruments
  std::vector<NoteEvent> notes;
  double lengthBeats = 0.0;
};

struct Echo {
  double delayBeats = 0.0;
  double feedback = 0.0;
  double mix = 0.0;
};

struct NoteRecipe {
  double tempo = 120.0;
  double loopBeats = 0.0;  // 0 for a one-shot sound
  double level = 0.5;
  std::optional<double> loudnessDb;  // when given, mastered to it instead of to `level`
  Echo echo;
  std::vector<Instrument> instruments;
  std::vector<Voice> voices;

  bool IsLoop() const { return loopBeats > 0.0; }
  double SecondsPerBeat() const { return 60.0 / tempo; }
};

// Throws ContentError naming `origin` and the line on a fault; a loop whose voices do not
// all last exactly the loop length is a fault.
NoteRecipe ParseNoteRecipe(const std::string& text, const std::string& origin);
NoteRecipe LoadNoteRecipe(const std::string& path);

// "C4" -> 60; returns -1 when the text is not a pitch.
int PitchNumber(const std::string& text);

}  // namespace content

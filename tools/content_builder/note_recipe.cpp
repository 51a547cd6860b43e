/*
 * Turns the text of a recipe into a NoteRecipe, one line at a time. The first word of a line
 * selects a setting, an instrument or a voice; a voice line is cut into tokens, which VoiceParser
 * expands into a flat list of notes that are then laid end to end in beats. Instruments are stored
 * by index, so they must be defined above the voices that use them. The helpers throw LineError
 * without knowing where they are, and ParseNoteRecipe adds the origin and the line number. Checks
 * that need the whole recipe run after the last line.
 */
#include "tools/content_builder/note_recipe.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/text_file.h"

namespace content {
namespace {

// "#" starts a comment at the start of a line or after a space; inside a word it is a sharp.
std::string StripComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

// Private to this parser: it carries just the problem, and ParseNoteRecipe turns it into a
// ContentError with the place.
struct LineError {
  std::string problem;
};

// Reads a decimal or one fraction, and the whole text must be used up. "1/3" gives 0.333..., while
// "1/2/3" is refused because its second part, "2/3", stops at the slash.
double ParseNumber(const std::string& text) {
  const auto slash = text.find('/');
  char* end = nullptr;
  if (slash != std::string::npos) {
    const std::string a = text.substr(0, slash), b = text.substr(slash + 1);
    const double num = std::strtod(a.c_str(), &end);
    if (a.empty() || *end != '\0') throw LineError{"\"" + text + "\" is not a number"};
    const double den = std::strtod(b.c_str(), &end);
    if (b.empty() || *end != '\0' || den == 0.0) throw LineError{"\"" + text + "\" is not a number"};
    return num / den;
  }
  const double value = std::strtod(text.c_str(), &end);
  // Empty text leaves `end` on the terminator as a full read would, so it needs its own test. The
  // finite test refuses "inf" and "nan", which strtod accepts.
  if (text.empty() || *end != '\0' || !std::isfinite(value)) throw LineError{"\"" + text + "\" is not a number"};
  return value;
}

// Both limits are allowed values; `what` names the setting in the message.
double ParseInRange(const std::string& text, double low, double high, const std::string& what) {
  const double value = ParseNumber(text);
  if (value < low || value > high)
    throw LineError{what + " must lie between " + std::to_string(low) + " and " + std::to_string(high)};
  return value;
}

Wave ParseWave(const std::string& name) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"square", Wave::Square},
                                                     {"saw", Wave::Saw},
                                                     {"noise", Wave::Noise}};
  const auto it = kWaves.find(name);
  if (it == kWaves.end()) throw LineError{"unknown wave \"" + name + "\""};
  return it->second;
}

// Reads the rest of the line after the word "instrument". Settings may come in any order, those
// left out keep the defaults of Instrument, and one given twice takes the later value.
Instrument ParseInstrument(std::istringstream& words) {
  Instrument inst;
  if (!(words >> inst.name)) throw LineError{"an instrument needs a name"};
  std::string setting;
  while (words >> setting) {
    const auto eq = setting.find('=');
    if (eq == std::string::npos) throw LineError{"\"" + setting + "\" is not key=value"};
    const std::string key = setting.substr(0, eq), value = setting.substr(eq + 1);
    if (key == "wave") inst.wave = ParseWave(value);
    else if (key == "attack") inst.attack = ParseInRange(value, 0.002, 5, key);
    else if (key == "decay") inst.decay = ParseInRange(value, 0, 10, key);
    else if (key == "sustain") inst.sustain = ParseInRange(value, 0, 1, key);
    else if (key == "release") inst.release = ParseInRange(value, 0.005, 10, key);
    else if (key == "gain") inst.gain = ParseInRange(value, 0, 4, key);
    else if (key == "bend") inst.bend = ParseInRange(value, -48, 48, key);
    else if (key == "detune") inst.detune = ParseInRange(value, 0, 100, key);
    else if (key == "vibrato") inst.vibrato = ParseInRange(value, 0, 100, key);
    else if (key == "soft") inst.soft = ParseInRange(value, 0, 0.95, key);
    else if (key == "bright") inst.bright = ParseInRange(value, 0, 1, key);
    else throw LineError{"unknown instrument setting \"" + key + "\""};
  }
  return inst;
}

// Splits a voice line into tokens, keeping "(" and ")*N" apart from notes.
std::vector<std::string> Tokenize(const std::string& text) {
  std::vector<std::string> tokens;
  std::string current;
  // Never stores an empty token, so the parser may look at token[0] without a test.
  auto flush = [&] {
    if (!current.empty()) tokens.push_back(current);
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      flush();
    } else if (c == '(') {
      flush();
      tokens.emplace_back("(");
    } else if (c == ')') {
      flush();
      std::string close = ")";
      // The count stays in the same token as its bracket: "(r:0.5 E5:0.5)*2" becomes "(", "r:0.5",
      // "E5:0.5" and ")*2". A ")*" without digits is passed on as it is, and the parser refuses
      // it.
      if (i + 1 < text.size() && text[i + 1] == '*') {
        ++i;
        close += '*';
        while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') close += text[++i];
      }
      tokens.push_back(close);
    } else {
      current += c;
    }
  }
  flush();
  return tokens;
}

// One note, chord or rest before it has a place in time; a rest has no pitches. The length is in
// beats.
struct NoteToken {
  std::vector<int> pitches;
  double length = 0.0;
};

// Recursive descent over the tokens of one voice line: Group calls itself at each "(" and all
// levels advance the same position. It keeps a reference to the tokens, so they must outlive the
// parser.
class VoiceParser {
 public:
  explicit VoiceParser(const std::vector<std::string>& tokens) : tokens_(tokens) {}

  std::vector<NoteToken> Parse() {
    std::vector<NoteToken> notes = Group(false);
    if (pos_ != tokens_.size()) throw LineError{"\")\" without \"(\""};
    return notes;
  }

 private:
  // Reads up to the end of its level. A nested call steps past its closing token before it
  // returns; the outermost call ends with the tokens and refuses a closing bracket.
  std::vector<NoteToken> Group(bool nested) {
    std::vector<NoteToken> out;
    while (pos_ < tokens_.size()) {
      const std::string& token = tokens_[pos_];
      if (token == "(") {
        ++pos_;
        const std::vector<NoteToken> inner = Group(true);
        // The inner call has just stepped past its closing token, so the repeat count is one
        // position back.
        const std::string& close = tokens_[pos_ - 1];
        int times = 1;
        // The digits start after ")*", so ")*12" repeats 12 times; a bare ")" keeps the count of
        // 1.
        if (close.size() > 2) times = std::atoi(close.c_str() + 2);
        else if (close.size() == 2) throw LineError{"\")*\" needs a count"};
        if (times < 1 || times > 64) throw LineError{"a repeat count must be 1 to 64"};
        // The group was parsed once, so its lengths are already fixed. After a length of 1, "(E5
        // C5:2)*2" lasts 1, 2, 1, 2 beats: the second E5 does not take over the 2.
        for (int t = 0; t < times; ++t) out.insert(out.end(), inner.begin(), inner.end());
      } else if (token[0] == ')') {
        if (!nested) throw LineError{"\")\" without \"(\""};
        ++pos_;
        return out;
      } else {
        out.push_back(Note(token));
        ++pos_;
      }
    }
    if (nested) throw LineError{"\"(\" without \")\""};
    return out;
  }

  // A length given here is kept for the notes that follow, also across brackets and from a rest.
  NoteToken Note(const std::string& token) {
    const auto colon = token.find(':');
    const std::string pitchText = token.substr(0, colon);
    if (colon != std::string::npos) lastLength_ = ParseNumber(token.substr(colon + 1));
    if (lastLength_ <= 0.0) throw LineError{"\"" + token + "\" needs a positive length"};
    NoteToken note;
    note.length = lastLength_;
    if (pitchText == "r") return note;
    std::size_t start = 0;
    // The test includes the end of the text so that "C4+" yields an empty last pitch, which is
    // refused instead of being dropped.
    while (start <= pitchText.size()) {
      const auto plus = pitchText.find('+', start);
      const std::string one = pitchText.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
      const int pitch = PitchNumber(one);
      if (pitch < 0) throw LineError{"\"" + one + "\" is not a pitch such as C4, F#3 or Bb5"};
      note.pitches.push_back(pitch);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    return note;
  }

  const std::vector<std::string>& tokens_;
  std::size_t pos_ = 0;
  // A voice whose first note has no length starts with one beat.
  double lastLength_ = 1.0;
};

}  // namespace

// One capital letter, at most one accidental and one octave digit from 0 to 8. "F#3" gives 12 * 4
// + 5 + 1 = 54 and "Bb5" gives 12 * 6 + 11 - 1 = 82. The lowest result is 11, for "Cb0", so -1
// cannot be mistaken for a pitch.
int PitchNumber(const std::string& text) {
  // Semitones above C, because the octave number changes at C although the letters start at A.
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return -1;
  int semitone = kSteps[text[0] - 'A'];
  std::size_t i = 1;
  if (text[i] == '#') {
    ++semitone;
    ++i;
  } else if (text[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one character must be left, which refuses "C#" and "C10".
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return -1;
  return 12 * (text[i] - '0' + 1) + semitone;
}

NoteRecipe ParseNoteRecipe(const std::string& text, const std::string& origin) {
  NoteRecipe recipe;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  std::map<std::string, int> instrumentIndex;
  // Runs parallel to recipe.voices, because the loop check comes after reading, when lineNumber
  // already stands at the end.
  std::vector<int> voiceLines;
  try {
    while (std::getline(in, line)) {
      ++lineNumber;
      line = StripComment(line);
      std::istringstream words(line);
      std::string head;
      if (!(words >> head)) continue;
      std::string value;
      // A keyword without its value fails this condition, as in the three branches below, and
      // falls through to "cannot read".
      if (head == "tempo" && words >> value) {
        recipe.tempo = ParseInRange(value, 30, 300, "tempo");
      } else if (head == "loop" && words >> value) {
        recipe.loopBeats = ParseInRange(value, 1, 1024, "loop");
      } else if (head == "level" && words >> value) {
        recipe.level = ParseInRange(value, 0.01, 1, "level");
      } else if (head == "loudness" && words >> value) {
        recipe.loudnessDb = ParseInRange(value, -40, -3, "loudness");
      } else if (head == "echo") {
        std::string d, f, m;
        if (!(words >> d >> f >> m)) throw LineError{"echo needs delay, feedback and mix"};
        recipe.echo = {ParseInRange(d, 0.01, 16, "echo delay"), ParseInRange(f, 0, 0.9, "echo feedback"),
                       ParseInRange(m, 0, 1, "echo mix")};
      } else if (head == "instrument") {
        Instrument inst = ParseInstrument(words);
        // A second definition would change which index the name stands for, so it is refused.
        if (instrumentIndex.count(inst.name) != 0) throw LineError{"instrument \"" + inst.name + "\" is defined twice"};
        instrumentIndex[inst.name] = static_cast<int>(recipe.instruments.size());
        recipe.instruments.push_back(inst);
      } else if (head.back() == ':') {
        const std::string name = head.substr(0, head.size() - 1);
        const auto it = instrumentIndex.find(name);
        if (it == instrumentIndex.end()) throw LineError{"unknown instrument \"" + name + "\""};
        std::string rest;
        std::getline(words, rest);
        const std::vector<NoteToken> notes = VoiceParser(Tokenize(rest)).Parse();
        Voice voice;
        voice.instrument = it->second;
        for (const NoteToken& n : notes) {
          // The length so far is the start of the next note: lengths 1, 1 and 2 start at beats 0,
          // 1 and 2 and make a voice of 4 beats.
          voice.notes.push_back({voice.lengthBeats, n.length, n.pitches});
          voice.lengthBeats += n.length;
        }
        recipe.voices.push_back(std::move(voice));
        voiceLines.push_back(lineNumber);
      } else {
        throw LineError{"cannot read \"" + head + "\""};
      }
    }
  } catch (const LineError& e) {
    throw ContentError(origin + " line " + std::to_string(lineNumber), e.problem);
  }
  if (recipe.voices.empty()) throw ContentError(origin, "the recipe has no voice line");
  // Done last because the loop line may stand below the voices. The small tolerance absorbs
  // rounding from fractions such as 1/3 added up.
  if (recipe.IsLoop())
    for (std::size_t v = 0; v < recipe.voices.size(); ++v)
      if (std::abs(recipe.voices[v].lengthBeats - recipe.loopBeats) > 1e-6) {
        std::ostringstream problem;
        problem << "voice lasts " << recipe.voices[v].lengthBeats << " beats, the loop is " << recipe.loopBeats;
        throw ContentError(origin + " line " + std::to_string(voiceLines[v]), problem.str());
      }
  return recipe;
}

NoteRecipe LoadNoteRecipe(const std::string& path) { return ParseNoteRecipe(ReadTextFile(path), path); }

}  // namespace content

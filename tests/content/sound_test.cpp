/*
 * Follows a sound from its text recipe to the file the game plays. Recipes are parsed into voices
 * and notes, rendered to float samples, brought to a loudness under a peak ceiling, turned into
 * 16-bit clips and written as WAV or Ogg Vorbis, then decoded again and compared with what went
 * in. Much of the checking is about loops: they must keep their exact length and join end to start
 * without a step larger than those inside the sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tools/content_builder/content_error.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/loudness.h"
#include "engine/audio/wav.h"
#include "tools/content_builder/mastering.h"
#include "tools/content_builder/note_recipe.h"
#include "tools/content_builder/ogg_writer.h"
#include "tools/content_builder/synthesizer.h"

namespace content {
namespace {

// The group of two is played four times, so there are 1 + 8 + 1 = 10 notes, rests included. The
// last one starts at 2 + 4 x (1/2 + 1/2) = 6 beats, and its 6 beats fill the loop of 12. The '#'
// in F#4 is a sharp, the one after "tempo 60" starts a comment.
TEST(NoteRecipe, ReadsPitchesChordsRepeatsAndSharpsAfterComments) {
  const NoteRecipe r = ParseNoteRecipe(
      "# a comment\ntempo 60  # one beat a second\nloop 12\ninstrument i wave=triangle\n"
      "i: C4+E4+G4:2 (F#4:1/2 r)*4 Bb3:6\n",
      "test");
  ASSERT_EQ(r.voices.size(), 1u);
  const Voice& v = r.voices[0];
  ASSERT_EQ(v.notes.size(), 10u);
  EXPECT_EQ(v.notes[0].pitches, (std::vector<int>{60, 64, 67}));
  EXPECT_EQ(v.notes[1].pitches, (std::vector<int>{66}));
  // A rest is a note without pitches; it still takes up time.
  EXPECT_TRUE(v.notes[2].pitches.empty());
  EXPECT_DOUBLE_EQ(v.notes[2].length, 0.5);  // a note without a length keeps the last one
  EXPECT_DOUBLE_EQ(v.notes[9].start, 6.0);
  EXPECT_EQ(v.notes[9].pitches, (std::vector<int>{58}));
}

TEST(NoteRecipe, PitchNumbers) {
  // The valid numbers fit 12 x (octave + 1) + semitone: A4 is 12 x 5 + 9 = 69. An unknown letter,
  // a missing octave or one of two digits gives -1.
  const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Db4", 61},
                                               {"B3", 59}, {"C0", 12}, {"H4", -1}, {"C", -1}, {"C10", -1}};
  for (const auto& [text, number] : cases) EXPECT_EQ(PitchNumber(text), number) << text;
}

TEST(NoteRecipe, FaultsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tempo 60\nloop 4\ninstrument i\ni: C4:1\n", "line 4: voice lasts 1 beats, the loop is 4"},
      {"instrument i\nj: C4\n", "line 2: unknown instrument \"j\""},
      {"instrument i\ni: (C4 D4\n", "\"(\" without \")\""},
      {"instrument i wave=organ\n", "unknown wave \"organ\""},
      {"instrument i\ni: C4:0\n", "positive length"},
      {"tempo 60\n", "no voice line"}};
  for (const auto& [text, message] : cases) {
    try {
      ParseNoteRecipe(text, "r.txt");
      // Not FAIL, which would leave the test and hide the cases after this one.
      ADD_FAILURE() << text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(Synthesizer, LoopHasItsExactLengthPeakAndJoinsWithoutAClick) {
  // A long release rings past the loop's end and must continue at its start.
  const NoteRecipe r = ParseNoteRecipe(
      "tempo 120\nloop 8\nlevel 0.3\necho 0.5 0.4 0.3\ninstrument i wave=sine attack=0.01 release=1.5\n"
      "i: r:6 A4:2\n",
      "test");
  // Eight beats at tempo 120 are 4 seconds, so 4 x 8000 samples; the low rate keeps the test
  // small. The note begins at beat 6 (3 s) and ends with the loop, so its release of 1.5 s has to
  // wrap round onto the opening rest.
  const std::vector<float> s = RenderRecipe(r, 8000);
  ASSERT_EQ(s.size(), 4u * 8000u);
  float peak = 0.0f, largestStep = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    peak = std::max(peak, std::abs(s[i]));
    if (i > 0) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  }
  EXPECT_NEAR(peak, 0.3f, 1e-4f);
  EXPECT_GT(std::abs(s[0]), 0.001f);  // the note's tail is heard at the start
  // The step from the last sample back to the first is what a player hears at the join. It may be
  // no larger than the largest step between neighbours inside the loop, or it would click.
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

// A loud, spiky loop: the gain brings it to its loudness, the limiter keeps its peaks
// under the ceiling, and the join stays as smooth as the rest of the loop.
TEST(Mastering, ALoopReachesItsLoudnessUnderTheCeilingAndStillJoins) {
  // The recipe gives a loudness where the loop test above gives a level, so RenderRecipe aims at
  // an RMS value and not at a peak.
  const NoteRecipe r = ParseNoteRecipe(
      "tempo 120\nloop 8\nloudness -9\necho 0.5 0.4 0.3\ninstrument i wave=saw attack=0.01 release=1.5\n"
      "i: r:6 A4+C5+E5:2\n",
      "test");
  const std::vector<float> s = RenderRecipe(r, 8000);
  ASSERT_EQ(s.size(), 4u * 8000u);
  EXPECT_NEAR(eng::RmsDb(s), -9.0, kLoudnessToleranceDb);
  EXPECT_LT(eng::PeakDb(s), kCeilingDb);
  float largestStep = 0.0f;
  // Measured after the limiter, because bending the peaks changes the steps between samples too.
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

TEST(Mastering, TheLimiterPassesQuietSamplesAndBendsLoudOnesUnderTheCeiling) {
  const float ceiling = 0.8f;
  EXPECT_EQ(SoftLimit(0.3f, ceiling), 0.3f);
  EXPECT_EQ(SoftLimit(-0.3f, ceiling), -0.3f);
  float before = 0.0f;
  // The values must stay in rising order, as each result is compared with the one before it.
  for (const float x : {0.5f, 0.7f, 1.0f, 2.0f}) {
    const float y = SoftLimit(x, ceiling);
    EXPECT_GT(y, before) << x;  // louder in, louder out
    EXPECT_LT(y, ceiling) << x;
    EXPECT_EQ(SoftLimit(-x, ceiling), -y) << x;
    before = y;
  }
  // Equality is allowed here, unlike above: so far out, float rounding may land on the ceiling
  // itself.
  EXPECT_LE(SoftLimit(1000.0f, ceiling), ceiling);
}

TEST(Mastering, ASoundTooShortToBeThatLoudIsAFault) {
  // One click in a second of silence cannot reach -6 dBFS without passing the ceiling.
  std::vector<float> click(22050, 0.0f);
  // The RMS is 0.5 / sqrt(22050), about 0.0034 or -49 dBFS. Reaching -6 would take a gain of
  // roughly 149 and push the peak to about 74, far past full scale.
  click[100] = 0.5f;
  EXPECT_THROW(MasterToLoudness(click, -6.0, "click"), ContentError);
  // No gain can lift zeros, so silence has to be refused as well.
  std::vector<float> silence(100, 0.0f);
  EXPECT_THROW(MasterToLoudness(silence, -20.0, "silence"), ContentError);
}

TEST(Synthesizer, OneShotStartsAndEndsInSilenceAndWritesPcm) {
  const NoteRecipe r = ParseNoteRecipe("level 0.5\ninstrument i wave=square\ni: C5:0.5\n", "test");
  // Without a loop line the sound is a one-shot: nothing wraps round, and both ends must be silent
  // or they would click.
  const std::vector<float> s = RenderRecipe(r);
  ASSERT_GT(s.size(), 1000u);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_NEAR(s.back(), 0.0f, 1e-3f);

  const std::vector<std::uint8_t> wav = eng::EncodeWav(*ToClip(s, kSampleRate, "test"));
  // A 44-byte header, then two bytes for each mono sample.
  EXPECT_EQ(wav.size(), 44 + 2 * s.size());
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  const eng::AudioClipResult back = eng::DecodeWav("test", wav);
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back.value()->Channels(), 1);
  EXPECT_EQ(back.value()->SampleRate(), kSampleRate);
  ASSERT_EQ(back.value()->FrameCount(), s.size());
  // A spot check on each 97th sample; the tolerance is one 16-bit step.
  for (std::size_t i = 0; i < s.size(); i += 97)
    EXPECT_NEAR(back.value()->Samples()[i] / 32767.0f, s[i], 1.0f / 32767.0f) << i;
}

// Samples beyond full scale are clamped, not wrapped around, on the way to 16 bits.
TEST(Synthesizer, ClipSamplesAreClampedAndRounded) {
  struct Case {
    float sample;
    std::int16_t expected;
  };
  // The scale is 32767 on both sides, so -1 becomes -32767 and not -32768. For rounding, 0.5 x
  // 32767 = 16383.5 goes up to 16384.
  for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 32767}, Case{-1.0f, -32767}, Case{1.5f, 32767},
                        Case{-2.0f, -32767}, Case{0.5f, 16384}}) {
    const eng::AudioClipPtr clip = ToClip({c.sample}, kSampleRate, "test");
    ASSERT_EQ(clip->Samples().size(), 1u);
    EXPECT_EQ(clip->Samples()[0], c.expected) << c.sample;
  }
}

// Music loops must keep their exact length through the encoder, or the loop drifts and clicks.
TEST(Synthesizer, MusicWrittenAsOggDecodesToTheSameLoop) {
  const NoteRecipe r = ParseNoteRecipe("tempo 120\nloop 4\ninstrument i wave=triangle\ni: C4:1 E4:1 G4:1 C5:1\n", "test");
  const std::vector<float> s = RenderRecipe(r);
  const auto path = std::filesystem::temp_directory_path() / "gridlo-synth-test.ogg";
  WriteOggVorbis(s, kSampleRate, 0.3f, path.string());
  // A 16-bit WAV needs two bytes a sample, so the limit is a quarter of its data.
  EXPECT_LT(std::filesystem::file_size(path), s.size() * 2 / 4);  // well under the WAV's size

  const eng::AudioClipResult clip = eng::LoadAudioClipFile(path.string());
  // Removed before the assertions, so a failed decode does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(clip) << clip.error().message;
  EXPECT_EQ(clip.value()->SampleRate(), kSampleRate);
  // Must hold before the loop below, which indexes the decoded samples by the length of the
  // written ones.
  ASSERT_EQ(clip.value()->FrameCount(), s.size());
  double error = 0, energy = 0;
  // Vorbis is lossy, so samples are not compared one by one. The summed squared error must stay
  // under 1% of the signal's energy; a shift in time would raise it as well.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double decoded = clip.value()->Samples()[i] / 32767.0, written = static_cast<double>(s[i]);
    error += (decoded - written) * (decoded - written);
    energy += written * written;
  }
  EXPECT_LT(error, energy * 0.01) << "the decoded music is not the music that was written";
}

}  // namespace
}  // namespace content

/*
 * Turns a note recipe into mono float samples and, separately, samples into a 16-bit clip. Each
 * pitch of a note is synthesised on its own and summed into a mixer that wraps round for a loop or
 * grows for a one-shot. Echo is applied to the finished mix, then the level is set, then a
 * one-shot gets its edge fades; echo has to precede levelling because it changes the peak. One
 * noise source serves the whole render, so reordering voices or notes changes the noise they
 * receive.
 */
#include "tools/content_builder/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "tools/content_builder/content_error.h"
#include "tools/content_builder/mastering.h"

namespace content {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kVibratoHz = 5.0;
constexpr double kEdgeFadeSeconds = 0.004;

// Note 69 gives 440 Hz and 12 steps double it, so 81 gives 880 Hz. Fractional notes work too,
// which glide and vibrato rely on.
double Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A deterministic noise source so that builds are reproducible.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 lie in 0 to just under 2, so the result runs from -1 to just
    // under 1.
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t state_ = 22222u;
};

double Oscillator(Wave wave, double phase, Noise& noise) {
  // The phase keeps growing over a note; only its fraction, the position within one cycle, shapes
  // the wave.
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return 0.7 * (2.0 * p - 1.0);
    case Wave::Noise: return noise.Next();
  }
  return 0.0;
}

double Envelope(const Instrument& inst, double t, double gate) {
  auto held = [&](double time) {
    if (time < inst.attack) return time / inst.attack;
    const double d = time - inst.attack;
    if (inst.decay <= 0.0 || d >= inst.decay) return inst.sustain;
    return 1.0 + (inst.sustain - 1.0) * (d / inst.decay);
  };
  // The release fades from the level reached at the gate, so a note cut off during its attack does
  // not jump. With attack 0.1 and gate 0.05 the fade starts at 0.5 and is at 0.25 halfway through
  // the release.
  if (t < gate) return held(t);
  const double r = t - gate;
  // Also catches a release of zero before the division below.
  if (r >= inst.release) return 0.0;
  return held(gate) * (1.0 - r / inst.release);
}

class Mixer {
 public:
  Mixer(bool ring, std::size_t size) : ring_(ring), buffer_(size, 0.0f) {}

  void Add(std::size_t index, double value) {
    if (ring_) {
      // A note longer than the loop wraps more than once and adds to itself. The ring needs at
      // least one sample, as the modulo divides by its size.
      buffer_[index % buffer_.size()] += static_cast<float>(value);
      return;
    }
    if (index >= buffer_.size()) buffer_.resize(index + 1, 0.0f);
    buffer_[index] += static_cast<float>(value);
  }
  std::vector<float>& Samples() { return buffer_; }

 private:
  bool ring_;
  std::vector<float> buffer_;
};

void RenderNote(const Instrument& inst, int pitch, double startSeconds, double gateSeconds, int rate,
                Mixer& mixer, Noise& noise) {
  const std::size_t start = static_cast<std::size_t>(std::llround(startSeconds * rate));
  const std::size_t count = static_cast<std::size_t>(std::ceil((gateSeconds + inst.release) * rate));
  double phase = 0.0, phase2 = 0.0, phase3 = 0.0, smooth = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch slides by `bend` semitones over the gate and then holds; the 1 ms floor prevents a
    // division by zero.
    const double glide = inst.bend * std::min(1.0, t / std::max(gateSeconds, 1e-3));
    // Vibrato is given in hundredths of a semitone: 20 swings the pitch by 0.2 either way.
    const double wobble = inst.vibrato / 100.0 * std::sin(kTwoPi * kVibratoHz * t);
    const double f = Frequency(pitch + glide + wobble);
    // Phase is summed sample by sample because the frequency moves; frequency times time would
    // make the wave jump.
    phase += f / rate;
    phase2 += f * std::pow(2.0, inst.detune / 1200.0) / rate;
    phase3 += 2.0 * f / rate;
    double value = Oscillator(inst.wave, phase, noise);
    if (inst.detune > 0.0) value = 0.5 * (value + Oscillator(inst.wave, phase2, noise));
    if (inst.bright > 0.0) value += inst.bright * std::sin(kTwoPi * phase3);
    // A one-pole low-pass: `soft` at 0 lets the value through unchanged, and values nearer 1 dull
    // it more.
    smooth = inst.soft * smooth + (1.0 - inst.soft) * value;
    mixer.Add(start + i, smooth * Envelope(inst, t, gateSeconds) * inst.gain);
  }
}

void ApplyEcho(std::vector<float>& samples, const Echo& echo, double secondsPerBeat, int rate, bool ring) {
  if (echo.mix <= 0.0) return;
  const std::size_t delay = static_cast<std::size_t>(std::llround(echo.delayBeats * secondsPerBeat * rate));
  if (delay == 0) return;
  const std::vector<float> dry = samples;
  if (!ring) {
    // Leave room for the repeats to die away.
    const double repeats = echo.feedback > 0.0 ? std::ceil(std::log(0.01) / std::log(echo.feedback)) : 1.0;
    // With feedback 0.5, log(0.01) / log(0.5) is about 6.6, so seven delays are added, by which
    // point a repeat is below 1%.
    samples.resize(samples.size() + delay * static_cast<std::size_t>(std::max(1.0, repeats)), 0.0f);
  }
  const std::size_t n = samples.size();
  std::vector<double> wet(n, 0.0);
  auto dryAt = [&](std::size_t i) { return i < dry.size() ? static_cast<double>(dry[i]) : 0.0; };
  // On a ring the repeats wrap around; a few passes settle the feedback everywhere.
  const int passes = ring ? 8 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      if (!ring && i < delay) continue;
      // Reducing the delay modulo n first keeps the unsigned subtraction from wrapping when the
      // delay exceeds the loop. With n = 10, delay 3 and i = 1 the source is sample 8.
      const std::size_t from = ring ? (i + n - delay % n) % n : i - delay;
      // Off the ring, `from` lies before i and is already final, so one pass is enough. On the
      // ring early samples read the tail, which is filled later in the pass.
      wet[i] = dryAt(from) + echo.feedback * wet[from];
    }
  for (std::size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(dryAt(i) + echo.mix * wet[i]);
}

}  // namespace

std::vector<float> RenderRecipe(const NoteRecipe& recipe, int sampleRate, const std::string& origin) {
  const double spb = recipe.SecondsPerBeat();
  const bool ring = recipe.IsLoop();
  const std::size_t loopSamples =
      ring ? static_cast<std::size_t>(std::llround(recipe.loopBeats * spb * sampleRate)) : 0;
  Mixer mixer(ring, loopSamples);
  Noise noise;
  for (const Voice& voice : recipe.voices) {
    const Instrument& inst = recipe.instruments[static_cast<std::size_t>(voice.instrument)];
    for (const NoteEvent& note : voice.notes)
      for (int pitch : note.pitches)
        RenderNote(inst, pitch, note.start * spb, note.length * spb, sampleRate, mixer, noise);
  }
  std::vector<float>& samples = mixer.Samples();
  ApplyEcho(samples, recipe.echo, spb, sampleRate, ring);

  if (recipe.loudnessDb) {
    MasterToLoudness(samples, *recipe.loudnessDb, origin);
  } else {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // A silent mix is left as it is, since scaling would divide by zero. Otherwise a peak of 2.0
    // with level 0.5 scales by 0.25.
    if (peak > 0.0f) {
      const float scale = static_cast<float>(recipe.level) / peak;
      for (float& s : samples) s *= scale;
    }
  }
  if (!ring) {
    // A one-shot starts and ends at silence.
    const std::size_t fade = std::min(samples.size() / 2, static_cast<std::size_t>(kEdgeFadeSeconds * sampleRate));
    // Capping the fade at half the length keeps the two ramps from overlapping in very short
    // sounds. At 22050 Hz the fade is 88 samples.
    for (std::size_t i = 0; i < fade; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(fade);
      samples[i] *= k;
      samples[samples.size() - 1 - i] *= k;
    }
  }
  return samples;
}

eng::AudioClipPtr ToClip(const std::vector<float>& samples, int sampleRate, const std::string& name) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  // Clamping comes before the conversion so that the value fits 16 bits; -1 becomes -32767.
  for (float s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  eng::AudioClipResult clip = eng::AudioClip::FromSamples(name, 1, sampleRate, std::move(pcm));
  if (!clip) throw ContentError(name, clip.error().message);
  return clip.value();
}

}  // namespace content

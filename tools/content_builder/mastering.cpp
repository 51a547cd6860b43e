/*
 * Finds by trial the one gain that brings a sound to its target loudness. Each round of
 * MasterToLoudness scales the original samples, passes them through SoftLimit, measures the result
 * and corrects the gain by what is still missing. Starting again from the originals keeps the
 * limiting from piling up, and the caller's samples are replaced only once the target is met.
 */
#include "tools/content_builder/mastering.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/loudness.h"
#include "tools/content_builder/content_error.h"

namespace content {
namespace {

// The limiter starts bending at this share of the ceiling.
constexpr float kKneeShare = 0.6f;

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

std::vector<float> Limited(const std::vector<float>& samples, double gain, float ceiling) {
  std::vector<float> out;
  out.reserve(samples.size());
  for (const float s : samples) out.push_back(SoftLimit(static_cast<float>(static_cast<double>(s) * gain), ceiling));
  return out;
}

}  // namespace

float SoftLimit(float sample, float ceiling) {
  const float knee = kKneeShare * ceiling;
  const float size = std::fabs(sample);
  // With a ceiling of 1 the knee is 0.6 and the room 0.4, so a sample of 1 becomes 0.6 + 0.4 *
  // tanh(1), about 0.90.
  if (size <= knee) return sample;
  const float room = ceiling - knee;
  const float bent = knee + room * std::tanh((size - knee) / room);
  return std::copysign(bent, sample);
}

void MasterToLoudness(std::vector<float>& samples, double targetDb, const std::string& origin) {
  const double before = eng::RmsDb(samples);
  // No finite gain can lift silence to a target, so it is refused before one is computed.
  if (before <= eng::kSilenceDb) throw ContentError(origin, "is silent; nothing to master");
  const auto ceiling = static_cast<float>(DbToGain(kCeilingDb));
  double gain = DbToGain(targetDb - before);
  std::vector<float> mastered;
  double reached = before;
  // The limiter takes a little off the loudness each time the gain rises; a few rounds settle it.
  for (int round = 0; round < 16; ++round) {
    mastered = Limited(samples, gain, ceiling);
    reached = eng::RmsDb(mastered);
    if (std::fabs(reached - targetDb) <= kLoudnessToleranceDb) {
      samples = std::move(mastered);
      return;
    }
    gain *= DbToGain(targetDb - reached);
  }
  char text[128];
  std::snprintf(text, sizeof text, "cannot be mastered to a loudness of %.1f dBFS under a %.1f dBFS ceiling (reaches %.1f)",
                targetDb, kCeilingDb, reached);
  throw ContentError(origin, text);
}

}  // namespace content

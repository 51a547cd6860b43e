// The sources whose clip's file is still on its way, started by the audio system's frame
// once it arrives. Shared by the system and its sources, so either may go first.
#pragma once

#include <algorithm>
#include <vector>

namespace eng {

class AudioSource;

class WaitingSources {
 public:
  void Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
  }
  void Remove(AudioSource* source) { std::erase(sources_, source); }
  bool Empty() const { return sources_.empty(); }
  // Each waiting source tries to start; one that does leaves the list.
  void StartArrived();

 private:
  std::vector<AudioSource*> sources_;
};

}  // namespace eng

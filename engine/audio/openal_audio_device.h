// The machine's sound output through OpenAL. Only one may be open at a time, because
// OpenAL has one current context per process.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace eng {

struct OpenAlDeviceResult {
  std::shared_ptr<AudioDevice> device;  // null when it could not be opened
  std::string error;
};

// An empty name asks for the system's default output.
OpenAlDeviceResult OpenOpenAlDevice(const std::string& deviceName = {});

}  // namespace eng

/*
 * Checks an address before handing it to a replaceable opener, and keeps a quit flag shared by the
 * whole process. The opener and the flag are function-local statics, reached through accessors.
 * Both RequestQuit and the signal handler merely set the flag, so the program ends only when code
 * polls IsQuitRequested and acts on it.
 */
#include "engine/platform/app_control.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <signal.h>

#include <atomic>
#include <csignal>
#include <cctype>
#include <utility>

namespace eng {
namespace {

Status OpenWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) return Error{"Cannot open " + url + ": " + SDL_GetError()};
  return Status::Ok();
}

AddressOpener& CurrentOpener() {
  static AddressOpener opener = OpenWithSystem;
  return opener;
}

// The constant initial value needs no set-up at run time, so the signal handler can call this.
std::atomic<bool>& QuitFlag() {
  static std::atomic<bool> flag{false};
  return flag;
}

// RFC 3986: a letter, then letters, digits, '+', '-' or '.', then ':'.
bool HasScheme(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (std::isalpha(static_cast<unsigned char>(url[0])) == 0) return false;
  for (char c : url.substr(0, colon)) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') return false;
  }
  // Something must follow the colon: "mailto:" has its colon at 6 and a size of 7, so it fails.
  return colon + 1 < url.size();
}

bool HasSpaceOrControl(std::string_view url) {
  for (char c : url) {
    // Where char is signed, UTF-8 bytes above 0x7F would be negative and count as control
    // characters.
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

Status OpenAddress(std::string_view url) {
  if (!HasScheme(url) || HasSpaceOrControl(url))
    return Error{"Not an address: \"" + std::string(url) + "\""};
  const AddressOpener& opener = CurrentOpener();
  if (!opener) return Error{"No way to open addresses here"};
  return opener(std::string(url));
}

AddressOpener SetAddressOpener(AddressOpener opener) {
  return std::exchange(CurrentOpener(), std::move(opener));
}

void RequestQuit() { QuitFlag().store(true); }
bool IsQuitRequested() { return QuitFlag().load(); }
void ClearQuitRequest() { QuitFlag().store(false); }

namespace {
// Only an atomic store and a re-raise: what a signal handler may safely do. A second signal
// kills at once, for a run that no longer reaches its loop.
void OnTerminationSignal(int signal) {
  // The old value tells whether a quit was already pending. The raised signal stays blocked until
  // this handler returns, then the default action ends the process.
  if (QuitFlag().exchange(true)) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}
}  // namespace

void QuitOnTerminationSignals() {
  static_assert(std::atomic<bool>::is_always_lock_free);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Restartable system calls cut short by the signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace eng

// The floating-point state the plug-in computes in. A host may call with the
// x87 unit at another precision, another rounding mode or exceptions
// unmasked (a 32-bit host's runtime picks its own), and the runtime's sines
// and cosines then give other distances, or trap on a NaN. Every entry point
// that computes holds one of these: it sets the state of a freshly started
// program (round to nearest, exceptions masked, denormals kept, 53-bit x87
// precision on 32-bit Windows) and gives the caller back its own state when
// the call ends (on Windows its control words, with the status flags
// cleared; elsewhere the whole environment).
#pragma once

// The caller's state as saved: the control word on Windows, where only it is
// given back; elsewhere the whole environment, as the C runtime saves it.
#ifdef _WIN32
namespace sptdc {
using SavedFloatState = unsigned int;
}  // namespace sptdc
#else
#include <cfenv>
namespace sptdc {
using SavedFloatState = std::fenv_t;
}  // namespace sptdc
#endif

namespace sptdc {

class ScopedFloatEnvironment {
 public:
  ScopedFloatEnvironment();
  ~ScopedFloatEnvironment();
  ScopedFloatEnvironment(const ScopedFloatEnvironment&) = delete;
  ScopedFloatEnvironment& operator=(const ScopedFloatEnvironment&) = delete;

 private:
  SavedFloatState caller_{};
};

}  // namespace sptdc

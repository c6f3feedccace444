// exit_status.h - what sptdc-host's exit status tells a script; --help and
// the man page list the same.
#pragma once

namespace sptdc::host {

enum ExitStatus {
  kExitDone = 0,
  kExitNo = 1,          // grid: not valid; check: a dupe
  kExitError = 2,       // a usage fault, or a file or plug-in that cannot be used
  kExitRefused = 3,     // check: the band or mode is refused
  kExitNoCabrillo = 4,  // export: no Cabrillo file written
};

}  // namespace sptdc::host

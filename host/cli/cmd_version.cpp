// --version: the host's version, and the plug-in it would load with its own.
#include <cstdio>

#include "env/library_version.h"
#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "loader/loaded_plugin.h"

namespace sptdc::host {

int RunVersion(const HostOptions& options) {
  const std::string pluginPath =
      options.pluginPath.empty() ? LoadedPlugin::DefaultPath() : options.pluginPath;
  const std::string pluginVersion = LibraryVersion(pluginPath);
  std::printf("sptdc-host %s\nplug-in: %s, %s%s\n", SPTDC_HOST_VERSION, pluginPath.c_str(),
              pluginVersion.empty() ? "no version found" : "version ", pluginVersion.c_str());
  return kExitDone;
}

}  // namespace sptdc::host

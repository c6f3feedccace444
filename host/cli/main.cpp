// sptdc-host: checks a Stew Perry log through the scoring plug-in, loaded and
// driven the way the logging program does it.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/messages.h"
#include "host/cli/options.h"
#include "loader/loaded_plugin.h"

namespace sptdc::host {

namespace {

// The commands that drive the plug-in.
struct PluginCommand {
  Command command;
  int (*run)(const EntryPoints& api, const HostOptions& options);
};

// Help, version and crosscheck are not listed because Run handles them before any plug-in is
// loaded.
const PluginCommand kPluginCommands[] = {
    {Command::kGrid, RunGrid},     {Command::kScore, RunScore}, {Command::kExport, RunExport},
    {Command::kCheck, RunCheck},   {Command::kList, RunList},   {Command::kMap, RunMap},
    {Command::kReport, RunReport},
};

int Run(const HostOptions& options) {
  if (options.command == Command::kHelp) {
    std::fputs(HostUsage(), stdout);
    return kExitDone;
  }
  if (options.command == Command::kVersion) return RunVersion(options);
  if (options.command == Command::kCrossCheck) return RunCrossCheck(options);
  std::string error;
  const std::string path = options.pluginPath.empty() ? LoadedPlugin::DefaultPath() : options.pluginPath;
  // The unique_ptr keeps the plug-in loaded until the chosen command has returned.
  const std::unique_ptr<LoadedPlugin> plugin = LoadedPlugin::Load(path, &error);
  if (!plugin) return Fail(error);
  for (const PluginCommand& command : kPluginCommands) {
    if (command.command == options.command) return command.run(plugin->api(), options);
  }
  // Reached only when a command has no entry here and no branch above.
  return Fail("no such command");
}

}  // namespace

}  // namespace sptdc::host

int main(int argc, char** argv) {
  using namespace sptdc::host;
  try {
    HostOptions options;
    std::string error;
    // argv[0], the program name, is skipped.
    if (!ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
      Say(error);
      std::fputs("Try 'sptdc-host --help'.\n", stderr);
      return kExitError;
    }
    return Run(options);
  } catch (const std::exception& e) {
    // A standard exception that escapes a command ends the run with the error status and its
    // message.
    return Fail(std::string("stopped: ") + e.what());
  }
}

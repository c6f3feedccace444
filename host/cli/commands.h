// commands.h - sptdc-host's commands, one file each (cmd_*.cpp), called by
// main() with the parsed options. Each returns the exit status.
#pragma once

#include "host/cli/options.h"
#include "loader/entry_points.h"

namespace sptdc::host {

int RunVersion(const HostOptions& options);
int RunCrossCheck(const HostOptions& options);
int RunGrid(const EntryPoints& api, const HostOptions& options);
int RunScore(const EntryPoints& api, const HostOptions& options);
int RunExport(const EntryPoints& api, const HostOptions& options);
int RunCheck(const EntryPoints& api, const HostOptions& options);
int RunList(const EntryPoints& api, const HostOptions& options);
int RunMap(const EntryPoints& api, const HostOptions& options);
int RunReport(const EntryPoints& api, const HostOptions& options);

}  // namespace sptdc::host

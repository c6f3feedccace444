// options.h - the command line of sptdc-host.
#pragma once

#include <string>
#include <vector>

#include "host/logs/contest_log.h"
#include "host/logs/power_category.h"
#include "plugin/contest_rules.h"
#include "util/date_time.h"

namespace sptdc::host {

enum class Command { kScore, kExport, kCheck, kList, kMap, kReport, kCrossCheck, kGrid, kHelp, kVersion };

struct HostOptions {
  Command command = Command::kHelp;
  std::string logPath;              // score, export, check, list, map, report; "-" for standard input
  std::string call;                 // check
  std::string gridText;             // grid
  std::string band = kContestBand;  // check
  std::string mode = kContestMode;  // check
  bool csv = false;                 // list
  std::string outputPath;           // map, report
  std::string pluginPath;           // empty: the plug-in beside the executable
  std::string station;              // empty: taken from the log
  bool hasDate = false;
  CivilDate date;
  std::string directory;  // empty: stay where started
  // The commands that read a log:
  std::string grid;                               // the sent exchange where a QSO has none; a square
  bool hasStart = false;                          // the contest period given
  QsoTime start;                                  // when hasStart
  PowerCategory power = PowerCategory::kUnknown;  // kUnknown: the log's CATEGORY-POWER:
  std::vector<std::string> headerAnswers;         // export: --header KEY=VALUE, as given
  // crosscheck: the logs (files or folders of them) and -o's folder
  std::vector<std::string> logPaths;
  int windowMinutes = 10;  // how far apart two logs' times of one QSO may be
  int penalty = 0;         // times a lost QSO's base points taken off as well
};

// Reads the arguments after the program name. Options may stand before or
// after the command; --help (-h) or --version anywhere wins over
// everything else (--version keeps --plugin). Returns false with *error for
// a usage fault.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions* options, std::string* error);

// The --help text.
const char* HostUsage();

}  // namespace sptdc::host

#include "host/cli/options.h"

#include <algorithm>

#include "geo/world_pos.h"
#include "host/logs/adif_date.h"
#include "host/logs/control_bytes.h"
#include "host/logs/normal_forms.h"

namespace sptdc::host {

namespace {

struct CommandWord {
  const char* word;
  Command command;
  std::size_t operands;  // the arguments that follow the command word
};

const CommandWord kCommands[] = {
    {"score", Command::kScore, 1}, {"export", Command::kExport, 1}, {"check", Command::kCheck, 2},
    {"list", Command::kList, 1},   {"map", Command::kMap, 1},       {"report", Command::kReport, 1},
    {"grid", Command::kGrid, 1},   {"help", Command::kHelp, 0},
};

// The options that take a value, and where it goes (those that are checked
// are read apart, by ReadCheckedValue).
struct ValueOption {
  const char* name;
  std::string HostOptions::*value;
};

const ValueOption kValueOptions[] = {
    {"--plugin", &HostOptions::pluginPath}, {"--station", &HostOptions::station},
    {"--band", &HostOptions::band},         {"--mode", &HostOptions::mode},
    {"-C", &HostOptions::directory},        {"-o", &HostOptions::outputPath},
};

// The arguments as seen: the words that are not options, and which options
// that belong to one command were given.
struct Arguments {
  std::vector<std::string> words;
  bool bandOrMode = false;
  bool output = false;
  bool logOption = false;  // --grid, --start or --power
};

const char* const kCheckedOptions[] = {"--date", "--grid", "--start", "--power", "--header"};

// The value of an option that is checked as it is read.
bool ReadCheckedValue(const std::string& option, const std::string& value, HostOptions* options,
                      std::string* error) {
  if (option == "--date") {
    options->hasDate = ParseIsoDate(value, &options->date);
    if (!options->hasDate)
      *error = "--date needs a date YYYY-MM-DD with a year from 100 to 9999, not " + value;
    return options->hasDate;
  }
  if (option == "--grid") {
    bool shortened = false;
    options->grid = NormalLocator(value, &shortened);
    CWorldPos square;
    square.Parse(options->grid);
    if (options->grid.size() != 4 || !square.IsValid()) {
      *error = "--grid needs a locator such as FN42 or FN42hn, not " + value;
      return false;
    }
    return true;
  }
  if (option == "--start") {
    options->hasStart = ParseUtcMinute(value, &options->start.date, &options->start.second);
    options->start.hasDate = options->hasStart;
    options->start.state = options->hasStart ? QsoTime::kValid : QsoTime::kMissing;
    if (!options->hasStart) *error = "--start needs a UTC time YYYY-MM-DDTHH:MMZ, not " + value;
    return options->hasStart;
  }
  if (option == "--power") {
    options->power = PowerCategoryNamed(value);
    if (options->power == PowerCategory::kUnknown) *error = "--power needs HIGH, LOW or QRP, not " + value;
    return options->power != PowerCategory::kUnknown;
  }
  options->headerAnswers.push_back(value);  // checked against the header's fields by export
  return true;
}

bool ReadArguments(const std::vector<std::string>& args, HostOptions* options, Arguments* seen,
                   std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--csv") {
      options->csv = true;
      continue;
    }
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [&](const ValueOption& o) { return arg == o.name; });
    const bool checked =
        std::find(std::begin(kCheckedOptions), std::end(kCheckedOptions), arg) != std::end(kCheckedOptions);
    if (option == std::end(kValueOptions) && !checked) {
      if (arg.size() > 1 && arg[0] == '-') {
        *error = "unknown option " + arg;
        return false;
      }
      seen->words.push_back(arg);
      continue;
    }
    if (i + 1 == args.size()) {
      *error = "option " + arg + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (checked) {
      if (!ReadCheckedValue(arg, value, options, error)) return false;
      seen->logOption = seen->logOption || arg == "--grid" || arg == "--start" || arg == "--power";
      continue;
    }
    // The own call reaches the plug-in's files: a control byte would break
    // or forge their lines.
    const std::size_t control = ControlByteAt(value);
    if (arg == "--station" && control != std::string::npos) {
      *error = "--station holds " + ControlByteNamed(value, control);
      return false;
    }
    options->*(option->value) = value;
    seen->bandOrMode = seen->bandOrMode || arg == "--band" || arg == "--mode";
    seen->output = seen->output || arg == "-o";
  }
  return true;
}

// The command word, its operands, and the options that belong to one
// command given with another.
bool ReadCommand(const Arguments& seen, HostOptions* options, std::string* error) {
  const std::vector<std::string>& words = seen.words;
  if (words.empty()) {
    *error = "no command given";
    return false;
  }
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const CommandWord& c) { return words[0] == c.word; });
  if (found == std::end(kCommands)) {
    *error = "unknown command " + words[0];
    return false;
  }
  if (words.size() != found->operands + 1) {
    const char* const kTakes[] = {" takes no argument", " takes one argument", " takes two arguments"};
    *error = words[0] + kTakes[found->operands];
    return false;
  }
  options->command = found->command;
  if (seen.bandOrMode && options->command != Command::kCheck) {
    *error = "--band and --mode belong to check";
    return false;
  }
  if (options->csv && options->command != Command::kList) {
    *error = "--csv belongs to list";
    return false;
  }
  const bool writesFile = options->command == Command::kMap || options->command == Command::kReport;
  if (seen.output != writesFile) {
    *error = seen.output
                 ? "-o belongs to map and report"
                 : words[0] + " needs -o " + (options->command == Command::kMap ? "FILE.svg" : "FILE.html");
    return false;
  }
  const bool readsLog = options->command != Command::kGrid && options->command != Command::kHelp;
  if (seen.logOption && !readsLog) {
    *error = "--grid, --start and --power belong to the commands that read a log";
    return false;
  }
  if (!options->headerAnswers.empty() && options->command != Command::kExport) {
    *error = "--header belongs to export";
    return false;
  }
  if (options->command == Command::kGrid) {
    options->gridText = words[1];
  } else if (found->operands > 0) {
    options->logPath = words[1];
  }
  if (options->command == Command::kCheck) options->call = words[2];
  return true;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions* options, std::string* error) {
  *options = HostOptions();
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      options->command = arg == "--version" ? Command::kVersion : Command::kHelp;
      // --version names the plug-in that --plugin would load.
      const auto plugin = std::find(args.begin(), args.end(), "--plugin");
      if (plugin != args.end() && plugin + 1 != args.end()) options->pluginPath = plugin[1];
      return true;
    }
  }
  Arguments seen;
  return ReadArguments(args, options, &seen, error) && ReadCommand(seen, options, error);
}

}  // namespace sptdc::host

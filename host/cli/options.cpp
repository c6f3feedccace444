/*
 * Turns the argument list into HostOptions in two passes. ReadArguments walks the arguments once.
 * It stores plain option values, checks the checked ones as they come, and notes in Arguments both
 * the words that are not options and which command-specific options appeared. ReadCommand then
 * matches the first word against the command table, checks the number of operands, refuses options
 * that belong to another command, and stores the operands. ParseHostOptions first looks for
 * --help, -h or --version, and any of them skips both passes.
 */
#include "host/cli/options.h"

#include <algorithm>

#include "geo/world_pos.h"
#include "host/logs/adif_date.h"
#include "host/logs/control_bytes.h"
#include "host/logs/normal_forms.h"
#include "util/ascii.h"

namespace sptdc::host {

namespace {

struct CommandWord {
  const char* word;
  Command command;
  std::size_t operands;  // the arguments that follow the command word
  bool orMore;           // at least that many
};

// operands counts the words after the command word: check takes two (the log and a call), and
// crosscheck takes one or more logs. For the fixed counts, 0 to 2, the number also picks the usage
// message in ReadCommand.
const CommandWord kCommands[] = {
    {"score", Command::kScore, 1, false},
    {"export", Command::kExport, 1, false},
    {"check", Command::kCheck, 2, false},
    {"list", Command::kList, 1, false},
    {"map", Command::kMap, 1, false},
    {"report", Command::kReport, 1, false},
    {"crosscheck", Command::kCrossCheck, 1, true},
    {"grid", Command::kGrid, 1, false},
    {"help", Command::kHelp, 0, false},
};

// The options that take a value, and where it goes (those that are checked
// are read apart, by ReadCheckedValue).
struct ValueOption {
  const char* name;
  std::string HostOptions::*value;
};

// Each entry points at the HostOptions member that receives the value, which is then assigned
// through that pointer to member.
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
  bool logOption = false;    // --grid or --power
  bool start = false;        // --start
  bool crossOption = false;  // --window or --penalty
};

// --header is among these although it has no test of its own; it falls through to the last branch
// of ReadCheckedValue.
const char* const kCheckedOptions[] = {"--date",   "--grid",   "--start",  "--power",
                                       "--header", "--window", "--penalty"};

// A whole number from 0 to 9999, as --window and --penalty take.
bool ReadCount(const std::string& text, int* count) {
  // At most four digits keeps the value within 9999, so the sum cannot overflow an int; "0123"
  // reads as 123, and a sign is refused.
  if (text.empty() || text.size() > 4) return false;
  int value = 0;
  for (char c : text) {
    if (!IsAsciiDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  *count = value;
  return true;
}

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
    // Only a four-character result passes, so a longer locator such as FN42hn is accepted only
    // when NormalLocator returns its square.
    if (options->grid.size() != 4 || !square.IsValid()) {
      *error = "--grid needs a locator such as FN42 or FN42hn, not " + value;
      return false;
    }
    return true;
  }
  if (option == "--start") {
    options->hasStart = ParseUtcMinute(value, &options->start.date, &options->start.second);
    // A valid --start is stored as a complete QsoTime, marked as dated and valid, so it can stand
    // where a QSO's time would.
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
  if (option == "--window" || option == "--penalty") {
    int* count = option == "--window" ? &options->windowMinutes : &options->penalty;
    if (!ReadCount(value, count)) *error = option + " needs a whole number from 0 to 9999, not " + value;
    return error->empty();
  }
  // Whatever reaches this point is --header. Its KEY=VALUE text is kept as given and in order, and
  // repeats add up.
  options->headerAnswers.push_back(value);  // checked against the header's fields by export
  return true;
}

bool ReadArguments(const std::vector<std::string>& args, HostOptions* options, Arguments* seen,
                   std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --csv is the only option that takes no value.
    if (arg == "--csv") {
      options->csv = true;
      continue;
    }
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [&](const ValueOption& o) { return arg == o.name; });
    const bool checked =
        std::find(std::begin(kCheckedOptions), std::end(kCheckedOptions), arg) != std::end(kCheckedOptions);
    if (option == std::end(kValueOptions) && !checked) {
      // A lone "-" is kept as a word, so it can name standard input as the log; anything longer
      // that starts with "-" is an unknown option.
      if (arg.size() > 1 && arg[0] == '-') {
        *error = "unknown option " + arg;
        return false;
      }
      seen->words.push_back(arg);
      continue;
    }
    // An option that is the last argument has no value to take.
    if (i + 1 == args.size()) {
      *error = "option " + arg + " needs a value";
      return false;
    }
    // The next argument is taken even when it starts with "-", so --station -X stores -X.
    const std::string& value = args[++i];
    if (checked) {
      if (!ReadCheckedValue(arg, value, options, error)) return false;
      // These flags only note that an option appeared; ReadCommand later decides whether it fits
      // the command.
      seen->logOption = seen->logOption || arg == "--grid" || arg == "--power";
      seen->start = seen->start || arg == "--start";
      seen->crossOption = seen->crossOption || arg == "--window" || arg == "--penalty";
      continue;
    }
    // The own call reaches the plug-in's files: a control byte would break
    // or forge their lines.
    const std::size_t control = ControlByteAt(value);
    if (arg == "--station" && control != std::string::npos) {
      *error = "--station holds " + ControlByteNamed(value, control);
      return false;
    }
    // Plain values are stored without a check; a repeated option keeps its last value.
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
  if (found->orMore && words.size() < found->operands + 1) {
    *error = words[0] + " takes one argument or more";
    return false;
  }
  if (!found->orMore && words.size() != found->operands + 1) {
    // The index is the operand count, which is 0 to 2 for every command in the table without
    // orMore.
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
  const Command command = options->command;
  const bool writesFile =
      command == Command::kMap || command == Command::kReport || command == Command::kCrossCheck;
  // -o must be given for map, report and crosscheck and left out for the others; the message
  // depends on which way it fails.
  if (seen.output != writesFile) {
    // When -o is missing, only a writing command reaches the message, so the last choice, DIR, is
    // crosscheck's.
    const char* const needs = command == Command::kMap      ? "FILE.svg"
                              : command == Command::kReport ? "FILE.html"
                                                            : "DIR";
    *error = seen.output ? "-o belongs to map, report and crosscheck" : words[0] + " needs -o " + needs;
    return false;
  }
  // readsLog includes crosscheck, so --start is allowed there, while --grid and --power are
  // refused by the next test.
  const bool readsLog = command != Command::kGrid && command != Command::kHelp;
  if ((seen.logOption || seen.start) && !readsLog) {
    *error = "--grid, --start and --power belong to the commands that read a log";
    return false;
  }
  if (seen.logOption && command == Command::kCrossCheck) {
    *error = "--grid and --power do not apply to crosscheck: each log gives its own";
    return false;
  }
  if (seen.crossOption && command != Command::kCrossCheck) {
    *error = "--window and --penalty belong to crosscheck";
    return false;
  }
  if (!options->headerAnswers.empty() && options->command != Command::kExport) {
    *error = "--header belongs to export";
    return false;
  }
  // The operands go where each command reads them: grid's text, crosscheck's list of logs, or the
  // log path; help has none.
  if (options->command == Command::kGrid) {
    options->gridText = words[1];
  } else if (options->command == Command::kCrossCheck) {
    options->logPaths.assign(words.begin() + 1, words.end());
  } else if (found->operands > 0) {
    options->logPath = words[1];
  }
  // check's second operand is the call it asks about.
  if (options->command == Command::kCheck) options->call = words[2];
  return true;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions* options, std::string* error) {
  *options = HostOptions();
  for (const std::string& arg : args) {
    // This scan runs before any other parsing, so --help wins even next to an unknown option or a
    // missing operand.
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      options->command = arg == "--version" ? Command::kVersion : Command::kHelp;
      // --version names the plug-in that --plugin would load.
      const auto plugin = std::find(args.begin(), args.end(), "--plugin");
      // The argument after --plugin is taken only when one exists, and it is not checked here.
      if (plugin != args.end() && plugin + 1 != args.end()) options->pluginPath = plugin[1];
      return true;
    }
  }
  Arguments seen;
  // ReadCommand runs only when every argument was read without a fault.
  return ReadArguments(args, options, &seen, error) && ReadCommand(seen, options, error);
}

}  // namespace sptdc::host

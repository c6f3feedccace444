/*
 * Judges an export from FileState snapshots that the caller takes with StateOf before and after
 * the plug-in's calls: whether the header was confirmed, whether the Cabrillo file was written,
 * and the line that tells so. It also creates the settings folder and looks for QSO lines in an
 * existing Cabrillo file.
 */
#include "host/run/export_outcome.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "cabrillo/cabrillo_log.h"
#include "report/rates.h"
#include "util/replace_all.h"

namespace sptdc::host {

// Backslashes in kSettingsFile become "/", which std::filesystem reads as a separator on every
// platform.
std::string SettingsFilePath() { return ReplaceAll(kSettingsFile, "\\", "/"); }

bool MakeSettingsFolder(std::string* error) {
  std::error_code fault;
  // The result of create_directory is not used: is_directory decides, so a folder that already
  // exists passes. fault may stay empty on failure, hence the fallback words.
  std::filesystem::create_directory(kSettingsFolder, fault);
  if (std::filesystem::is_directory(kSettingsFolder)) return true;
  *error = std::string("cannot create the folder ") + kSettingsFolder + " (" +
           (fault ? fault.message() : "a file has its name") + "); the header will not be remembered";
  return false;
}

bool HeaderConfirmed(const std::string& scoreText, std::size_t storedQsos, const FileState& settingsBefore,
                     const FileState& settingsAfter) {
  // With QSOs stored, a missing rate block is proof enough. Otherwise only a settings file that
  // exists and changed counts.
  if (storedQsos > 0 && !HasRateBlock(scoreText)) return true;
  return settingsAfter.exists && !(settingsAfter == settingsBefore);
}

bool CabrilloHoldsQsos(const std::string& cabrilloPath) {
  // Only a regular file is opened: a FIFO would block the run.
  if (!StateOf(cabrilloPath).exists) return false;
  // The compare of the first four characters matches a line ending in CR LF too; a shorter line
  // such as "QSO" does not match.
  std::ifstream in(cabrilloPath, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, 4, "QSO:") == 0) return true;
  }
  return false;
}

ExportOutcome JudgeExport(const std::string& cabrilloPath, const FileState& before, const FileState& after,
                          bool headerConfirmed, bool formFromStandardInput) {
  ExportOutcome outcome;
  // A missing file after the run never counts as written; an existing one counts when its
  // presence, size or last-write time differs from before.
  outcome.written = after.exists && !(after == before);
  if (outcome.written) {
    outcome.line = "Cabrillo file written: " + cabrilloPath;
    return outcome;
  }
  std::string why;
  // Order matters: a confirmed header without a file means the write failed, so that case is
  // tested before the two ways the header can go unconfirmed.
  if (headerConfirmed) {
    why = cabrilloPath + " could not be written";
  } else if (formFromStandardInput) {
    why = "no terminal to confirm the header, and standard input did not answer the form up to OK";
  } else {
    why = "the header was cancelled";
  }
  outcome.line = "no Cabrillo file was written: " + why;
  return outcome;
}

}  // namespace sptdc::host

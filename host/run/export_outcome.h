// export_outcome.h - the host's side of an export run: the folder that the
// plug-in saves the header settings in, and whether the run wrote the
// Cabrillo file, told from the files themselves.
#pragma once

#include <cstddef>
#include <string>

#include "host/run/file_state.h"

namespace sptdc::host {

// The plug-in's settings file, as a path of this platform.
std::string SettingsFilePath();

// Creates the plug-in's settings folder in the current directory. False,
// with *error, when it is not there afterwards.
bool MakeSettingsFolder(std::string* error);

// Whether the operator confirmed the header: a confirmed header replaces the
// score text's rate block by the export, and saves the settings. The rate
// block tells only when the plug-in stored a QSO (without QSOs there is
// none); the settings file tells unless it could not be written.
bool HeaderConfirmed(const std::string& scoreText, std::size_t storedQsos, const FileState& settingsBefore,
                     const FileState& settingsAfter);

// Whether the file is a regular file with a QSO line: an export of a log
// without QSOs would replace them with none.
bool CabrilloHoldsQsos(const std::string& cabrilloPath);

struct ExportOutcome {
  bool written = false;
  std::string line;  // for standard error, without the program name
};

// Judges the export run from the Cabrillo file's state before the run and
// after the score request. formFromStandardInput says that the header form
// took its answers from standard input.
ExportOutcome JudgeExport(const std::string& cabrilloPath, const FileState& before, const FileState& after,
                          bool headerConfirmed, bool formFromStandardInput);

}  // namespace sptdc::host

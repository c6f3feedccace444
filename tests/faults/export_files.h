// The export that the fault tests run: its log and answers, and the files it
// writes into its folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sptdc::testing {

inline const char kCabrillo[] = "K1ZZT.cbr";
inline const char kSettings[] = "Plugins/SPTDC.ini";
inline const char kReport[] = "StatsSPTDC_28_12_2024.txt";

inline std::filesystem::path Log() { return std::filesystem::path(SPTDC_FAULT_FIXTURES) / "short.adi"; }
inline std::filesystem::path Answers() { return SPTDC_ANSWERS_KEEP_ALL_OK; }

// The files of temporary names in the folder and in its Plugins folder,
// relative to the folder.
inline std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const std::filesystem::path& dir : {folder, folder / "Plugins"}) {
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(dir, absent)) {
      if (entry.path().extension() == ".tmp")
        found.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
  }
  return found;
}

}  // namespace sptdc::testing

/*
 * Opens the plug-in library and resolves every entry point named by SPTDC_FOR_EACH_ENTRY_POINT
 * into api_; the destructor closes the library.
 */
#include "loader/loaded_plugin.h"

#include <cstdio>
#include <vector>

#include "loader/shared_library.h"

namespace sptdc {

namespace {

template <typename Function>
bool Resolve(void* library, const char* name, Function* function, std::string* missing) {
  void* symbol = FindSymbol(library, name);
  if (!symbol) {
    *missing = name;
    return false;
  }
  *function = reinterpret_cast<Function>(symbol);
  return true;
}

}  // namespace

std::string LoadedPlugin::DefaultPath() {
  const std::vector<std::string> folders = PluginFolders();
  for (const std::string& folder : folders) {
    const std::string path = folder + PluginFileName();
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
      std::fclose(file);
      return path;
    }
  }
  // When no folder holds a readable file, the path in the first folder is returned anyway.
  return folders.front() + PluginFileName();
}

std::unique_ptr<LoadedPlugin> LoadedPlugin::Load(const std::string& path, std::string* error) {
  std::string reason;
  void* library = OpenLibrary(path, &reason);
  if (!library) {
    *error = "cannot load the plug-in " + path + ": " + reason;
    return nullptr;
  }
  std::unique_ptr<LoadedPlugin> plugin(new LoadedPlugin);
  plugin->library_ = library;
  EntryPoints& api = plugin->api_;
  std::string missing;
  // The names as the logging program resolves them, in the header's order;
  // the first one missing is named.
#define SPTDC_RESOLVE(name) &&Resolve(library, #name, &api.name, &missing)
  // Each name expands to && Resolve(...), so evaluation stops at the first missing one, leaving
  // its name in missing.
  const bool complete = true SPTDC_FOR_EACH_ENTRY_POINT(SPTDC_RESOLVE);
#undef SPTDC_RESOLVE
  if (!complete) {
    *error = "the plug-in " + path + " has no export \"" + missing + "\"";
    // Returning null destroys plugin, whose destructor closes the library.
    return nullptr;
  }
  return plugin;
}

LoadedPlugin::~LoadedPlugin() { CloseLibrary(library_); }

}  // namespace sptdc

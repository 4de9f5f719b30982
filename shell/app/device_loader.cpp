/*
 * Finds the device module and fetches its entries on a background thread while the owner polls for
 * the end. Start runs the source once, the thread stores its results and then sets done_, and Done
 * joins the thread before it returns true. Entries and Error may be read only after that.
 */
#include "shell/app/device_loader.h"

#include <dlfcn.h>

#include <filesystem>

namespace gravlin {

std::vector<std::string> DeviceModuleCandidates(const std::string& programFolder) {
  // Plain concatenation, so programFolder must end with a slash.
  std::vector<std::string> paths{programFolder + DeviceModuleName};
#ifdef GRAVLIN_DEVICE_MODULE_FROM_PROGRAM
  paths.push_back(
      (std::filesystem::path(programFolder) / GRAVLIN_DEVICE_MODULE_FROM_PROGRAM / DeviceModuleName).lexically_normal().string());
#endif
  return paths;
}

const DeviceEntries* OpenDeviceModule(const std::vector<std::string>& candidates, std::string* error) {
  std::string why = "cannot find " + std::string(DeviceModuleName);
  for (const std::string& path : candidates) {
    std::error_code ec;
    // With ec passed, a failing lookup counts as no file instead of throwing, and why stays as it
    // was.
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    // Never closed: its threads and objects live as long as the program.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* e = dlerror();
      why = e ? e : "cannot open " + path;
      continue;
    }
    using Entry = const DeviceEntries* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, DeviceEntriesSymbol));
    if (const DeviceEntries* entries = entry ? entry() : nullptr) return entries;
    why = path + " has no " + DeviceEntriesSymbol;
  }
  if (error) *error = why;
  return nullptr;
}

DeviceSource ModuleDevices(const std::string& programFolder) {
  return [candidates = DeviceModuleCandidates(programFolder)](std::string* error) {
    return OpenDeviceModule(candidates, error);
  };
}

DeviceLoader::~DeviceLoader() {
  // Destroying a joinable std::thread ends the program, so this waits even for a load still
  // running.
  if (loader_.joinable()) loader_.join();
}

void DeviceLoader::Start() {
  if (started_) return;
  started_ = true;
  if (!source_) {
    done_ = true;
    return;
  }
  loader_ = std::thread([this] {
    entries_ = source_(&error_);
    // Set last, so whoever sees it true also sees entries_ and error_ complete.
    done_ = true;
  });
}

bool DeviceLoader::Done() {
  if (!done_) return false;
  if (loader_.joinable()) loader_.join();
  return true;
}

}  // namespace gravlin

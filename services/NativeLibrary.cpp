#include "services/NativeLibrary.h"

#include "engine/Log.h"

#include <dlfcn.h>
#include <link.h>

#include <vector>

namespace {

// The folders the dynamic linker searches for the executable's own dlopen by name: its
// RUNPATH (with $ORIGIN, beside it), LD_LIBRARY_PATH and the system's. Tried one by one
// by full path, as a sanitizer's dlopen would otherwise search for itself, not for us.
std::vector<std::string> SearchFolders() {
  std::vector<std::string> folders;
  void* self = dlopen(nullptr, RTLD_NOW);
  if (!self) return folders;
  Dl_serinfo size;
  if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size > 0) {
    std::vector<char> buffer(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(self, RTLD_DI_SERINFO, info) == 0)
      for (unsigned i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
  }
  dlclose(self);
  return folders;
}

}  // namespace

bool NativeLibrary::IsLoaded() {
  if (!m_bTried) {
    m_bTried = true;
    // Kept open for the life of the process: the library may hold threads and files.
    for (const std::string& folder : SearchFolders()) {
      m_Handle = dlopen((folder + "/" + m_FileName).c_str(), RTLD_NOW | RTLD_LOCAL);
      if (m_Handle) break;
    }
    if (!m_Handle) m_Handle = dlopen(m_FileName.c_str(), RTLD_NOW | RTLD_LOCAL);  // the linker's cache
    if (!m_Handle) {
      const char* why = dlerror();
      engine::Log::Error("[NativeLibrary] (Open) {0} could not be loaded ({1}): its calls answer nothing", m_FileName,
                         why ? why : "unknown error");
    }
  }
  return m_Handle != nullptr;
}

void* NativeLibrary::Find(const char* symbol) {
  auto known = m_Symbols.find(symbol);
  if (known != m_Symbols.end()) return known->second;
  void* address = nullptr;
  if (IsLoaded()) {
    address = dlsym(m_Handle, symbol);
    if (!address) engine::Log::Error("[NativeLibrary] (Find) {0} has no entry point {1}: its calls answer nothing", m_FileName, symbol);
  }
  m_Symbols.emplace(symbol, address);
  return address;
}

#include "services/NativeLibrary.h"

#include "engine/Log.h"

#include <dlfcn.h>

bool NativeLibrary::IsLoaded() {
  if (!m_bTried) {
    m_bTried = true;
    // Kept open for the life of the process: the library may hold threads and files.
    m_Handle = dlopen(m_FileName.c_str(), RTLD_NOW | RTLD_LOCAL);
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

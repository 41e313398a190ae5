#pragma once
// One of the maker's native libraries, opened with dlopen by its name ("lib" + name +
// ".so", found beside the executable through its RPATH) on first use, its entry points
// looked up by name on their first call and remembered. A library or entry point that
// is not there is logged once and every call to it answers 0, false or a null text, so
// the game plays on without it. Main thread only.
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

class NativeLibrary {
public:
  explicit NativeLibrary(std::string name) : m_Name(std::move(name)) {}
  NativeLibrary(const NativeLibrary&) = delete;
  NativeLibrary& operator=(const NativeLibrary&) = delete;

  // Calls the entry point `symbol` of type `Fn` (a C function pointer type).
  template <class Fn, class... Args>
  auto Call(const char* symbol, Args... args) {
    using Result = std::invoke_result_t<Fn, Args...>;
    if (auto entry = reinterpret_cast<Fn>(Find(symbol))) return entry(args...);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }

  // Whether the library itself could be opened (opening it if not tried yet).
  bool IsLoaded();
  const std::string& FileName() const { return m_FileName; }

private:
  void* Find(const char* symbol);

  std::string m_Name;
  std::string m_FileName = "lib" + m_Name + ".so";
  bool m_bTried = false;
  void* m_Handle = nullptr;
  std::unordered_map<std::string, void*> m_Symbols;  // null: looked up and missing
};

#pragma once
// A list of texts authored in content ("ui/strings/<name>.json": a JSON array of
// texts) with a uniform draw and a draw without repeats.
#include "core/cShuffleBag.h"

#include <optional>
#include <string>
#include <vector>

class cStringCollection {
public:
  static constexpr const char* kFolder = "ui/strings/";
  // The collection of that name; empty (and an error logged) when the file is missing.
  static cStringCollection Load(const std::string& name);

  // Any entry, any time; empty for an empty collection.
  std::string GetRandomEntry() const;
  // The next entry of the shuffle bag, built from the entries present at the first
  // call; empty for an empty collection.
  std::string GetShuffledRandomEntry();

  const std::vector<std::string>& m_List() const { return m_Collection; }
  std::vector<std::string> m_Collection;

private:
  std::optional<cShuffleBag<std::string>> m_ShuffleBag;
};

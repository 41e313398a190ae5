#pragma once
// Reads one MS-NRBF object graph into the neutral form. The bytes come from outside
// (save files), so every length, count, id and nesting depth is bounded, only the
// classes the caller names may appear, and any malformed stream throws NrbfFormatError
// instead of crashing or allocating without bound.
#include "core/save/NrbfValue.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

class NrbfFormatError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class NrbfReader {
public:
  struct Limits {
    size_t maxDepth = 32;               // nested records and reference chains
    size_t maxRecords = 1 << 16;
    size_t maxMembers = 1024;           // per class
    size_t maxArrayLength = 1 << 14;
    size_t maxTotalElements = 1 << 16;  // all array elements together
    size_t maxStringBytes = 1 << 20;
  };

  // The root object. Reading stops at the end record; bytes after it are not looked at.
  static std::shared_ptr<NrbfObject> Read(std::span<const uint8_t> bytes,
                                          std::span<const std::string_view> allowedClasses);
  static std::shared_ptr<NrbfObject> Read(std::span<const uint8_t> bytes,
                                          std::span<const std::string_view> allowedClasses, const Limits& limits);
};

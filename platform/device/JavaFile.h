/*
 * Keeps the path text exactly as given; nothing here opens, normalises or checks it against the
 * disk.
 */
#pragma once
// java.io.File: a path.
#include "platform/device/JavaObject.h"

namespace platform {

class JavaFile : public JavaObject {
public:
  explicit JavaFile(std::string path) : JavaObject("java.io.File"), m_Path(std::move(path)) {}
  const std::string& getPath() const { return m_Path; }

private:
  std::string m_Path;
};

}  // namespace platform

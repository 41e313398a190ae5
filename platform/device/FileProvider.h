#pragma once
// The app's file provider: content addresses for files below the cache folder, so
// other apps may read a shared file without seeing the app's folders.
#include "platform/device/JavaClass.h"

namespace platform {

class Activity;
class JavaFile;

class FileProvider {
public:
  static constexpr const char* kClassName = "android.support.v4.content.FileProvider";
  // "content://<authority>/cache/<path below the cache folder>"; a file outside the
  // cache folder fails with IllegalArgumentException, as no root is configured for it.
  static std::string getUriForFile(const Activity& context, const std::string& authority, const JavaFile& file);
  static std::shared_ptr<JavaClass> MakeClass();
};

}  // namespace platform

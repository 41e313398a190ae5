/*
 * Maps a file below the cache folder to a content address and rejects files elsewhere.
 */
#include "platform/device/FileProvider.h"

#include "platform/device/Activity.h"
#include "platform/device/JavaFile.h"

#include <filesystem>

namespace platform {

std::string FileProvider::getUriForFile(const Activity& context, const std::string& authority, const JavaFile& file) {
  namespace fs = std::filesystem;
  // Both paths are resolved first, so ".." parts and symbolic links can't hide where the file
  // lies. The weak form also accepts a file that does not exist yet.
  const fs::path root = fs::weakly_canonical(context.getCacheDir());
  const fs::path target = fs::weakly_canonical(file.getPath());
  const fs::path relative = target.lexically_relative(root);
  // With root /a/cache, /a/cache/x/p.png gives x/p.png, while /a/b.png gives ../b.png and is
  // refused.
  if (relative.empty() || *relative.begin() == "..")
    throw JavaException("java.lang.IllegalArgumentException: Failed to find configured root that contains " +
                        file.getPath());
  return "content://" + authority + "/cache/" + relative.generic_string();
}

std::shared_ptr<JavaClass> FileProvider::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->DefineStatic("getUriForFile", [](const JavaArgs& args) -> JavaValue {
    return getUriForFile(*JavaObject::ObjectArg<Activity>(args, 0), JavaObject::Arg<std::string>(args, 1),
                         *JavaObject::ObjectArg<JavaFile>(args, 2));
  });
  return javaClass;
}

}  // namespace platform

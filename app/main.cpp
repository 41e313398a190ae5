// The game executable: a window when there is a display, else headless.
#include "app/GameOptions.h"
#include "app/GameRunner.h"

#include <cstdio>

int main(int argc, char** argv) {
  std::string error;
  auto options = GameOptions::Parse(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), GameOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s\n%s", GameOptions::Usage(), GameOptions::Help());
    return 0;
  }
  GameRunner runner(std::move(*options));
  return runner.Run();
}

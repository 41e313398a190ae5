// levels validate <folder>: checks the level list, every level file and the teams
// beside it; prints one line per problem and exits 1 when there is any.
#include "run/cLevelValidator.h"

#include <cstdio>
#include <string>

namespace {
int Usage() {
  std::fprintf(stderr, "usage: levels validate <levels folder>\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "validate") return Usage();
  cLevelValidator validator;
  int levels = 0;
  const auto problems = validator.ValidateFolder(argv[2], &levels);
  for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
  std::printf("%d levels checked, %zu problems\n", levels, problems.size());
  return problems.empty() ? 0 : 1;
}

#pragma once
// Remote content. No house message has been downloaded yet, so its stored texts are
// all empty.
#include <string>

class cRemoteDataManager {
public:
  // The stored house message: title, message and link, each empty when absent.
  static void GetZMMessageContents(std::string& title, std::string& message, std::string& url);
};

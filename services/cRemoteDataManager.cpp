#include "services/cRemoteDataManager.h"

void cRemoteDataManager::GetZMMessageContents(std::string& title, std::string& message, std::string& url) {
  title.clear();
  message.clear();
  url.clear();
}

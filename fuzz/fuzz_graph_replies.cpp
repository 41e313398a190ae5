// Bytes as a Graph service reply, read by every reader the social-network client uses on
// one: the profile, the friends and invitable friends, a picture address, the granted
// permissions and the data lists. A reader never throws, and what it hands on holds.
#include "social/facebook/cFacebookUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string reply(reinterpret_cast<const char*>(data), size);
  const auto profile = cFacebookUtil::DeserializeJSONProfile(reply);
  if (profile.size() > 3) std::abort();
  const auto friends = cFacebookUtil::DeserializeJSONFriends(reply);
  for (int i = 0; i < static_cast<int>(friends.size()); ++i) {
    if (const auto entry = cFacebookUtil::GetFriendAtIndex(friends, i)) {
      if (!entry->contains("id") || !entry->contains("image_url")) std::abort();
      const auto installed = entry->find("installed");
      if (installed != entry->end() && installed->second != "True" && installed->second != "False") std::abort();
    }
    if (const auto invitable = cFacebookUtil::GetInvitableFriendAtIndex(friends, i))
      if (invitable->at("id").empty()) std::abort();  // an invite needs its token
  }
  if (cFacebookUtil::GetFriendAtIndex(friends, -1) || cFacebookUtil::GetFriendAtIndex(friends, static_cast<int>(friends.size())))
    std::abort();
  (void)cFacebookUtil::DeserializePictureURLString(reply);
  for (const auto& permission : cFacebookUtil::DeserializeGrantedPermissions(reply))
    if (permission.empty()) std::abort();
  (void)cFacebookUtil::DeserializeScores(reply);
  (void)cFacebookUtil::DeserializeJSONAppRequests(reply);
  return 0;
}

#pragma once
// Readers of the Graph service's JSON replies and the picture path. A reply that is not
// JSON, or an entry that lacks a member, reads as nothing (an empty map, list or text):
// a reader never throws.
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

class cFacebookUtil {
public:
  using Dict = std::map<std::string, std::string>;

  // "id", "first_name", "last_name" of the top-level object, when present.
  static Dict DeserializeJSONProfile(const std::string& response);
  // The "data" of "invitable_friends" followed by the "data" of "friends".
  static std::vector<nlohmann::json> DeserializeJSONFriends(const std::string& response);
  // None outside the list or for an entry that is not an object; "installed" only when
  // the entry has it ("True" or "False").
  static std::optional<Dict> GetFriendAtIndex(const std::vector<nlohmann::json>& list, int index);
  static std::optional<Dict> GetInvitableFriendAtIndex(const std::vector<nlohmann::json>& list, int index);
  static std::optional<Dict> RandomFriend(const std::vector<nlohmann::json>& list);
  // "/{id}/picture?g&width=W&height=H&type=T&redirect=false", each size and the type only when given.
  static std::string GetPictureURL(const std::string& id, std::optional<int> width = std::nullopt,
                                   std::optional<int> height = std::nullopt,
                                   std::optional<std::string> type = std::nullopt);
  static std::optional<std::string> DeserializePictureURLString(const std::string& response);
  static std::optional<std::string> DeserializePictureURLObject(const nlohmann::json& object);
  static std::vector<nlohmann::json> DeserializeScores(const std::string& response);
  static std::vector<nlohmann::json> DeserializeJSONAppRequests(const std::string& response);
  // The permissions a "/me/permissions" reply marks "granted", in reply order.
  static std::vector<std::string> DeserializeGrantedPermissions(const std::string& response);

  static void Log(const std::string& text);
  static void LogError(const std::string& text);

private:
  static nlohmann::json Parse(const std::string& response);
  // A friend entry's map; none for an entry that is not an object.
  static std::optional<Dict> FriendOf(const nlohmann::json& entry);
  static std::string Text(const nlohmann::json& object, const char* key);
};

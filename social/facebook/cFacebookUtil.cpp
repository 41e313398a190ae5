/*
 * Turns raw Graph replies into string dictionaries and lists, and builds the path that asks for a
 * picture. Reply text goes through Parse first, and the levels below are type-checked before they
 * are read, so a malformed reply ends as an empty or missing result. Lists keep their entries as
 * raw JSON, and FriendOf or GetInvitableFriendAtIndex converts a single entry when it is wanted.
 * No state is kept between calls.
 */
#include "social/facebook/cFacebookUtil.h"

#include "engine/Log.h"
#include "engine/Random.h"

// The last argument turns exceptions off: malformed text gives a discarded value, for which
// is_object() is false, so the callers' ordinary type check also covers parse errors.
nlohmann::json cFacebookUtil::Parse(const std::string& response) {
  // Depth is bounded by the reader's own recursion on the bytes given; a reply is small.
  return nlohmann::json::parse(response, nullptr, false);
}

// Accepts an id sent as a string or as an integer: "42" and 42 both give "42". A missing key,
// null, bool, fraction or nested value gives an empty string.
std::string cFacebookUtil::Text(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  if (it == object.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  return "";
}

cFacebookUtil::Dict cFacebookUtil::DeserializeJSONProfile(const std::string& response) {
  const auto json = Parse(response);
  Dict profile;
  if (!json.is_object()) return profile;
  // An absent key gets no entry, while a key present with an unusable value is stored as an empty
  // string.
  for (const char* key : {"id", "first_name", "last_name"})
    if (json.contains(key)) profile[key] = Text(json, key);
  return profile;
}

std::vector<nlohmann::json> cFacebookUtil::DeserializeJSONFriends(const std::string& response) {
  const auto json = Parse(response);
  std::vector<nlohmann::json> list;
  if (!json.is_object()) return list;
  // Both lists land in one vector, invitable friends first: with 3 of them and 2 friends, index 3
  // is the first friend.
  for (const char* key : {"invitable_friends", "friends"}) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_object()) continue;
    const auto data = it->find("data");
    if (data == it->end() || !data->is_array()) continue;
    for (const auto& entry : *data) list.push_back(entry);
  }
  return list;
}

namespace {
std::string PictureUrlOf(const nlohmann::json& entry) {
  if (!entry.is_object() || !entry.contains("picture")) return "";
  return cFacebookUtil::DeserializePictureURLObject(entry["picture"]).value_or("");
}
}  // namespace

// Only an entry that is not an object gives nullopt. An object without an id still yields a Dict,
// with an empty id.
std::optional<cFacebookUtil::Dict> cFacebookUtil::FriendOf(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  Dict friendInfo{{"id", Text(entry, "id")},
                  {"first_name", Text(entry, "first_name")},
                  {"last_name", Text(entry, "last_name")},
                  {"image_url", PictureUrlOf(entry)}};
  // Only the JSON boolean true gives "True"; the number 1 or the string "true" gives "False".
  // Without the key in the entry, the Dict has none either.
  if (entry.contains("installed")) friendInfo["installed"] = entry["installed"] == true ? "True" : "False";
  return friendInfo;
}

std::optional<cFacebookUtil::Dict> cFacebookUtil::GetFriendAtIndex(const std::vector<nlohmann::json>& list, int index) {
  // Negative values must be refused before the cast to size_t, which would turn -1 into a huge
  // offset.
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  Log("Getting friend at index " + std::to_string(index));
  return FriendOf(list[static_cast<size_t>(index)]);
}

std::optional<cFacebookUtil::Dict> cFacebookUtil::GetInvitableFriendAtIndex(const std::vector<nlohmann::json>& list,
                                                                            int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  Log("Getting invitable friend at index " + std::to_string(index));
  const auto& entry = list[static_cast<size_t>(index)];
  // Stricter than FriendOf, since an invite needs its token. A nullopt can therefore mean an
  // unusable entry as well as the end of the list.
  if (!entry.is_object() || Text(entry, "id").empty()) return std::nullopt;
  return Dict{{"id", Text(entry, "id")},
              {"name", Text(entry, "name")},
              {"image_url", PictureUrlOf(entry)},
              {"installed", "false"}};
}

std::optional<cFacebookUtil::Dict> cFacebookUtil::RandomFriend(const std::vector<nlohmann::json>& list) {
  if (list.empty()) return std::nullopt;
  // The index is valid only if Range excludes its upper bound: 5 entries need 0 to 4.
  return FriendOf(list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
}

std::string cFacebookUtil::GetPictureURL(const std::string& id, std::optional<int> width, std::optional<int> height,
                                         std::optional<std::string> type) {
  std::string query;
  if (width) query += "&width=" + std::to_string(*width);
  if (height) query += "&height=" + std::to_string(*height);
  if (type) query += "&type=" + *type;
  // Makes the service answer with JSON holding the address instead of redirecting to the image;
  // DeserializePictureURLString reads that JSON.
  query += "&redirect=false";
  // The bare "g" lets each option start with "&", whichever are present: id 7 with width 128 gives
  // "/7/picture?g&width=128&redirect=false".
  return "/" + id + "/picture" + "?g" + query;
}

std::optional<std::string> cFacebookUtil::DeserializePictureURLString(const std::string& response) {
  return DeserializePictureURLObject(Parse(response));
}

// Expects the shape {"data": {"url": "..."}}. An empty url string still counts as a value, not as
// nullopt.
std::optional<std::string> cFacebookUtil::DeserializePictureURLObject(const nlohmann::json& object) {
  if (!object.is_object()) return std::nullopt;
  const auto data = object.find("data");
  if (data == object.end() || !data->is_object()) return std::nullopt;
  const auto url = data->find("url");
  if (url == data->end() || !url->is_string()) return std::nullopt;
  return url->get<std::string>();
}

namespace {
// An empty list stands for a bad reply as well as for one without entries. The entries themselves
// are not checked.
std::vector<nlohmann::json> DataList(const nlohmann::json& json) {
  std::vector<nlohmann::json> list;
  if (!json.is_object()) return list;
  const auto data = json.find("data");
  if (data == json.end() || !data->is_array()) return list;
  for (const auto& entry : *data) list.push_back(entry);
  return list;
}
}  // namespace

std::vector<nlohmann::json> cFacebookUtil::DeserializeScores(const std::string& response) { return DataList(Parse(response)); }

std::vector<nlohmann::json> cFacebookUtil::DeserializeJSONAppRequests(const std::string& response) {
  return DataList(Parse(response));
}

// Entries that are not objects drop out too, because Text gives them an empty status.
std::vector<std::string> cFacebookUtil::DeserializeGrantedPermissions(const std::string& response) {
  std::vector<std::string> granted;
  for (const auto& entry : DataList(Parse(response)))
    if (Text(entry, "status") == "granted" && !Text(entry, "permission").empty())
      granted.push_back(Text(entry, "permission"));
  return granted;
}

void cFacebookUtil::Log(const std::string& text) { engine::Log::Info(text); }
void cFacebookUtil::LogError(const std::string& text) { engine::Log::Error(text); }

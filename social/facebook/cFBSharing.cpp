/*
 * Shares a configured story to the feed. The story is looked up by ID, its link is built, its
 * localised texts get their placeholders replaced, and a picture address is added when one can be
 * formed. The outcome is reported through the client's static share callbacks, and a share changes
 * nothing in this component.
 */
#include "social/facebook/cFBSharing.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "platform/facebook/FB.h"
#include "platform/localisation/Localisation.h"
#include "services/cRemoteDataManager.h"
#include "social/facebook/cFacebookManager.h"

#include <algorithm>
#include <cctype>

namespace {

// The casts are needed because tolower is undefined for negative char values, which bytes above
// 127 can be.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text is found at every position, so the loop would grow the text without end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the search text
  // isn't replaced again: "a" to "aa" turns "aba" into "aabaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string Term(const std::string& term) {
  std::string translation;
  return platform::Localisation::TryGetTranslation(term, translation) ? translation : "";
}

}  // namespace

std::string cFBSharing::cFBStory::BuildLink(const std::string& appCenterRoot) const {
  if (m_LinkType == eLinkType::FB_CUSTOM_LINK) return m_CustomLink;
  return appCenterRoot + platform::FB::AppId() + "/?share_story=" +
         (platform::FB::IsLoggedIn() ? platform::FB::UserId() : std::string("guest"));
}

void cFBSharing::cFBStory::ShareStory(const std::map<std::string, std::string>* replaceDict, const std::string& imageURL,
                                      const std::string& toPlayerID, const std::string& appCenterRoot) const {
  const std::string link = BuildLink(appCenterRoot);
  std::string name = Term(m_LinkName), description = Term(m_LinkDescription), caption = Term(m_LinkCaption);
  // Pairs apply in key order, each to the result of the one before, so A to B followed by B to C
  // turns A into C. The texts are copies; the story keeps its own.
  if (replaceDict)
    for (const auto& [from, to] : *replaceDict)
      for (std::string* text : {&name, &description, &caption}) ReplaceAll(*text, from, to);
  platform::FB::FeedShare(toPlayerID, link, name, caption, description, imageURL, "",
                          [](const platform::FBResult& result) {
                            if (!result.Error.empty())
                              cFacebookManager::OnShareStoryFailed();
                            else if (result.Cancelled)
                              engine::Log::Info("Share story cancelled by Player");  // not a success
                            else
                              cFacebookManager::OnShareStorySuccess();
                          });
}

// The first match wins if several IDs differ only in case. The pointer leads into m_Stories and
// holds until that vector changes.
const cFBSharing::cFBStory* cFBSharing::FindStory(const std::string& ID) const {
  for (const auto& story : m_Stories)
    if (SameIgnoringCase(story.m_ID, ID)) return &story;
  return nullptr;
}

void cFBSharing::ShareStory(const std::string& ID, const std::string& replaceSource, const std::string& replaceWith,
                            const std::string& imageKey, const std::string& toPlayerID) {
  std::map<std::string, std::string> replace;
  if (!replaceSource.empty() && !replaceWith.empty()) replace[replaceSource] = replaceWith;
  ShareStory(ID, &replace, imageKey, toPlayerID);
}

void cFBSharing::ShareStory(const std::string& ID, const std::map<std::string, std::string>* replaceDict,
                            const std::string& imageKey, const std::string& toPlayerID) {
  const cFBStory* story = FindStory(ID);
  if (!story) return;
  // GetImageURL falls back to the default file for an unknown key, so a picture needs a key, a
  // folder and a default file; otherwise the story goes out without one.
  const bool withPicture = !imageKey.empty() && !GetImagePath().empty() && !m_DefaultImage.empty();
  story->ShareStory(replaceDict, withPicture ? GetImageURL(imageKey) : "", toPlayerID, m_AppCenterRoot);
}

std::string cFBSharing::GetImagePath() const {
  if (!m_UseRemoteDataDownloadURL) return m_ImageURL;
  const cRemoteDataManager* remote = Main::RemoteDataManager.get();
  return remote ? remote->GetComponentPathFBStories() : "";
}

std::string cFBSharing::GetImageURL(const std::string& imageKey) const {
  for (const auto& image : m_Images)
    if (image.m_Key == imageKey) return GetImagePath() + image.m_ImageFileName;
  return GetImagePath() + m_DefaultImage;
}

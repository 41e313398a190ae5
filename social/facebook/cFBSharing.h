#pragma once
// The feed stories the client can share: a table of stories (link, localised name,
// caption and description) and the pictures they may carry, on the client's object.
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

class cFBSharing : public engine::Component {
public:
  enum class eLinkType { FB_APPCENTER_LINK = 0, FB_CUSTOM_LINK = 1 };

  class cFBStory {
  public:
    std::string m_ID;
    eLinkType m_LinkType = eLinkType::FB_APPCENTER_LINK;
    std::string m_CustomLink;
    std::string m_LinkName = "Skelder";
    std::string m_LinkCaption;
    std::string m_LinkDescription;
    // The link of a story; the app-centre link carries the player's user id, which is
    // public on the network (or "guest" when logged out).
    std::string BuildLink(const std::string& appCenterRoot) const;
    void ShareStory(const std::map<std::string, std::string>* replaceDict, const std::string& imageURL,
                    const std::string& toPlayerID, const std::string& appCenterRoot) const;
  };
  struct cFBImages {
    std::string m_Key;
    std::string m_ImageFileName;
  };

  // The network's app pages ("https://.../"); a setting.
  static constexpr const char* kDefaultAppCenterRoot = "https://www.facebook.com/appcenter/";

  void ShareStory(const std::string& ID, const std::string& replaceSource, const std::string& replaceWith,
                  const std::string& imageKey, const std::string& toPlayerID);
  void ShareStory(const std::string& ID, const std::map<std::string, std::string>* replaceDict,
                  const std::string& imageKey, const std::string& toPlayerID);
  std::string GetImagePath() const;
  std::string GetImageURL(const std::string& imageKey) const;
  const cFBStory* FindStory(const std::string& ID) const;

  bool m_UseRemoteDataDownloadURL = true;
  std::string m_ImageURL;
  std::vector<cFBStory> m_Stories;
  std::string m_DefaultImage;
  std::vector<cFBImages> m_Images;
  std::string m_AppCenterRoot = kDefaultAppCenterRoot;
};

#pragma once
// Deep-link tags: short texts saying where the game should go when the app was
// opened through a link. A tag at launch (the Facebook app link, a notification that
// started the app) is kept as the launch tag; one that arrives while the app runs is
// announced at once through OnDeepLinkReceived and never stored.
#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/facebook/FB.h"

#include <string>

class cDeepLinkManager : public engine::Component {
public:
  void Awake() override;
  void Start() override;

  void FBInitCompleted();
  void FBDeepLinkCallback(const platform::AppLinkResult& result);

  void SetDeepLinkTag(const std::string& strTag, bool bOnLaunch);
  std::string GetDeepLinkTag(bool bClearTag);
  void ResetDeepLinkTag();

  std::string m_DeepLinkLaunchTag;
  static inline engine::Event<const std::string&> OnDeepLinkReceived;
};

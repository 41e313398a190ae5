#include "ui/cPageTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cIngameSoundsPause.h"
#include "presentation/camera/cVideoPlayer.h"
#include "presentation/effects/cScrollyBackground.h"
#include "progression/sponsors/cSponsorChallengeScreen.h"
#include "progression/sponsors/cSponsorCompleteScreen.h"
#include "progression/sponsors/cSponsorProgressScreen.h"
#include "progression/daily/cDailyReward.h"
#include "progression/daily/cDailyRewardScreen.h"
#include "progression/freegift/cFreeGiftScreen.h"
#include "progression/skills/cTraitsScreen.h"
#include "services/cZMMessageButton.h"
#include "services/cZMMessageScreen.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/careermap/cCareerMapBuilder.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/frontend/cEffectsScreen.h"
#include "ui/frontend/cLeaderboardScreen.h"
#include "ui/frontend/cLevelLoadingScreen.h"
#include "ui/frontend/cSettingsScreen.h"
#include "ui/frontend/cTitleScreen.h"
#include "ui/hud/cGameplayScreenBuilder.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/signup/cCharacterSelectScreen.h"
#include "ui/signup/cUniformSelector.h"
#include "ui/topbar/cTopBarScreen.h"
#include "ui/widgets/cGetVersionForCredits.h"
#include "platform/localisation/Localisation.h"
#include "ui/results/cGameOverScreen.h"
#include "ui/results/cLevelUpScreen.h"
#include "ui/results/cResultScreen.h"

#include <map>
#include <utility>
#include <vector>

namespace {
using S = cGameManager::eState;
using B = cButton::eButton;

engine::GameObject* Content(engine::GameObject* root) { return &root->transform().GetChild(0)->gameObject(); }

using PageBuilder::AddImage;
using PageBuilder::AddWidget;
using PageBuilder::eTouch;

// The popup's texts take the taps that land on them.
engine::Text* AddText(engine::Transform& parent, const char* name) {
  return PageBuilder::AddText(parent, name, eTouch::Takes);
}

// Yes and Ok share an id: the popup reaches its answers itself, not through the
// page's buttons by id.
cButton* AddPopupButton(engine::Transform& parent, const char* name, B id) {
  auto* button = cButton::Create(parent, name, id);
  button->m_bAccessButtonGlobally = false;
  return button;
}


// The generic popup: a panel with the message in two places (over an item, or alone
// in the middle), the three item blocks and the three answer buttons.
engine::GameObject* BuildGenericPopupPage(cPage::ePage page) {
  auto* root = cPageTemplates::BuildStandardPage(page);
  engine::GameObject* content = Content(root);
  auto* popup = content->AddComponent<cGenericPopupScreen>();
  auto& panel = AddImage(content->transform(), "Popup", eTouch::Takes)->transform();
  popup->m_TopText = AddText(panel, "TopText");
  popup->m_MiddleText = AddText(panel, "MiddleText");
  popup->m_StarsHolder = AddWidget(panel, "Stars");
  AddText(popup->m_StarsHolder->transform(), "Label")->SetText("\u2605\u2605\u2605\u2605\u2605");
  popup->m_SurgePointsHolder = AddWidget(panel, "SurgePoints");
  AddImage(popup->m_SurgePointsHolder->transform(), "Icon", eTouch::Takes);
  popup->m_SurgePointsCostText = AddText(popup->m_SurgePointsHolder->transform(), "Cost");
  popup->m_GenericImageHolder = AddWidget(panel, "GenericImage");
  popup->m_GenericImage = AddImage(popup->m_GenericImageHolder->transform(), "Image", eTouch::Takes);
  // The buttons lie over the panel, in the page's own rectangle.
  popup->m_NoButton = AddPopupButton(content->transform(), "NoButton", B::POPUP_NO);
  popup->m_YesButton = AddPopupButton(content->transform(), "YesButton", B::POPUP_YES);
  popup->m_OkButton = AddPopupButton(content->transform(), "OkButton", B::POPUP_YES);
  // The back key declines (No, Later) or, on a notice, acknowledges it (Ok); only the
  // shown ones answer.
  popup->m_NoButton->m_RespondToBackButton = true;
  popup->m_OkButton->m_RespondToBackButton = true;
  // The skill-tier popup's pictures, one per skill in skill order.
  if (auto art = engine::Resources::LoadJson(cPageArt::kArtFile)) {
    const nlohmann::json::json_pointer key("/pages/" + cPage::PageName(page) + "/trait_sprites");
    const nlohmann::json badges = art->value(key, nlohmann::json::array());
    for (const auto& badge : badges) popup->m_TraitSprites.push_back(cPageArt::Badge(badge));
  }
  return root;
}

struct ButtonSpec {
  const char* name;
  B id;
  S toState = S::NONE;
  bool back = false;  // the page's way back: the back key presses it too
};

// Pages whose buttons the menus need now.
const std::map<std::string, std::vector<ButtonSpec>>& ButtonPages() {
  static const std::map<std::string, std::vector<ButtonSpec>> pages = {
      // The pause page: back to the run, or leave it for the career map.
      {"ContinueScreen",
       {{"ResumeButton", B::GAMEPLAY_PAUSE, S::NONE, true}, {"ForfeitButton", B::FORFEIT_GAME}}},
      // The offer: a rewarded video for time without adverts, or no thanks.
      {"DisableAdsScreen", {{"WatchAdButton", B::ADS_WATCH_AD}, {"NoThanksButton", B::ADS_NO_THANKS, S::NONE, true}}},
      {"YouWonTheGameScreen", {{"ContinueButton", B::YOU_WON_THE_GAME_CONTINUE, S::NONE, true}}},
  };
  return pages;
}

// The template's objects and behaviour, before the art dresses them.
cUIManager::PageTemplate FindUndressed(const std::string& name) {
  if (name == "Page") return cPageTemplates::BuildStandardPage;
  if (name == "VideoBackgroundScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      // The moving stadium panoramas behind every menu.
      cScrollyBackground::Build(Content(root)->transform());
      // The clip is named in the page's art; the player starts it as soon as it wakes.
      auto* video = engine::GameObject::Create("Video", &Content(root)->transform());
      video->SetActive(false);
      auto* player = video->AddComponent<cVideoPlayer>();
      if (auto art = engine::Resources::LoadJson(cPageArt::kArtFile))
        player->m_ClipFileName = art->value(nlohmann::json::json_pointer("/pages/" + cPage::PageName(page) + "/video"), "");
      video->SetActive(true);
      return root;
    };
  if (name == "GenericPopupScreen") return BuildGenericPopupPage;
  if (name == "ObjectiveCompleteScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cSponsorCompleteScreen::Build(*Content(root));
      return root;
    };
  if (name == "SponsorChallengeScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cSponsorChallengeScreen::Build(*Content(root));
      cButton::CreateWayBack(Content(root)->transform(), "HomeButton", B::SET_GAME_STATE, S::LEVEL_SELECT);
      return root;
    };
  if (name == "ObjectiveProgressScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cSponsorProgressScreen::Build(*Content(root));
      return root;
    };
  if (name == "CreditsScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      // The credits' text is the page art's; the version line is the app's own.
      auto* version = PageBuilder::AddText(Content(root)->transform(), "Version");
      version->gameObject().AddComponent<Zelmont::UI::cGetVersionForCredits>();
      cButton::CreateWayBack(Content(root)->transform(), "BackButton", B::CREDITS_SCREEN_LEAVE);
      return root;
    };
  if (name == "ResultsScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cResultScreen::Build(*Content(root));
      return root;
    };
  if (name == "GameOverScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cGameOverScreen::Build(*Content(root));
      return root;
    };
  if (name == "LevelUpScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      // Its intro starts when the page has come in: the page's animator carries the hook.
      root->GetComponent<cPage>()->m_AnimatorController = engine::AnimatorController::Load(cLevelUpScreen::kAnimatorController);
      cLevelUpScreen::Build(*Content(root));
      return root;
    };
  if (name == "DailyRewardScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cDailyRewardScreen::Build(*Content(root), cDailyReward::LoadCycle());
      return root;
    };
  if (name == "FreeGiftScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cFreeGiftScreen::Build(*Content(root));
      return root;
    };
  if (name == "TopBarScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cTopBarScreen::Build(*Content(root));
      return root;
    };
  if (name == "CharacterSelectScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cCharacterSelectScreen::Build(*Content(root));
      return root;
    };
  if (name == "GameplayScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cGameplayScreenBuilder::Build(*Content(root));
      return root;
    };
  if (name == "NarrativeScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cFtueDialogueScreen::Build(*Content(root));
      return root;
    };
  if (name == "LevelSelectScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cCareerMapBuilder::Build(*Content(root));
      return root;
    };
  if (name == "ZMMessageScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cZMMessageScreen::Build(*Content(root));
      return root;
    };
  if (name == "TraitsScreen")
    return [](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      cTraitsScreen* skills = cTraitsScreen::Build(*Content(root));
      // The page also carries the kit selector, under the skill popups.
      skills->m_UniformSelector = cUniformSelector::Build(*Content(root));
      if (engine::Transform* cards = Content(root)->transform().Find("Skills"))
        skills->m_UniformSelector->transform().SetSiblingIndex(cards->GetSiblingIndex() + 1);
      return root;
    };
  // The front end's screens build their own pages.
  using Builder = void (*)(engine::GameObject&);
  static const std::map<std::string, Builder> screens = {
      {"TitleScreen",
       [](engine::GameObject& c) {
         cTitleScreen::Build(c);
         // The maker's other games, lit while the advert library has its message.
         cZMMessageButton::Create(c.transform(), "ZMMessageButton");
       }},
      {"SettingsScreen", [](engine::GameObject& c) { cSettingsScreen::Build(c); }},
      {"LevelLoadingScreen", [](engine::GameObject& c) { cLevelLoadingScreen::Build(c); }},
      {"LeaderboardScreen", [](engine::GameObject& c) { cLeaderboardScreen::Build(c); }},
      {"EffectsScreen", [](engine::GameObject& c) { cEffectsScreen::Build(c); }},
  };
  if (auto screen = screens.find(name); screen != screens.end())
    return [build = screen->second](cPage::ePage page) {
      auto* root = cPageTemplates::BuildStandardPage(page);
      build(*Content(root));
      return root;
    };
  auto it = ButtonPages().find(name);
  if (it == ButtonPages().end()) return {};
  const std::vector<ButtonSpec>* buttons = &it->second;
  const bool pausesSounds = name == "ContinueScreen";
  return [buttons, pausesSounds](cPage::ePage page) {
    auto* root = cPageTemplates::BuildStandardPage(page);
    for (const auto& b : *buttons) {
      cButton* button = cButton::Create(Content(root)->transform(), b.name, b.id, b.toState);
      button->m_RespondToBackButton = b.back;
    }
    // The pause page holds the game's sounds while it is up.
    if (pausesSounds) Content(root)->AddComponent<cIngameSoundsPause>();
    return root;
  };
}
// The title the top bar shows while the page is up: a term of the page's art, in the
// player's language.
void SetTopBarTitle(const nlohmann::json& art, cPage::ePage page, engine::GameObject& root) {
  const std::string term = art.value(nlohmann::json::json_pointer("/pages/" + cPage::PageName(page) + "/top_bar_title"), "");
  auto* p = root.GetComponent<cPage>();
  if (term.empty() || !p) return;
  std::string title;
  p->m_TopBarTextMessage = platform::Localisation::TryGetTranslation(term, title) ? title : term;
}
}  // namespace

engine::GameObject* cPageTemplates::BuildStandardPage(cPage::ePage page) {
  auto* root = engine::GameObject::Create(cPage::PageName(page));
  root->AddComponent<engine::RectTransform>()->Fill();
  auto* content = engine::GameObject::Create("Content", &root->transform());
  content->AddComponent<engine::RectTransform>()->Fill();
  content->AddComponent<engine::Canvas>()->overrideSorting = true;
  auto* p = root->AddComponent<cPage>();
  p->m_Page = page;
  p->m_AnimatorController = engine::AnimatorController::Load(kTransitionController);
  return root;
}

cUIManager::PageTemplate cPageTemplates::Find(const std::string& name) {
  cUIManager::PageTemplate build = FindUndressed(name);
  if (!build) return {};
  // Every template holds the art file, so it is read once for all the pages.
  auto art = engine::Resources::LoadJson(cPageArt::kArtFile);
  return [build = std::move(build), art = std::move(art)](cPage::ePage page) {
    engine::GameObject* root = build(page);
    if (root && art) cPageArt::ApplyToPage(*art, cPage::PageName(page), *Content(root));
    if (root && art) SetTopBarTitle(*art, page, *root);
    return root;
  };
}

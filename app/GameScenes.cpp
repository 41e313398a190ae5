#include "app/GameScenes.h"

#include "app/LevelRemoteAssets.h"
#include "app/RunnerEffects.h"
#include "app/StadiumDressing.h"

#include "core/app/ZelApp.h"
#include "core/cDontDestroyOnLoad.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "core/app/cDeepLinkManager.h"
#include "gameflow/cGameManager.h"
#include "gameflow/cSceneManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "platform/devicerating/DeviceRating.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraRig.h"
#include "presentation/camera/cCheerleaders.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterShader.h"
#include "presentation/character/cTextureGenerationManager.h"
#include "presentation/effects/ScrollyBackgroundArt.h"
#include "presentation/quality/HapticTap.h"
#include "presentation/quality/cQualityManager.h"
#include "presentation/replay/cReplayManager.h"
#include "progression/cCharacterManager.h"
#include "progression/cExperienceManager.h"
#include "progression/cTweakablesManager.h"
#include "progression/cZelStoreManager.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/field/cStadium.h"
#include "run/flow/cGameModeManager.h"
#include "run/input/cInputManager.h"
#include "run/level/cLevelIndex.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"
#include "run/runner/cRunnerModel.h"
#include "services/AdFrameworkInterface.h"
#include "services/AnalyticsInterface.h"
#include "services/AdFrameworkManager.h"
#include "services/ZMMessageManager.h"
#include "services/cAnalyticsManager.h"
#include "services/cRateMeManager.h"
#include "services/cRemoteDataManager.h"
#include "services/cUserNotificationManager.h"
#include "services/cVideoAdsManager.h"
#include "progression/freegift/cFreeCoinsManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "progression/freegift/cLocalNotificationFreeGift.h"
#include "progression/freegift/cLocalNotificationRules.h"
#include "ui/cLoadingScreen.h"
#include "ui/cPageTemplates.h"
#include "social/agents/cGoogleServicesManager.h"
#include "social/cSocialPlayerManager.h"
#include "social/facebook/cFBLoginRewards.h"
#include "social/facebook/cFBSharing.h"
#include "social/facebook/cFacebookManager.h"
#include "engine/render/Texture2D.h"
#include "platform/localisation/Localisation.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cScreenShotHelper.h"
#include "ui/cUIManager.h"

namespace {

engine::GameObject* WithEffects(engine::GameObject* runnerModel) {
  if (runnerModel) RunnerEffects::Attach(*runnerModel);
  return runnerModel;
}

void BuildBoot(engine::Scene&) {
  // The records load here, before "Main" exists: several of its managers read them when created.
  auto* saveData = engine::GameObject::Create("SaveData");
  saveData->AddComponent<cSaveDataManager>();
  auto* player = saveData->AddComponent<cSaveDataComponent_Player>();
  auto* stats = saveData->AddComponent<cSaveDataComponent_Stats>();
  auto* achievements = saveData->AddComponent<Zelmont::SaveData::cSaveDataComponent_Achievements>();
  player->m_SaveKey = "player";
  stats->m_SaveKey = "stats";
  achievements->m_SaveKey = "achievements";
  player->m_UseEncryption = stats->m_UseEncryption = achievements->m_UseEncryption = true;
  saveData->AddComponent<cDontDestroyOnLoad>();

  auto* loading = engine::GameObject::Create("LoadingScreen");
  loading->AddComponent<cLoadingScreen>();
  engine::GameObject::Create("ProgressBar", &loading->transform());

  // The largest files "Main" reads are parsed while the loading screen shows, so the
  // frame that builds it does not (about a third of that frame's reading).
  cLevelIndex::Prefetch();
  engine::Resources::PrefetchJson({"audio/sound_table.json", cCharacterCreationLookup::kMaterialsPath,
                                   cCharacterCreationLookup::kTexturesPath, cCharacterCreationLookup::kPath,
                                   "localisation/English.json"});
}

// Every manager of "Main" wakes (and writes its slot) before any of them starts.
void BuildMain(engine::Scene&) {
  // The screens look their texts up as they wake.
  platform::Localisation::LoadLanguage("localisation/English.json");
  engine::GameObject::Create("SceneManager")->AddComponent<cSceneManager>();
  // Native code finds the app shell by this object's name.
  auto* zelApp = engine::GameObject::Create("ZelApp")->AddComponent<ZelApp>();
  zelApp->m_VersionXML = engine::Resources::LoadText("app/version.xml");
  zelApp->m_GameName = "Touchdown Runner";
  engine::GameObject::Create("DeepLinkManager")->AddComponent<cDeepLinkManager>();
  // The analytics binding wakes early: an event asked for before it is dropped. No
  // service ids are set: the stand-in library records events instead of sending them.
  auto* analyticsInterface = engine::GameObject::Create("AnalyticsInterface")->AddComponent<AnalyticsInterface>();
  engine::GameObject::Create("BackButtonManager")->AddComponent<Zelmont::UI::cUIBackButtonManager>();
  // The interface's camera (screenshots and pages drawn through a camera look for it by
  // name). The pages draw over the screen themselves; it clears nothing and sees only
  // the UI layer, so it adds nothing to the game's picture.
  auto* uiCamera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
  uiCamera->SetOrthographic(true);
  uiCamera->SetClearFlags(engine::CameraClearFlags::Nothing);
  uiCamera->SetCullingMask(static_cast<int>(engine::LayerMask::GetMask({"UI"}).value));
  uiCamera->SetDepth(100.0f);
  // The page manager starts before the game flow: the flow reads screens that pages register.
  auto* ui = engine::GameObject::Create("UI");
  ui->AddComponent<engine::Canvas>();
  ui->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
  // The share buttons' screenshots are taken from the interface.
  ui->AddComponent<cScreenShotHelper>();
  auto* uiManager = engine::GameObject::Create("UIManager")->AddComponent<cUIManager>();
  if (auto pages = engine::Resources::LoadJson("ui/pages.json"))
    uiManager->m_PageDrawOrder = cUIManager::ReadPageDrawOrder(*pages, cPageTemplates::Find);
  engine::GameObject::Create("TweakablesManager")->AddComponent<cTweakablesManager>();
  engine::GameObject::Create("ZelStoreManager")->AddComponent<cZelStoreManager>();
  // After the store and the tunables: the gift draws by the balances, the offer reads its thresholds.
  engine::GameObject::Create("FreeGiftManager")->AddComponent<cFreeGiftManager>();
  engine::GameObject::Create("FreeCoinsManager")->AddComponent<cFreeCoinsManager>();
  // After the store: its start hands the catalogue over before the roster gives the starter.
  auto* roster = engine::GameObject::Create("CharacterManager")->AddComponent<cCharacterManager>();
  if (auto list = engine::Resources::LoadJson("store/roster.json")) roster->ReadRoster(*list);
  engine::GameObject::Create("SponsorManager")->AddComponent<cSponsorsManager>();
  engine::GameObject::Create("ExperienceManager")->AddComponent<cExperienceManager>();
  engine::GameObject::Create("RateMeManager")->AddComponent<cRateMeManager>();
  // The game's asking rules sit beside the notification manager, which finds them when it wakes.
  auto* notifications = engine::GameObject::Create("UserNotificationManager");
  notifications->AddComponent<cLocalNotificationRules>()->SetupRules();
  notifications->AddComponent<cUserNotificationManager>();
  // After the manager: its own pass schedules first when the app leaves.
  engine::GameObject::Create("FreeGiftNotifications")->AddComponent<cLocalNotificationFreeGift>();
  // The content service starts its sets and its first poll before the advert manager
  // looks its set up. The sets of content/remote/sets.json come first; it adds "config"
  // and "zm_message" itself.
  auto* remote = engine::GameObject::Create("RemoteDataManager");
  remote->AddComponent<cRemoteDataManager>();
  cRemoteDataManager::AddPlacedSets(*remote);
  // Its configuration is the "ads_config" set, which the content service has placed above.
  engine::GameObject::Create("AdFrameworkManager")->AddComponent<AdFrameworkManager>()->m_RemoteDataName = "ads_config";
  // The advert library's callbacks go to the advert manager's three handlers.
  auto* adverts = engine::GameObject::Create("AdFrameworkInterface")->AddComponent<AdFrameworkInterface>();
  adverts->m_RewardCallbackObject = "AdFrameworkManager";
  adverts->m_RewardQueuedFunction = "RewardQueuedCallBack";
  adverts->m_RewardGivenFunction = "RewardGivenCallBack";
  adverts->m_AdvertHasAudioFunction = "AdvertHasAudioCallBack";
  engine::GameObject::Create("ZMMessageManager")->AddComponent<ZMMessageManager>();
  engine::GameObject::Create("VideoAdsManager")->AddComponent<cVideoAdsManager>();
  engine::GameObject::Create("AnalyticsManager")->AddComponent<cAnalyticsManager>()->m_Interface = analyticsInterface;
  // The social players: Me's picture until a service sends one, and the one leaderboard.
  auto* social = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
  social->m_DefaultPlayerTexture = engine::Texture2D::LoadContent("ui/social/avatar_default.png");
  // The social-network client with its login rewards and stories (none authored yet).
  auto* facebook = engine::GameObject::Create("FacebookManager");
  auto* loginRewards = facebook->AddComponent<cFBLoginRewards>();
  auto* sharing = facebook->AddComponent<cFBSharing>();
  auto* client = facebook->AddComponent<cFacebookManager>();
  if (auto settings = engine::Resources::LoadJson("social/facebook.json"); settings && settings->is_object()) {
    if (settings->contains("login_rewards")) loginRewards->ReadRewards((*settings)["login_rewards"].dump());
    sharing->m_AppCenterRoot = settings->value("app_center_root", sharing->m_AppCenterRoot);
    // The network's own invite page, where its app is installed.
    client->m_InviteAppLink = settings->value("invite_app_link", client->m_InviteAppLink);
    client->m_InvitePreviewImageLinkFile = settings->value("invite_preview_image", client->m_InvitePreviewImageLinkFile);
  }
  // The game service; its module addresses its messages to this object's name.
  auto* gpgs = engine::GameObject::Create("GoogleServicesManager")->AddComponent<cGoogleServicesManager>();
  gpgs->m_GPGSLeaderboardDefinitions = {
      cGoogleServicesLeaderboard("touchdown_runner_main", "Main", cNativeSocialManager::eLeaderboardPlayerScope::COLLECTION_GLOBAL,
                                 cNativeSocialManager::eLeaderboardTimeScope::SCORE_ALL_TIME)};
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<cAudioManager>();
  if (auto table = engine::Resources::LoadJson("audio/sound_table.json")) audio->ReadSettings(*table);
  // The game camera under its cut-scene holder, with its anchors.
  cCameraRig::Build();
  auto* run = engine::GameObject::Create("GameModeManager")->AddComponent<cGameModeManager>();
  // Each run set-up makes the stadium's cheerleaders afresh, switched off until the results.
  run->m_CheerleadersTemplate = [] { return cCheerleaders::Build(); };
  // And its touchdown fireworks, switched off until the celebration.
  run->m_FireworksTemplate = [] {
    cLevelTemplates::RegisterAll();
    const cObjectTemplate* fireworks = cLevelTemplates::Find(cLevelTemplates::kFireworks);
    return fireworks ? fireworks->Instantiate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr) : nullptr;
  };
  // The device rating sits beside the quality manager and hands it the phone's score.
  auto* qualityObject = engine::GameObject::Create("QualityManager");
  qualityObject->AddComponent<platform::DeviceRating>();
  qualityObject->AddComponent<cQualityManager>();
  engine::GameObject::Create("HapticTap")->AddComponent<HapticTap>();
  engine::GameObject::Create("ReplayManager")->AddComponent<cReplayManager>();
  // The appearance builder, then the name and number textures it hands to the kits.
  auto* characters = engine::GameObject::Create("CharacterCreationManager")->AddComponent<cCharacterCreationManager>();
  characters->UseShippedContent();
  cTextureGenerationManager::Build(*engine::GameObject::Create("TextureGenerationManager"))->m_CreationLookupAsset =
      characters->m_LookupAsset;
  // The player service spawns the runner model for every run; its controller sits beside it.
  auto* playerManager = engine::GameObject::Create("PlayerManager");
  playerManager->AddComponent<cPlayerController>();
  auto* players = playerManager->AddComponent<cPlayerManager>();
  // Each model carries the Surge-mode effect.
  players->m_CharacterPrefab = [] { return WithEffects(cRunnerModel::Build(false)); };
  players->m_KelvarPrefab = [] { return WithEffects(cRunnerModel::Build(true)); };
  players->m_FootballProp = [] { return cRunnerModel::BuildFootball(); };
  // Touch input lives on the interface's event-system object.
  auto* eventSystem = engine::GameObject::Create("EventSystem");
  eventSystem->AddComponent<engine::EventSystem>();
  eventSystem->AddComponent<engine::StandaloneInputModule>();
  eventSystem->AddComponent<cInputManager>();
  // The level service: the career's levels and the builder that places them in a stadium.
  auto* levelManager = engine::GameObject::Create("LevelManager")->AddComponent<cLevelManager>();
  // The opponents are among the appearance builder's teams: the file is read once.
  cLevelTemplates::SetupLevelManager(*levelManager, true, std::make_shared<const cTeamData::TeamList>(characters->m_TeamArray));
  // The levels' remote overrides: registered with their set when the object manager
  // starts, after the content service has placed its sets.
  if (levelManager->m_LevelList) {
    auto* levelAssets = engine::GameObject::Create("LevelRemoteAssets");
    levelAssets->AddComponent<cLevelRemoteAssets>()->Setup(*levelManager->m_LevelList,
                                                             *levelAssets->AddComponent<cRemoteDataObjectManager>());
  }
  engine::GameObject::Create("GameManager")->AddComponent<cGameManager>();
}


}  // namespace

void GameScenes::RegisterAll() {
  engine::SceneManager::RegisterScene(kBootScene, BuildBoot);
  engine::SceneManager::RegisterScene(kMainScene, BuildMain);
  // The four stadiums levels name, the default one among them, each dressed with its
  // crowd, banners, blimp and drum.
  StadiumDressing::RegisterShaders();
  cStadium::RegisterScenes(StadiumDressing::Dress);
  cCharacterShader::RegisterAll();
  ScrollyBackgroundArt::PaintAhead();
}

/*
 * Gives the whole program static handles to its shared objects, so code can reach one by name
 * without owning it. Register stores an object in its slot and then passes it to TraceSlot; three
 * accessors go a step further, from a save component's slot to the record inside the component.
 * Apart from the slots there is a small diagnostic log, filled by ClassInitialised and written out
 * by ShowScriptExecutionDebugMessage. InitialiseStatics empties that log and seeds the random
 * generator, but leaves the slots as they are.
 */
#pragma once
// The static registry: one slot per manager and per screen. Each object writes its
// own slot when it wakes; everybody else reads the slot. Slots are handles, so a
// slot whose object is gone reads empty.
#include "engine/Object.h"

#include <map>
#include <string>
#include <typeindex>

// Declarations are enough to name a slot's type, and they spare each user of the registry the
// headers of all these classes. Code that calls into the object behind a slot must include that
// class's header itself.
class ZelApp;
class cUIManager;
class cGameManager;
class cAudioManager;
class cLevelManager;
class cInputManager;
class cPopupManager;
class cSceneManager;
class cReplayManager;
class cCameraManager;
class cPlayerManager;
class cRateMeManager;
class cQualityManager;
class TimelineManager;
class cSponsorsManager;
class cDeepLinkManager;
class cZelStoreManager;
class cFreeGiftManager;
class cVideoAdsManager;
class cFacebookManager;
class cSaveDataManager;
class cGameModeManager;
class ZMMessageManager;
class cCharacterManager;
class cAnalyticsManager;
class cFreeCoinsManager;
class cTweakablesManager;
class cGameCircleManager;
class cGameCenterManager;
class cRemoteDataManager;
class AdFrameworkManager;
namespace Zelmont::UI {
// Declared inside its namespace because a global declaration of the same name would be a different
// class.
class cUIBackButtonManager;
}
class cExperienceManager;
class cSocialPlayerManager;
class AdFrameworkInterface;
class cTextureGenerationManager;
class cGoogleServicesManager;
class cSaveDataComponent_Stats;
class cUserNotificationManager;
class cSaveDataComponent_Player;
class cCharacterCreationManager;
namespace Zelmont::SaveData {
class cSaveDataComponent_Achievements;
}
class cTitleScreen;
class cTopBarScreen;
class cResultScreen;
class cGameOverScreen;
class cTraitsScreen;
class cFadeToBlack;
class cLevelScrollMap;
class cCountDown;
class cUniformSelector;
class cLevelSelectSidePanel;
class cCharacterSelectScreen;
class cGameplayScreen;
class cLevelUpScreen;
class cGenericPopupScreen;
class cFtueDialogueScreen;
class cSponsorChallengeScreen;
class cSponsorCompleteScreen;
class cSponsorProgressScreen;
class cScoreGameplayPopup;
class cLevelSelectScreen;

namespace engine {
class Object;
}

class Main {
public:
  // The slots below are created while their classes are still only declared, so Handle has to be
  // usable with an incomplete type.
  template <class T>
  using Slot = engine::Handle<T>;

  // The leading :: is needed: inside Main, the member ZelApp hides the class ZelApp, and the same
  // holds for the other slots that carry their class's exact name. Writing it for the rest as well
  // keeps the list uniform. Being inline, each slot can be defined here and still be one object
  // shared by the source files that include this header.
  static inline Slot<::ZelApp> ZelApp;
  static inline Slot<::cUIManager> UIManager;
  static inline Slot<::cGameManager> GameManager;
  static inline Slot<::cAudioManager> AudioManager;
  static inline Slot<::cLevelManager> LevelManager;
  static inline Slot<::cInputManager> InputManager;
  static inline Slot<::cPopupManager> PopupManager;
  static inline Slot<::cSceneManager> SceneManager;
  static inline Slot<::cReplayManager> ReplayManager;
  static inline Slot<::cCameraManager> CameraManager;
  static inline Slot<::cPlayerManager> PlayerManager;
  static inline Slot<::cRateMeManager> RateMeManager;
  static inline Slot<::cQualityManager> QualityManager;
  static inline Slot<::TimelineManager> TimelineManager;
  static inline Slot<::cSponsorsManager> SponsorManager;
  static inline Slot<::cDeepLinkManager> DeepLinkManager;
  static inline Slot<::cZelStoreManager> ZelStoreManager;
  static inline Slot<::cFreeGiftManager> FreeGiftManager;
  static inline Slot<::cVideoAdsManager> VideoAdsManager;
  static inline Slot<::cFacebookManager> FacebookManager;
  static inline Slot<::cSaveDataManager> SaveDataManager;
  static inline Slot<::cGameModeManager> GameModeManager;
  static inline Slot<::ZMMessageManager> ZMMessageManager;
  static inline Slot<::cCharacterManager> CharacterManager;
  static inline Slot<::cAnalyticsManager> AnalyticsManager;
  static inline Slot<::cFreeCoinsManager> FreeCoinsManager;
  static inline Slot<::cTweakablesManager> TweakablesManager;
  static inline Slot<::cGameCircleManager> GameCircleManager;
  static inline Slot<::cGameCenterManager> GameCenterManager;
  static inline Slot<::cRemoteDataManager> RemoteDataManager;
  static inline Slot<::AdFrameworkManager> AdFrameworkManager;
  // No leading :: here, since no member of Main hides the name Zelmont.
  static inline Slot<Zelmont::UI::cUIBackButtonManager> BackButtonManager;
  static inline Slot<::cExperienceManager> m_ExperienceManager;
  static inline Slot<::cSocialPlayerManager> SocialPlayerManager;
  static inline Slot<::AdFrameworkInterface> AdFrameworkInterface;
  static inline Slot<::cTextureGenerationManager> m_TexGenManager;
  static inline Slot<::cGoogleServicesManager> GoogleServicesManager;
  // SaveDataStats() reads this slot; the player and achievements slots have matching accessors of
  // their own.
  static inline Slot<::cSaveDataComponent_Stats> SaveDataComponentStats;
  static inline Slot<::cUserNotificationManager> UserNotificationManager;
  static inline Slot<::cSaveDataComponent_Player> SaveDataComponentPlayer;
  static inline Slot<::cCharacterCreationManager> m_CharacterCreationManager;
  static inline Slot<Zelmont::SaveData::cSaveDataComponent_Achievements> SaveDataComponentAchievements;
  static inline Slot<::cTitleScreen> m_TitleScreen;
  static inline Slot<::cTopBarScreen> m_TopBarScreen;
  static inline Slot<::cResultScreen> m_ResultScreen;
  static inline Slot<::cGameOverScreen> m_GameOverScreen;
  static inline Slot<::cTraitsScreen> m_TraitsScreen;
  static inline Slot<::cFadeToBlack> m_FadeBlackScreen;
  static inline Slot<::cLevelScrollMap> m_LevelScrollMap;
  static inline Slot<::cCountDown> m_GameplayScreenCountDown;
  static inline Slot<::cUniformSelector> m_TraitUniformSelector;
  static inline Slot<::cLevelSelectSidePanel> m_LevelSelectSidePanel;
  static inline Slot<::cCharacterSelectScreen> m_CharacterSelectScreen;
  static inline Slot<::cGameplayScreen> m_GameplayScreen;
  static inline Slot<::cLevelUpScreen> m_LevelUpScreen;
  static inline Slot<::cGenericPopupScreen> m_GenericPopupScreen;
  static inline Slot<::cFtueDialogueScreen> m_FtueDialogueScreen;
  static inline Slot<::cSponsorChallengeScreen> m_SponsorChallengeScreen;
  static inline Slot<::cSponsorCompleteScreen> m_SponsorCompleteScreen;
  static inline Slot<::cSponsorProgressScreen> m_SponsorProgressScreen;
  static inline Slot<::cScoreGameplayPopup> m_ScoreGameplayPopup;
  static inline Slot<::cLevelSelectScreen> m_LevelSelectScreen;

  // The live records of the three save components; none while a component is not
  // registered. A load replaces a record whole, so take it afresh at each use. (Templates
  // so that this header needs only the declarations above; callers include the record.)
  template <class C = ::cSaveDataComponent_Player>
  static typename C::cSaveDataPlayer* SaveDataPlayer() {
    // Because C is a template parameter, its members are looked up only when a caller uses the
    // accessor, and by then the component's class must be complete. Callers normally leave C at
    // its default; naming the class directly would make this header need its definition.
    C* component = SaveDataComponentPlayer.get();
    // The pointer leads to what GetSaveData returns by reference, so the caller must not delete
    // it, and must check for null before using it.
    return component ? &component->GetSaveData() : nullptr;
  }
  template <class C = ::cSaveDataComponent_Stats>
  static typename C::cSaveDataStats* SaveDataStats() {
    C* component = SaveDataComponentStats.get();
    return component ? &component->GetSaveData() : nullptr;
  }
  template <class C = Zelmont::SaveData::cSaveDataComponent_Achievements>
  static typename C::cSaveDataAchievements* SaveDataAchievements() {
    // As with the other two accessors, the slot is read afresh on each call, so a component
    // registered later is picked up without any caching to undo.
    C* component = SaveDataComponentAchievements.get();
    return component ? &component->GetSaveData() : nullptr;
  }

  // Writes a slot and traces it ("main_slot"), so a run shows who registered when.
  template <class T, class U>
  static void Register(Slot<T>& slot, U* object, const char* slotName) {
    // The slot is written before the trace line, so whatever runs during tracing already sees the
    // new object. An earlier object in the slot is replaced without a message. U may differ from T
    // as long as its pointer can be assigned to the slot and converts to engine::Object for
    // TraceSlot, so U must be a complete class at the call. A null object is traced as "null".
    slot = object;
    TraceSlot(slotName, object);
  }

  // Debugging aid: the first object reported per run-time type, and a report text.
  static void ClassInitialised(const engine::Object* scriptObject);
  // Logs the text gathered so far as one warning and does not clear it, so a second call repeats
  // the earlier lines.
  static void ShowScriptExecutionDebugMessage();
  static inline std::map<std::type_index, const engine::Object*> m_InitialisedClasses;
  // Grows by one line per reported object, repeats of a type included: an object whose ToString
  // gives "Foo", reported in frame 12, adds "[12] Foo".
  static inline std::string m_ScriptExecutionDebugMessage;

  // The static set-up: empty type map, empty trace text, and the engine's random
  // generator seeded with the given millisecond (0 to 999) of the current time.
  static void InitialiseStatics(int millisecond);

private:
  // Kept out of the Register template so that the trace header is needed only in Main.cpp.
  static void TraceSlot(const char* slotName, const engine::Object* object);
};

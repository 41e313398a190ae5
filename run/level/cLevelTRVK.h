#pragma once
// One career level as authored data: star thresholds, time limit and bonuses, the
// objects placed on the pitch, the spawn pose, danger areas, opponent and stadium.
// Loaded read-only; only the layout tools write the features and danger areas back.
#include "core/cJsonIO.h"
#include "run/field/cEditableObstacle.h"
#include "run/level/LevelSceneTypes.h"
#include "progression/eTrait.h"
#include "run/runner/ePlayerCharacterType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cTeamData;

class cLevelTRVK {
public:
  struct sTimeBonus {
    float m_fTime = 0.0f;  // finishing time in seconds this bonus is for
    int m_nScore = 0;
  };

  // One placed object. -1 in a generic field means "not set": the builder leaves
  // that kind's own values alone.
  struct sLevelFeature {
    std::string m_Prefab;  // template name; empty = none
    glm::vec3 m_InitialPosition{0.0f};
    glm::quat m_InitialRotation{0.0f, 0.0f, 0.0f, 0.0f};  // all zero, as a new feature starts
    glm::vec3 m_InitialScale{1.0f};
    std::string m_ConfigurationData;  // a defender's attack data asset; empty = none
    int m_iParentHolderIndex = -1;    // holder number, counting Holder features in list order
    int m_iConnectedIndex = -1;       // feature joined to this one by a connector line
    int m_iGenericInt = -1;           // dummy row: number of dummies
    int m_iGenericInt3 = -1;          // dummy row: the falling dummy, counted from 1
    float m_iGenericFloat = -1.0f;    // moving dummy: speed
    float m_iGenericFloat2 = -1.0f;   // moving dummy: phase offset; time flag: bonus seconds
    glm::vec3 m_iGenericVector{0.0f}; // dummy row: extra trigger size
    cEditableObstacle::ObjectType m_objectType = cEditableObstacle::ObjectType::Object;

    cJsonIO::Json ToJson() const;
    static std::shared_ptr<sLevelFeature> FromJson(const cJsonIO::Json& json);
  };

  // One danger area: a world position and four ground-plane corners (x is local x,
  // y is local z) in order around the area.
  class cDangerZone {
  public:
    glm::vec3 vCreatePostion{0.0f};
    glm::vec2 vPos0{0.0f};
    glm::vec2 vPos1{0.0f};
    glm::vec2 vPos2{0.0f};
    glm::vec2 vPos3{0.0f};

    cJsonIO::Json ToJson() const;
    static std::shared_ptr<cDangerZone> FromJson(const cJsonIO::Json& json);
  };

  using TeamResolver = std::function<std::shared_ptr<const cTeamData>(const std::string& internalName)>;

  bool m_bHasFTUEData = false;
  std::string m_FtueSprite;
  std::string m_CameraController;
  std::string m_FtueDialogue;
  std::string m_ResultDialogue;
  bool m_bShowLeaderboard = false;
  int m_nMinSurgeModeTierRequired = 0;
  int m_nMinTruckTierRequired = 0;
  int m_nMinJumpTierRequired = 0;
  ePlayerCharacterType m_PlayerCharacterType = ePlayerCharacterType::Generic;
  std::shared_ptr<const cTeamData> m_OpponentTeam;
  int m_nStarRequiredToProgress = 0;
  int m_RewardSurgePoints = 0;
  std::string m_LeaderboardLayout;
  level_types::LevelSceneEnum m_eEnvironmentScene = level_types::LevelSceneEnum::DefaultStadium_Night;
  level_types::WeaterState m_eWeatherState = level_types::WeaterState::Normal;
  int m_nFirstStarScore = 0;
  int m_nSecondStarScore = 250;
  int m_nThirdStarScore = 1000;
  float m_fTimeLimit = 60.0f;  // -1 = no limit
  std::vector<sTimeBonus> m_TimeBonusses;
  std::vector<std::shared_ptr<sLevelFeature>> m_LevelFeatures;
  glm::vec3 m_vSpawnPosition{0.0f, 0.0f, -50.0f};
  glm::quat m_qSpawnRotation{0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<std::shared_ptr<cDangerZone>> m_DangerZones;

  // Asset name (the file name without ".json"); not stored in the file.
  std::string m_Name;
  // Read from the level index without its layout (the features and danger areas), which
  // LoadLayout reads from the level's file.
  bool m_bLayoutPending = false;

  // A stored rotation as a rotation: new features and spawns start all zero, which
  // means none.
  static glm::quat AsRotation(const glm::quat& stored);

  int GetStarsForScore(int score) const;
  int GetTimeBonus(float time) const;
  void AddTimeFlagBonus(float bonusTime) const;
  // The first skill, in the order Surge mode, truck, jump, whose tier in the player
  // record is below this level's minimum (a locked skill counts as tier 0). Leaves
  // both outputs alone when every minimum is met.
  bool GetPlayerLackingRequiredTrait(int& levelReq, eTrait& trait) const;

  // The team is written by its internal name and found again through `teams`.
  cJsonIO::Json ToJson() const;
  std::string ToText() const;
  static std::shared_ptr<cLevelTRVK> FromJson(const cJsonIO::Json& json, const TeamResolver& teams);
  static std::shared_ptr<cLevelTRVK> FromText(const std::string& text, const std::string& name,
                                              const TeamResolver& teams);
  // "levels/<name>.json" below the content folder; none when missing or broken.
  static std::shared_ptr<cLevelTRVK> Load(const std::string& name, const TeamResolver& teams);

  // The keys of a level file that hold its layout: the placed objects and danger areas.
  static bool IsLayoutKey(const std::string& key);
  // A level from its file's fields but the layout (cLevelIndex); its layout is pending.
  static std::shared_ptr<cLevelTRVK> FromFields(const cJsonIO::Json& fields, const std::string& name,
                                                const TeamResolver& teams);
  // Reads the pending layout from "levels/<m_Name>.json"; nothing to do when it is not
  // pending. A file gone or broken since leaves the layout empty, logged as Load logs it.
  void LoadLayout();

  // Load in two steps, so many files can be read and parsed side by side and still be
  // built in order: ReadFile logs nothing (any thread); Build logs what Load logs.
  struct sLevelFile {
    std::optional<std::string> text;   // none: not found
    std::optional<cJsonIO::Json> json;  // none: not JSON
  };
  static sLevelFile ReadFile(const std::string& name);
  static std::shared_ptr<cLevelTRVK> Build(const sLevelFile& file, const std::string& name, const TeamResolver& teams);

private:
  void ReadLayout(const cJsonIO::Json& json);
};

// Readers of a level also name its stadium and weather through the level service.
#include "run/level/cLevelManager.h"

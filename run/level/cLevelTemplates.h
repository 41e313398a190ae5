#pragma once
// The object templates a level places, registered by name (the level data names
// them), and the level service's editor-set values: its templates, stadium and
// weather mappings and the defender attack data it matches by name.
#include "run/level/cObjectTemplate.h"
#include "run/level/cTeamData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cEnemyAttackData;
class cLevelManager;

class cLevelTemplates {
public:
  static constexpr const char* kDangerArea = "DangerArea";
  static constexpr const char* kGroupConnector = "GroupConnector";
  static constexpr const char* kDangerAreaEdgeMarker = "DangerAreaEdgeMarker";
  static constexpr const char* kDangerAreaCornerMarker = "DangerAreaCornerMarker";
  // Built by the game, not placed by the level data.
  static constexpr const char* kEndZoneScore = "EndZoneScore";
  static constexpr const char* kFireworks = "Fireworks";
  static constexpr const char* kSnowEffect = "SnowEffect";
  static constexpr const char* kFogEffect = "FogEffect";
  static constexpr const char* kRainEffect = "RainEffect";
  // The tags the two markers carry.
  static constexpr const char* kDangerAreaEdgeTag = "DangerAreaEdge";
  static constexpr const char* kDangerAreaCornerTag = "DangerAreaCorner";

  // A later template of the same name replaces the earlier one.
  static void Register(cObjectTemplate objectTemplate);
  static const cObjectTemplate* Find(std::string_view name);
  // Every registered template, in name order.
  static std::vector<const cObjectTemplate*> All();
  // The game's own templates; safe to call more than once.
  static void RegisterAll();

  // The defender attack data a level may name ("EnemyAttack_Truck", ...).
  static std::vector<std::shared_ptr<const cEnemyAttackData>> AttackDataList();

  // Fills what the editor sets on the level service: templates, the authoring lists,
  // the four stadium and four weather mappings, and the career's level list. The levels
  // name their opponents among `teams`, read from the shipped file when not given.
  static void SetupLevelManager(cLevelManager& manager, bool loadLevelList = true,
                                std::shared_ptr<const cTeamData::TeamList> teams = nullptr);
};

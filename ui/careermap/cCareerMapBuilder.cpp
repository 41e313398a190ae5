/*
 * Assembles the career map's content from two JSON files, one for layout and one for art. Build
 * makes the scrolling strip, places the groups and their nodes on it, installs a factory for each
 * marker kind and adds the side panel and buttons beside the strip. The readers at the top return
 * references into the loaded files, or static empty values, so a missing entry falls back to
 * defaults. In BuildNode and BuildMarker the objects are created and named first and dressed
 * afterwards, because the art finds them by name.
 */
#include "ui/careermap/cCareerMapBuilder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/effects/cUIParticleSystem.h"
#include "progression/cTraitsUpgradeData.h"
#include "progression/skills/cTraitsButton.h"
#include "progression/sponsors/cSponsorsButton.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelScrollMap.h"
#include "ui/careermap/cLevelSelectLineNode.h"
#include "ui/careermap/cLevelSelectLineSurgePointNode.h"
#include "ui/careermap/cLevelSelectScreen.h"
#include "ui/careermap/cLevelSelectSidePanel.h"
#include "ui/widgets/CallToAction.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace {
using Json = nlohmann::json;
using Type = cLevelSelectLineNode::eType;
using S = cGameManager::eState;

constexpr const char* kPageName = "LEVEL_SELECT_SCREEN";
constexpr float kRevealLength = 0.4f;
constexpr float kPanelSlideLength = 0.25f;
constexpr float kGateOpenLength = 0.4f;
// Indexed by the value of eType, so the order must match the enum. The names also serve as object
// names and as keys into the marker art, so renaming one here detaches its art.
constexpr std::array<const char*, cLevelSelectLineNode::kTypeCount> kTypeNames = {
    "JumpTrait", "SurgeModeTrait", "TruckTrait", "SpinTrait", "SurgePoint", "StarGate"};

// The page art's entry for the career map, or an empty object.
const Json& PageArt(const Json& art) {
  // Static because a reference to it is returned and has to outlive the call.
  static const Json none = Json::object();
  const Json* page = &none;
  // contains() is false on anything that is not an object, so a "pages" entry of the wrong type
  // also ends in the empty object.
  if (art.is_object() && art.contains("pages") && art["pages"].contains(kPageName)) page = &art["pages"][kPageName];
  return *page;
}

const Json& Entry(const Json& owner, const char* key) {
  static const Json none = Json::object();
  // The key is tested before it is read, because operator[] on a const object must not be given a
  // missing key. A value of the wrong type counts as missing.
  return owner.is_object() && owner.contains(key) && owner[key].is_object() ? owner[key] : none;
}

// The file's list under `key`, or an empty one: read in place, the files are large.
const Json& List(const Json& owner, const char* key) {
  static const Json none = Json::array();
  return owner.is_object() && owner.contains(key) && owner[key].is_array() ? owner[key] : none;
}

glm::vec2 Vec2(const Json& value, glm::vec2 fallback) {
  // Takes exactly two numbers. A list such as [120] or ["120", 40] yields the whole fallback,
  // never a mix of the two.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return fallback;
  return {value[0].get<float>(), value[1].get<float>()};
}

// With `fill` the rectangle covers its parent; without it, size and place are left to the caller
// or the art.
engine::GameObject* Widget(engine::Transform& parent, const std::string& name, bool fill = true) {
  auto* object = PageBuilder::AddWidget(parent, name);
  if (fill) object->GetComponent<engine::RectTransform>()->Fill();
  return object;
}

engine::Image* Picture(engine::Transform& parent, const std::string& name) {
  // Pictures are made to take touches, so callers switch raycastTarget off on those that must not
  // catch a press.
  auto* image = PageBuilder::AddImage(parent, name, PageBuilder::eTouch::Takes);
  image->GetComponent<engine::RectTransform>()->Fill();
  return image;
}

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text) {
  auto* label = PageBuilder::AddText(parent, name);
  label->GetComponent<engine::RectTransform>()->Fill();
  label->SetText(text);
  return label;
}

// ---------------------------------------------------------------- a node

cLevelNode* BuildNode(engine::Transform& group, int index, glm::vec2 position, const Json& layout, float lineLength,
                      const Json& nodeArt, const Json& buttonStyle) {
  // Names and labels count from one while m_Index counts from zero: index 0 is "Level_1" and shows
  // "1".
  const std::string number = std::to_string(index + 1);
  auto* object = Widget(group, "Level_" + number, false);
  auto* rect = object->GetComponent<engine::RectTransform>();
  // Anchored to the middle of the group's left edge, so x is measured from that edge and y from
  // the group's centre line. Build relies on this when it adds up positions along the strip.
  rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
  rect->anchoredPosition = position;
  // A missing "node_size" arrives as a null value, which Vec2 turns into 88 by 88.
  rect->sizeDelta = Vec2(layout.value("node_size", Json()), {88.0f, 88.0f});
  auto* node = object->AddComponent<cLevelNode>();
  node->m_Index = index;
  node->m_Animation = object->AddComponent<engine::Animation>();
  node->m_Animation->AddClip(cLevelNode::kRevealClip, kRevealLength);
  auto& t = object->transform();

  // The line to the next node, under the node's own look.
  auto* line = Widget(t, "Line", false);
  auto* lineRect = line->GetComponent<engine::RectTransform>();
  // With the pivot on its left end, the line starts at its place in the node and its length
  // extends to the right.
  lineRect->pivot = {0.0f, 0.5f};
  lineRect->sizeDelta = {lineLength, layout.value("line_height", 14.0f)};
  node->m_BackgroundLine = Picture(line->transform(), "BackgroundLine_path");
  node->m_BackgroundLine->type = engine::Image::Type::Filled;
  node->m_BackgroundLine->fillOrigin = 1;
  node->m_UnlockLine = Picture(line->transform(), "UnlockLine_path");
  node->m_UnlockLine->type = engine::Image::Type::Filled;
  // The lines are decoration: they must not take presses meant for what they cross.
  for (engine::Image* image : {node->m_BackgroundLine, node->m_UnlockLine}) image->raycastTarget = false;
  auto* particles = Widget(line->transform(), "LineParticles", false);
  particles->GetComponent<engine::RectTransform>()->anchorMin = particles->GetComponent<engine::RectTransform>()->anchorMax = {0.0f, 0.5f};
  particles->AddComponent<engine::Image>()->raycastTarget = false;
  node->m_LineParticles = particles->AddComponent<cUIParticleSystem>();
  // The particles start switched off, like the gold label, the stars and the mini node below; a
  // new node shows its plain look.
  particles->SetActive(false);

  // Created after the line so that it is drawn over it. What follows hangs under this root, apart
  // from the line, so the two can be handled separately.
  auto* root = Widget(t, "Root");
  node->m_Root = &root->transform();
  auto* locked = Widget(root->transform(), "Locked_Holder");
  node->m_LockedHolder = locked;
  Picture(locked->transform(), "LockedDisc");
  Label(locked->transform(), "LockedNumber", number);
  auto* unlocked = Widget(root->transform(), "Unlocked_Holder");
  node->m_UnlockedHolder = unlocked;
  auto* buttonObject = Widget(unlocked->transform(), "Level_" + number + "_Button");
  buttonObject->AddComponent<engine::Image>();
  node->m_Button = buttonObject->AddComponent<engine::Button>();
  node->m_ButtonAnimator = CallToAction::Add(*buttonObject);
  Picture(buttonObject->transform(), "ButtonStroke_Sprite")->raycastTarget = false;
  // Both labels carry the same number in the same place, so one has to be off while the other
  // shows.
  node->m_LabelDefault = Label(buttonObject->transform(), "ButtonDefault_Text", number);
  node->m_LabelGold = Label(buttonObject->transform(), "ButtonGold_Text", number);
  node->m_LabelGold->gameObject().SetActive(false);

  auto* stars = Widget(root->transform(), "StarsHolder", false);
  for (int i = 0; i < 3; ++i) {
    // The empty star is made before its full one, so the full star lies on top. The same index
    // finds both in their arrays.
    auto* empty = Label(stars->transform(), "StarEmpty" + std::to_string(i) + "_Sprite", "\u2605");
    auto* full = Label(stars->transform(), "StarFull" + std::to_string(i) + "_Holder", "\u2605");
    node->m_StarsEmpty[static_cast<size_t>(i)] = &empty->gameObject();
    node->m_StarsFull[static_cast<size_t>(i)] = &full->gameObject();
    empty->gameObject().SetActive(false);
    full->gameObject().SetActive(false);
  }
  auto* mini = Widget(root->transform(), "MiniNode", false);
  node->m_MiniNodeHolder = mini;
  node->m_MiniNodeImage = Picture(mini->transform(), "MiniNodeImage");
  mini->SetActive(false);

  // Applied once the whole tree exists, since names can be matched only to objects already made.
  cPageArt::Apply(Entry(nodeArt, "art"), buttonStyle, *object, "LevelNode");
  // The button and its labels carry the level's number in their names: dressed by kind.
  cPageArt::Style(*buttonObject, Entry(nodeArt, "button"));
  // The name has to match the stroke picture made above, because the result of Find is used
  // without a test.
  cPageArt::Style(buttonObject->transform().Find("ButtonStroke_Sprite")->gameObject(), Entry(nodeArt, "stroke"));
  cPageArt::Style(node->m_LabelDefault->gameObject(), Entry(nodeArt, "label"));
  cPageArt::Style(node->m_LabelGold->gameObject(), Entry(nodeArt, "label_gold"));
  return node;
}

// ---------------------------------------------------------------- markers

cLevelSelectLineNode* BuildMarker(engine::Transform& line, Type type, const Json& layout, const Json& markerArt,
                                  const Json& buttonStyle) {
  const std::string name = kTypeNames[static_cast<size_t>(type)];
  auto* object = Widget(line, "Marker_" + name, false);
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->sizeDelta = Vec2(layout.value("marker_size", Json()), {56.0f, 56.0f});
  cLevelSelectLineNode* marker = nullptr;
  cLevelSelectLineSurgePointNode* points = nullptr;
  // For this kind both pointers refer to the same component. `points` stays null for the others,
  // and that selects the branch further down.
  if (type == Type::SurgePoint) marker = points = object->AddComponent<cLevelSelectLineSurgePointNode>();
  else marker = object->AddComponent<cLevelSelectLineNode>();
  marker->m_Type = type;
  marker->m_Animation = object->AddComponent<engine::Animation>();
  // The reveal clip plays on the marker itself. A star gate gets a second Animation on its locked
  // holder, so its click clip is separate from the reveal.
  marker->m_Animation->AddClip(cLevelSelectLineNode::kRevealClip, kRevealLength);
  auto& t = object->transform();
  marker->m_LockedHolder = Widget(t, "Locked_Holder");
  Picture(marker->m_LockedHolder->transform(), "Disc");
  marker->m_UnlockedHolder = Widget(t, "Unlocked_Holder");
  Picture(marker->m_UnlockedHolder->transform(), "Disc");
  // A gate's count, star and unlock button hang on the marker or its own holder rather than under
  // the unlocked look, so they do not depend on that look being on.
  if (type == Type::StarGate) {
    marker->m_Text = Label(t, "Count", "");
    Label(t, "Star", "\u2605");
    marker->m_GateClickAnimation = marker->m_LockedHolder->AddComponent<engine::Animation>();
    marker->m_GateClickAnimation->AddClip(cLevelSelectLineNode::kGateClickClip, kGateOpenLength);
    marker->m_StargateUnlockButtonHolder = Widget(t, "StargateUnlockButtonHolder");
    auto* button = Widget(marker->m_StargateUnlockButtonHolder->transform(), "StargateUnlockButton", false);
    button->AddComponent<engine::Image>();
    marker->m_StargateUnlockButton = button->AddComponent<engine::Button>();
    marker->m_Animator = CallToAction::Add(*button);
    Label(button->transform(), "Label", "");
    // The unlock button starts hidden, and its label is left empty here.
    marker->m_StargateUnlockButtonHolder->SetActive(false);
  } else if (points) {
    // Single and multiple points have separate holders, and the multiplier text exists only in the
    // second.
    points->m_SingleSPHolder = Widget(marker->m_UnlockedHolder->transform(), "SingleSP");
    Label(points->m_SingleSPHolder->transform(), "Label", "");
    points->m_MultiSPHolder = Widget(marker->m_UnlockedHolder->transform(), "MultiSP");
    Label(points->m_MultiSPHolder->transform(), "Label", "");
    points->m_MultiplierText = Label(points->m_MultiSPHolder->transform(), "Multiplier", "");
  } else {
    Label(marker->m_UnlockedHolder->transform(), "Label", "");
  }
  // Every kind gets a label on its locked look, so this stands outside the branches.
  Label(marker->m_LockedHolder->transform(), "Label", "");
  // Shared looks first, then the kind's own.
  cPageArt::Apply(Entry(markerArt, "art"), buttonStyle, *object, "Marker");
  cPageArt::Apply(Entry(markerArt, name.c_str()), buttonStyle, *object, "Marker " + name);
  // Called last, when the holders and texts are wired and dressed, so a new marker begins in its
  // locked look.
  marker->SetLockedState(true);
  return marker;
}

// ---------------------------------------------------------------- the level panel

cLevelSelectSidePanel* BuildSidePanel(engine::Transform& content) {
  auto* object = Widget(content, "SidePanel", false);
  object->AddComponent<engine::Image>();
  auto* panel = object->AddComponent<cLevelSelectSidePanel>();
  panel->m_RectTransform = object->GetComponent<engine::RectTransform>();
  panel->m_Animation = object->AddComponent<engine::Animation>();
  panel->m_Animation->AddClip(cLevelSelectSidePanel::kTransInClip, kPanelSlideLength);
  // Both directions of the slide have the same length, so the panel leaves as fast as it enters.
  panel->m_Animation->AddClip(cLevelSelectSidePanel::kTransOutClip, kPanelSlideLength);
  auto& t = object->transform();
  panel->m_VFXHolder = Widget(t, "VFX");
  panel->m_HeaderText = Label(t, "Header", "");
  panel->m_HeaderGoldText = Label(t, "HeaderGold", "");
  auto* stars = Widget(t, "Stars", false);
  for (int i = 0; i < 3; ++i) {
    Label(stars->transform(), "StarEmpty" + std::to_string(i), "\u2605");
    // Only the full stars are recorded, in index order. The empty ones stay beneath them and show
    // through when a full star is off.
    panel->m_StarObjects.push_back(&Label(stars->transform(), "Star" + std::to_string(i), "\u2605")->gameObject());
  }
  Label(t, "ScoreCaption", "");
  panel->m_ScoreText = Label(t, "Score", "0");
  panel->m_NextStarText = Label(t, "NextStar", "");
  cButton::Create(t, "PlayButton", cButton::eButton::LEVEL_SELECT_NODE_PLAY);
  cButton::CreateWayBack(t, "BackButton", cButton::eButton::LEVEL_SELECT_NODE_BACK);
  return panel;
}

}  // namespace

// Adds the screen component to `content` and returns the map, which holds the nodes, groups and
// panel. Without a layout file the error is logged and the map is built with no groups or nodes,
// but the panel and buttons are still made.
cLevelScrollMap* cCareerMapBuilder::Build(engine::GameObject& content) {
  // The files are read in place, never copied: the marker templates below keep them.
  static const Json none = Json::object();
  const auto artFile = engine::Resources::LoadJson(cPageArt::kArtFile);
  const Json& art = artFile ? *artFile : none;
  const Json& page = PageArt(art);
  const Json& buttonStyle = Entry(art, "button_style");
  const auto layoutFile = engine::Resources::LoadJson(kLayoutFile);
  if (!layoutFile) engine::Log::Error("[cCareerMapBuilder] (Build) No node layout in {0}", kLayoutFile);
  const Json& layout = layoutFile ? *layoutFile : none;
  const auto traits = cTraitsUpgradeData::Load();

  auto& c = content.transform();
  auto* screen = content.AddComponent<cLevelSelectScreen>();
  screen->m_TraitsUpgradeData = traits;

  // The strip: the map's rectangle is the viewport; the content is laid out once.
  auto* mapObject = Widget(c, "Map", false);
  mapObject->AddComponent<engine::Image>();
  auto* scroller = mapObject->AddComponent<engine::ScrollRect>();
  scroller->vertical = false;
  scroller->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* strip = Widget(mapObject->transform(), "Content", false);
  auto* stripRect = strip->GetComponent<engine::RectTransform>();
  // Anchored along the viewport's left edge at full height, with the pivot on that edge: a height
  // delta of 0 means as tall as the viewport, and added width extends to the right.
  stripRect->anchorMin = {0.0f, 0.0f};
  stripRect->anchorMax = {0.0f, 1.0f};
  stripRect->pivot = {0.0f, 0.5f};
  stripRect->sizeDelta = {0.0f, 0.0f};
  auto* row = strip->AddComponent<engine::HorizontalLayoutGroup>();
  // The row takes widths from the groups' LayoutElements. Forced width expansion is off so that
  // groups keep their authored width, which the node positions depend on; heights are stretched to
  // the strip.
  row->childControlWidth = row->childControlHeight = true;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = true;
  auto* fitter = strip->AddComponent<engine::ContentSizeFitter>();
  // Sizes the strip to the sum of its groups, which is what the scroller can travel over: three
  // groups of 1280 make 3840 units.
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroller->content = stripRect;
  scroller->viewport = mapObject->GetComponent<engine::RectTransform>();

  auto* map = mapObject->AddComponent<cLevelScrollMap>();
  map->m_Scroller = scroller;
  map->m_ViewportRect = scroller->viewport;
  map->m_ContentRect = stripRect;
  map->m_ContentSizeFitter = fitter;
  map->m_LayoutGroup = row;
  map->m_TraitsUpgradeData = traits;
  map->m_LevelSelectScreen = screen;

  // Groups and nodes, in level order; each line runs to the next node, across groups too.
  const Json& nodeArt = Entry(page, "node");
  const Json& groups = List(layout, "groups");
  const Json& groupColours = List(nodeArt, "group_colours");
  std::vector<std::pair<engine::Transform*, glm::vec2>> places;
  std::vector<float> across;  // each node's x along the whole strip
  float offset = 0.0f;
  for (size_t g = 0; g < groups.size(); ++g) {
    auto* group = Widget(strip->transform(), "Group_" + std::to_string(g + 1), false);
    auto* groupRect = group->GetComponent<engine::RectTransform>();
    groupRect->pivot = {0.0f, 0.5f};
    const float width = groups[g].value("width", 1280.0f);
    group->AddComponent<engine::LayoutElement>()->preferredWidth = width;
    auto* turf = group->AddComponent<engine::Image>();
    // The colours repeat: with three of them, the fourth group (g = 3) takes the first again. The
    // test for an empty list also keeps the remainder from dividing by zero.
    if (!groupColours.empty()) turf->SetColor(cPageArt::ReadColour(groupColours[g % groupColours.size()], turf->color()));
    map->m_Groups.push_back(groupRect);
    for (const Json& at : List(groups[g], "nodes")) {
      const glm::vec2 p = Vec2(at, {0.0f, 0.0f});
      places.emplace_back(&group->transform(), p);
      // Group positions become strip positions: a node at x = 100 in the second group, after a
      // first group of 1280, is stored as 1380.
      across.push_back(offset + p.x);
    }
    offset += width;
  }
  // Nodes are built in a second pass because a line's length needs the next node's position, which
  // may lie in the next group.
  for (size_t k = 0; k < places.size(); ++k) {
    // A node at 1200 followed by one at 1380 gets a line of 180. The last node has no successor,
    // so its line has length 0.
    const float length = k + 1 < across.size() ? across[k + 1] - across[k] : 0.0f;
    map->m_Nodes.push_back(
        BuildNode(*places[k].first, static_cast<int>(k), places[k].second, layout, length, nodeArt, buttonStyle));
  }

  // The marker kinds, made under a node's line on the map's first frame.
  const Json& markerArt = Entry(page, "markers");
  // Slot i makes the kind whose enum value is i. The pointers lead into the two files or to static
  // empty values, never to Build's local references, and the captured files keep them valid after
  // Build returns.
  for (size_t i = 0; i < map->m_LineNodeTemplates.size(); ++i)
    map->m_LineNodeTemplates[i] = [type = static_cast<Type>(i), artFile, layoutFile, layout = &layout,
                                   markerArt = &markerArt, buttonStyle = &buttonStyle](engine::Transform& line) {
      return BuildMarker(line, type, *layout, *markerArt, *buttonStyle);
    };

  // The panel and the buttons below are children of the content and not of the strip, so they stay
  // in place while the map scrolls. Being made after the map, they are drawn over it.
  map->m_LevelSidePanel = BuildSidePanel(c);
  screen->m_HomeButton = &cButton::CreateWayBack(c, "HomeButton", cButton::eButton::SET_GAME_STATE, S::TITLE_SCREEN)->gameObject();
  auto* traitsButton = cButton::Create(c, "TraitsButton", cButton::eButton::SET_GAME_STATE, S::TRAITS);
  traitsButton->gameObject().AddComponent<cTraitsButton>();  // dead until the player has signed up
  screen->m_TraitsButton = &traitsButton->gameObject();
  // The animator is kept on the screen component, so the button's call to action can be driven
  // from there.
  screen->m_TraitButtonAnimator = CallToAction::Add(traitsButton->gameObject());
  // The sponsor challenges: a player's first press gives him the tutorial set; later
  // openings of the page draw a new set when the running one has expired.
  cButton::Create(c, "SponsorsButton", cButton::eButton::SET_GAME_STATE, S::SPONSORS)
      ->gameObject()
      .AddComponent<cSponsorsButton>();
  return map;
}

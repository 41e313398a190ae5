#pragma once
// Builds the career map page's objects under its content: the scrolling strip with
// its groups and nodes (laid out by "ui/career_map.json"), the marker kinds, the level
// panel and the page's buttons, dressed by the page art's "node" and "markers" entries.
namespace engine {
class GameObject;
}
class cLevelScrollMap;

class cCareerMapBuilder {
public:
  static constexpr const char* kLayoutFile = "ui/career_map.json";

  static cLevelScrollMap* Build(engine::GameObject& content);
};

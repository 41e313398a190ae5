#pragma once
// The page templates, by the names the draw-order list uses. Each builds a page root
// (cPage, animator) whose first child is the content with its own canvas; pages with
// no screen of their own yet are the standard empty page.
#include "ui/cUIManager.h"

#include <string>

class cPageTemplates {
public:
  // An empty function for a name no template has. The page comes dressed in its
  // art (cPageArt).
  static cUIManager::PageTemplate Find(const std::string& name);
  // The root and content of a page, with the standard transition controller.
  static engine::GameObject* BuildStandardPage(cPage::ePage page);

  static constexpr const char* kTransitionController = "ui/page_transition.json";
};

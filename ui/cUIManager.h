#pragma once
// The page manager: creates every page once at start-up from the authored draw-order
// list (list position = sibling position = canvas sorting order, later on top) and is
// the one front door through which pages are shown and hidden. No page stack: whoever
// shows a page hides it.
#include "engine/Component.h"
#include "ui/cPage.h"
#include "ui/widgets/cTextUpdater.h"

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class CanvasScaler;
}  // namespace engine
class cCoinsDisplay;

class cUIManager : public engine::Component {
public:
  // A page template builds the root object of the page with this id (with its cPage)
  // and returns it.
  using PageTemplate = std::function<engine::GameObject*(cPage::ePage)>;
  struct sPageResource {
    cPage::ePage m_Type = cPage::ePage::NOT_SET;
    std::string m_PrefabName;
    PageTemplate m_Prefab;  // empty when the named template does not exist
  };
  // The authored list: [{"page": "TITLE_SCREEN", "template": "TitleScreen"}, ...];
  // templates are looked up by name with `findTemplate`.
  static std::vector<sPageResource> ReadPageDrawOrder(const nlohmann::json& list,
                                                      const std::function<PageTemplate(const std::string&)>& findTemplate);

  void Awake() override;
  void Start() override;

  void ShowPage(cPage::ePage page);
  void HidePage(cPage::ePage page);
  // Show and hide through the registered page manager; nothing when there is none.
  static void Show(cPage::ePage page);
  static void Hide(cPage::ePage page);
  static void HideIfActive(cPage::ePage page);
  bool IsPageActive(cPage::ePage page) const;
  int GetActivePageCount() const;
  int GetPageShownCount(cPage::ePage page) const;
  bool IsTransitioning() const;
  cPage* TryGetPage(cPage::ePage page) const;
  engine::Animator* TryGetPageAnimator(cPage::ePage page) const;
  const std::vector<sPageResource>& GetPageDrawOrder() const { return m_PageDrawOrder; }
  void RegisterPage(cPage::ePage page, cPage* pageObject);
  // The registered pages, in registration order.
  const std::vector<engine::Handle<cPage>>& GetPageList() const { return m_PageList; }

  // Texts reached by their type; the first of each type wins.
  void RegisterText(cTextUpdater::eText text, cTextUpdater* textUpdater);
  void UpdateText(cTextUpdater::eText text, int value);
  // A null text refreshes the label from the player's settings instead.
  void UpdateText(cTextUpdater::eText text, const char* value);

  // Every coin counter registers itself when it is made.
  void RegisterCoinsDisplay(cCoinsDisplay* item);
  // Each counter drops its held amount at the next coin balance change.
  void RefreshCoinsDisplayAfterPurchase();
  const std::vector<engine::Handle<cCoinsDisplay>>& GetCoinsDisplays() const { return m_CoinsList; }

  engine::Transform* FindUIHolder();
  // The device's safe-area insets (pixels), reported by the app shell.
  static void SetSafeAreas(float fTop, float fBottom, float fLeft, float fRight);
  // The insets in canvas units, for the safe-area frames.
  void RecalculateUIBorders();
  // Canvas units per device pixel for the safe-area borders.
  static float SafeBorderFactor(float screenHeightPixels, float holderHeightUnits);

  std::vector<sPageResource> m_PageDrawOrder;  // set when the scene is built
  engine::Transform* m_UIHolder = nullptr;
  engine::CanvasScaler* m_CanvasScaler = nullptr;
  glm::vec2 m_OriginalReferenceRes{0.0f, 0.0f};
  engine::Camera* m_UICamera = nullptr;  // set when the scene is built, else found by name
  static inline float m_SafeBorderTop = 0.0f, m_SafeBorderBottom = 0.0f, m_SafeBorderLeft = 0.0f,
                      m_SafeBorderRight = 0.0f;
  float m_UIBorderTop = 0.0f, m_UIBorderBottom = 0.0f, m_UIBorderLeft = 0.0f, m_UIBorderRight = 0.0f;

private:
  std::map<cPage::ePage, engine::Handle<cPage>> m_Pages;
  std::vector<engine::Handle<cPage>> m_PageList;
  std::map<cTextUpdater::eText, engine::Handle<cTextUpdater>> m_TextToUpdate;
  std::vector<engine::Handle<cCoinsDisplay>> m_CoinsList;

  // The top bar's title from the page shown, and its home button from the game state.
  void UpdateTopBar(const cPage* shown) const;
};

#pragma once
// The one popup of the game (allow notifications, rate the game, purchase
// confirmations, notices) on the page RATE_ME_SCREEN. Callers describe a popup as a
// content record and queue it; the queue shows one at a time, first in first out,
// and the next one 0.5 s after the page's content has switched off.
#include "engine/Component.h"
#include "progression/cTraitsUpgradeData.h"
#include "progression/eTrait.h"
#include "ui/IAwake.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine
class cButton;

enum class ePopupText : int { Text = 0, TextAndItem = 1 };
enum class ePopupItem : int { None = 0, Generic = 1, Stars = 2, SurgePointCost = 3 };
enum class ePopupButtons : int { YesNO = 0, Ok = 1, LaterYes = 2 };

class cGenericPopupScreen : public engine::Component, public IAwake {
public:
  enum class eState : int {
    Generic = 0,
    RecieveSurgePoint = 1,
    TraitPurchase = 2,
    RateMe = 3,
    Quit = 4,
    Notifications = 5,
    KitPurchase = 6,
    InsufficientSurgePoints = 7,
    TraitUnlocked = 8,
    TraitUpgradeRequired = 9,
  };
  using Callback = std::function<void()>;
  // The smallest size a long message is set in to fit the panel.
  static constexpr int kMessageMinFontSize = 18;

  struct cPopupContent {
    eState m_State = eState::Generic;
    std::string m_Text;
    std::string m_SurgepointText;
    std::shared_ptr<engine::Sprite> m_Sprite;
    Callback m_PosCallback;
    Callback m_NegCallback;
    ePopupText m_TextLayout = ePopupText::Text;
    ePopupItem m_ItemLayout = ePopupItem::None;
    ePopupButtons m_ButtonsLayout = ePopupButtons::Ok;
  };

  void OnAwake() override;
  void OnDisable() override;

  void SetupNotificationPopup();
  void SetupRateMe();
  void SetupTraitPurchaseConfirmation(int cost, const std::string& trait);
  void SetupKitPurchaseConfirmation(int cost, const std::string& kit);
  void SetupInsufficientSurgePoints(const std::string& item);
  void SetupQuitConfirmation();
  void SetupTraitUnlockedPopup(cTraitsUpgradeData::eTraitUnlock trait);
  void SetupGeneric(const std::string& text, std::shared_ptr<engine::Sprite> picture, Callback positiveCallback,
                    Callback negativeCallback, ePopupText textLayout, ePopupItem itemLayout,
                    ePopupButtons buttonLayout);
  void SetupRequireTraitLevelPopup(const std::string& text, eTrait trait, Callback positiveCallback,
                                   Callback negativeCallback);
  void SetupSurgePointFTUEPopup(int surgePointsEarned);

  void QueuePopup(cPopupContent content);
  void PokeQueue();
  // The answer to the popup now presented (POPUP_YES true, POPUP_NO false).
  void OnResponseButtonPressed(bool accept);

  size_t QueuedCount() const { return m_PopupQueue.size(); }

  eState m_State = eState::Generic;
  engine::Text* m_TopText = nullptr;
  engine::Text* m_MiddleText = nullptr;
  engine::GameObject* m_StarsHolder = nullptr;
  engine::GameObject* m_SurgePointsHolder = nullptr;
  engine::GameObject* m_GenericImageHolder = nullptr;
  engine::Text* m_SurgePointsCostText = nullptr;
  engine::Image* m_GenericImage = nullptr;
  // One per skill in eTrait order.
  std::vector<std::shared_ptr<engine::Sprite>> m_TraitSprites;
  cButton* m_NoButton = nullptr;
  cButton* m_YesButton = nullptr;
  cButton* m_OkButton = nullptr;
  engine::Text* m_NoButtonText = nullptr;
  Callback m_PositiveCallback;
  Callback m_NegativeCallback;
  float m_fOnDisablePokeQueueDelay = 0.5f;

private:
  void PresentPopup(cPopupContent content);
  void OnShowPopup();
  void SetTextLayout(ePopupText layout);
  void SetItemLayout(ePopupItem layout);
  void SetButtonLayout(ePopupButtons layout);
  void SetText(const cPopupContent& content);

  std::deque<cPopupContent> m_PopupQueue;
};

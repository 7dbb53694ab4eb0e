/*
 * Draws the missile display: markers over units, two lock cursors and the lamps of a salvo. SetUp
 * comes first, because it hands the marker template to the icon store, records where each cursor
 * rests and makes the lamps. BeginPass then sets the size that markers drawn afterwards take and
 * recycles those whose units are gone. Drawing a unit finds or spawns its marker and rewrites its
 * look, while FollowUnits only moves markers that exist. Both place a marker through PanelPoint.
 */
#include "weapons/hud/AimSystemHUDInfo.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

// Positions of the children in the marker template, so the template's order and these values must
// change together. Child 4 is not written here, hence the gap.
enum MarkerChild { kLabel = 0, kName = 1, kHealth = 2, kHealthBar = 3, kDistance = 5 };

constexpr float kUnitsPerKilometre = 1000;

// The child must exist and carry a Text. The widget is handed back so that a caller can colour it
// in the same statement.
Text& Write(const SceneObject& marker, MarkerChild child, std::string text) {
  Text& widget = *marker.Child(child)->GetComponent<Text>();
  widget.SetText(std::move(text));
  return widget;
}

}  // namespace

void AimSystemHUDInfo::UISpriteItem::Describe(TypeInfo<UISpriteItem>& type) {
  type.Field("sprite", &UISpriteItem::sprite).Field("color", &UISpriteItem::color);
}

namespace {

// Registers what both cursors inherit. It is a template because the description belongs to the
// derived type, and returning that same type lets the caller go on chaining its own fields.
template <class Cursor>
TypeInfo<Cursor>& DescribeCursor(TypeInfo<Cursor>& type) {
  return type.Field("aimCursor", &Cursor::aimCursor)
      .Field("aimCursorSpeed", &Cursor::aimCursorSpeed)
      .Field("targetLockedUISpriteItem", &Cursor::targetLockedUISpriteItem);
}

}  // namespace

void AimSystemHUDInfo::AimSingleTargetHUDInfo::Describe(TypeInfo<AimSingleTargetHUDInfo>& type) {
  DescribeCursor(type).Field("aimSingleTargetPanel", &AimSingleTargetHUDInfo::aimSingleTargetPanel);
}

void AimSystemHUDInfo::AimMultiTargetHUDInfo::Describe(TypeInfo<AimMultiTargetHUDInfo>& type) {
  DescribeCursor(type)
      .Field("aimMultiTargetPanel", &AimMultiTargetHUDInfo::aimMultiTargetPanel)
      .Field("missileAimUIPanel", &AimMultiTargetHUDInfo::missileAimUIPanel)
      .Field("missileAimUI", &AimMultiTargetHUDInfo::missileAimUI)
      .Field("missileAimUIItemUnLockedColor", &AimMultiTargetHUDInfo::missileAimUIItemUnLockedColor)
      .Field("missileAimUIItemLockedColor", &AimMultiTargetHUDInfo::missileAimUIItemLockedColor);
}

// Lamps are appended, so a second call would add to the row instead of replacing it.
void AimSystemHUDInfo::AimMultiTargetHUDInfo::MakeLamps(int salvoSize) {
  for (int i = 0; i < salvoSize; ++i) {
    m_MissileAimUIImageArray.push_back(Instantiate(missileAimUI, missileAimUIPanel)->GetComponent<Image>());
  }
  ShowLocks(0);
}

// With four lamps, a count of 2 lights lamps 0 and 1; a count above four lights them all, and 0 or
// less lights none.
void AimSystemHUDInfo::AimMultiTargetHUDInfo::ShowLocks(int count) const {
  for (int i = 0; i < m_MissileAimUIImageArray.Count(); ++i) {
    m_MissileAimUIImageArray[i]->SetColor(i < count ? missileAimUIItemLockedColor
                                                    : missileAimUIItemUnLockedColor);
  }
}

bool AimSystemHUDInfo::LockCursor::IsShown() const { return aimCursor->Owner().IsActive(); }

bool AimSystemHUDInfo::LockCursor::FlyTo(Vec2 point) const {
  aimCursor->Owner().SetActive(true);
  // At 200 units a second, a frame of 0.02 seconds allows 4 units of travel. The point may differ
  // from call to call, so the cursor can chase a moving target.
  const Vec2 position = MoveTowards(aimCursor->AnchoredPosition(), point, aimCursorSpeed * Time::Delta());
  aimCursor->SetAnchoredPosition(position);
  // Exact equality relies on MoveTowards landing on the point itself in the last step.
  return position == point;
}

void AimSystemHUDInfo::LockCursor::Reset() const {
  aimCursor->SetAnchoredPosition(AimCursorOriginalAnchoredPos);
  aimCursor->Owner().SetActive(false);
}

void AimSystemHUDInfo::Describe(TypeInfo<AimSystemHUDInfo>& type) {
  type.Field("UICamera", &AimSystemHUDInfo::UICamera)
      .Field("UIPanel", &AimSystemHUDInfo::UIPanel)
      .Field("UIItemTemplate", &AimSystemHUDInfo::UIItemTemplate)
      .Field("unitUIItemSizeScale", &AimSystemHUDInfo::unitUIItemSizeScale)
      .Field("targetUISpriteItem", &AimSystemHUDInfo::targetUISpriteItem)
      .Field("targetUILabelName", &AimSystemHUDInfo::targetUILabelName)
      .Field("targetUILabelColor", &AimSystemHUDInfo::targetUILabelColor)
      .Field("allyUISpriteItem", &AimSystemHUDInfo::allyUISpriteItem)
      .Field("allyUILabelName", &AimSystemHUDInfo::allyUILabelName)
      .Field("allyUILabelColor", &AimSystemHUDInfo::allyUILabelColor)
      .Field("aimSingleTargetHUDInfo", &AimSystemHUDInfo::aimSingleTargetHUDInfo)
      .Field("aimMultiTargetHUDInfo", &AimSystemHUDInfo::aimMultiTargetHUDInfo);
}

void AimSystemHUDInfo::SetUp(int salvoSize) {
  markers.SetUp(UIItemTemplate, UIPanel->Owner());
  BeginPass();
  for (LockCursor* cursor :
       std::initializer_list<LockCursor*>{&aimSingleTargetHUDInfo, &aimMultiTargetHUDInfo}) {
    // Must be read before Reset, which would otherwise move the cursor to a position not yet
    // recorded.
    cursor->AimCursorOriginalAnchoredPos = cursor->aimCursor->AnchoredPosition();
    cursor->Reset();
  }
  aimMultiTargetHUDInfo.MakeLamps(salvoSize);
}

int AimSystemHUDInfo::BeginPass() {
  // Both sides get the same length: a panel of 1920 by 1080 has a diagonal of about 2203, and 0.03
  // of that is about 66 units.
  m_UnitUIItemSize = Vec2(Length(UIPanel->Size()) * unitUIItemSizeScale);
  aimSingleTargetHUDInfo.aimCursor->SetSize(m_UnitUIItemSize);
  aimMultiTargetHUDInfo.aimCursor->SetSize(m_UnitUIItemSize);
  return markers.RemoveInvalid();
}

Ref<Pool> AimSystemHUDInfo::UIItemPool() const { return PoolOf(UIItemTemplate); }

void AimSystemHUDInfo::DrawObjectCorrespondingUIItemOnScreen(Ref<SceneObject> object,
                                                             const std::string& label,
                                                             const std::string& name, Color labelColor,
                                                             const UISpriteItem& spriteItem, bool flash,
                                                             int health, int maxHealth, float distance) {
  const Vec2 point = PanelPoint(*object);
  SceneObject& marker = markers.For(object);
  UpdateUIItem(spriteItem.sprite, label, name, spriteItem.color, labelColor, point, marker, distance, health,
               maxHealth);
  marker.GetComponent<Animator>()->SetBool("flash", flash);
}

void AimSystemHUDInfo::UpdateUIItem(Ref<Texture> sprite, const std::string& label, const std::string& name,
                                    Color spriteColor, Color labelColor, Vec2 panelPoint, SceneObject& marker,
                                    float distance, int health, int maxHealth) const {
  // A pooled marker may still carry another unit's look, so its place, picture, texts and bar are
  // written again on each draw.
  marker.SetParent(UIPanel->Owner(), KeepPose::Local);
  marker.SetLocalScale(Vec3(1));
  UiRect& rect = UiRect::Of(marker);
  // Anchored to the middle, because PanelPoint measures from there.
  rect.SetAnchors({Vec2(0.5f), Vec2(0.5f)});
  rect.SetAnchoredPosition(panelPoint);
  rect.SetSize(m_UnitUIItemSize);
  Image& frame = *marker.GetComponent<Image>();
  frame.SetPicture(sprite);
  frame.SetColor(spriteColor);

  Write(marker, kLabel, label).SetColor(labelColor);
  Write(marker, kName, name).SetColor(labelColor);
  Write(marker, kDistance, ToText(distance / kUnitsPerKilometre, 2) + "km").SetColor(labelColor);
  Write(marker, kHealth, std::to_string(health));
  Slider& bar = *marker.Child(kHealthBar)->GetComponent<Slider>();
  // The maximum goes first, so that the value is not held against the range of the last unit
  // shown.
  bar.SetMaxValue(maxHealth);
  bar.SetValue(health);
  // A marker drawn without health would read as a dead unit: its figure goes with its bar and distance.
  for (const MarkerChild child : {kHealth, kHealthBar, kDistance})
    marker.Child(child)->SetActive(health != 0);
}

void AimSystemHUDInfo::FollowUnits() const {
  for (const auto& [unit, marker] : markers.All()) {
    if (unit && marker) UiRect::Of(*marker).SetAnchoredPosition(PanelPoint(*unit));
  }
}

Vec2 AimSystemHUDInfo::PanelPoint(const SceneObject& unit) const {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera, or when the panel gives no point, the result is the middle of the
  // panel.
  if (!camera) return {};
  const Vec2 screen(camera->WorldToScreen(unit.Position()));
  return UIPanel->ScreenToLocal(screen, UICamera ? &*UICamera : nullptr).value_or(Vec2());
}

}  // namespace zelmar

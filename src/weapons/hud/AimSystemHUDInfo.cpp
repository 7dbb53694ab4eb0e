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
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {
namespace {

enum MarkerChild { kLabel = 0, kName = 1, kHealth = 2, kHealthBar = 3, kDistance = 5 };

constexpr float kUnitsPerKilometre = 1000;

constexpr float kLineHeight = 16;
constexpr float kLineGap = 4;
/// A marker whose box would lie over another's is drawn this much smaller, as a pip beside it.
constexpr float kPipScale = 0.4f;

float TextWidth(const SceneObject& marker, MarkerChild child) {
  const Ref<SceneObject> line = marker.Child(child);
  return line->IsActive() ? line->GetComponent<Text>()->PreferredSize().x : 0;
}

/// The space that a marker fills with its box, the label over it, the name under it and the readings on its
/// right, in the panel's units.
Rect TextArea(SceneObject& marker) {
  const Vec2 middle = UiRect::Of(marker).AnchoredPosition();
  const Vec2 box = UiRect::Of(marker).Size() * 0.5f;
  const float across = std::max({box.x, TextWidth(marker, kLabel) * 0.5f, TextWidth(marker, kName) * 0.5f});
  const float readings = std::max(TextWidth(marker, kHealth), TextWidth(marker, kDistance));
  const float right = readings > 0 ? box.x + kLineGap + std::max(readings, box.x * 2) : across;
  const float up = box.y + kLineGap + kLineHeight;
  return {middle - Vec2(across, up), middle + Vec2(std::max(across, right), up)};
}

Rect BoxArea(SceneObject& marker, Vec2 size) {
  const Vec2 middle = UiRect::Of(marker).AnchoredPosition();
  return {middle - size * 0.5f, middle + size * 0.5f};
}

/// A unit named by its side ("Enemy", "Ally C17") is not called so on its marker, whose label and colour say
/// it already.
std::string NameBeside(const std::string& name, const std::string& side) {
  if (name == side) return {};
  if (name.starts_with(side + ' ')) return name.substr(side.size() + 1);
  return name;
}

Text& Write(const SceneObject& marker, MarkerChild child, std::string text) {
  Text& widget = *marker.Child(child)->GetComponent<Text>();
  widget.SetText(std::move(text));
  return widget;
}

}  // namespace

void AimSystemHUDInfo::UISpriteItem::Describe(TypeInfo<UISpriteItem>& type) {
  type.Field("sprite", &UISpriteItem::sprite).Field("color", &UISpriteItem::color);
}

void AimSystemHUDInfo::LockCursor::Describe(TypeInfo<LockCursor>& type) {
  type.Field("aimCursor", &LockCursor::aimCursor)
      .Field("aimCursorSpeed", &LockCursor::aimCursorSpeed)
      .Field("targetLockedUISpriteItem", &LockCursor::targetLockedUISpriteItem);
}

bool AimSystemHUDInfo::LockCursor::IsShown() const { return aimCursor->Owner().IsActive(); }

bool AimSystemHUDInfo::LockCursor::FlyTo(Vec2 point) const {
  aimCursor->Owner().SetActive(true);
  const Vec2 position = MoveTowards(aimCursor->AnchoredPosition(), point, aimCursorSpeed * Time::Delta());
  aimCursor->SetAnchoredPosition(position);
  return position == point;
}

void AimSystemHUDInfo::LockCursor::Reset() const {
  aimCursor->SetAnchoredPosition(AimCursorOriginalAnchoredPos);
  aimCursor->Owner().SetActive(false);
}

void AimSystemHUDInfo::Describe(TypeInfo<AimSystemHUDInfo>& type) {
  type.Field("UIPanel", &AimSystemHUDInfo::UIPanel)
      .Field("UIItemTemplate", &AimSystemHUDInfo::UIItemTemplate)
      .Field("unitUIItemSizeScale", &AimSystemHUDInfo::unitUIItemSizeScale)
      .Field("targetUISpriteItem", &AimSystemHUDInfo::targetUISpriteItem)
      .Field("targetUILabelName", &AimSystemHUDInfo::targetUILabelName)
      .Field("targetUILabelColor", &AimSystemHUDInfo::targetUILabelColor)
      .Field("allyUISpriteItem", &AimSystemHUDInfo::allyUISpriteItem)
      .Field("allyUILabelName", &AimSystemHUDInfo::allyUILabelName)
      .Field("allyUILabelColor", &AimSystemHUDInfo::allyUILabelColor)
      .Field("aimSingleTargetHUDInfo", &AimSystemHUDInfo::aimSingleTargetHUDInfo)
      .Field("aimMultiTargetHUDInfo", &AimSystemHUDInfo::aimMultiTargetHUDInfo)
      .Field("aimMultiTargetPanel", &AimSystemHUDInfo::aimMultiTargetPanel)
      .Field("missileAimUIPanel", &AimSystemHUDInfo::missileAimUIPanel)
      .Field("missileAimUI", &AimSystemHUDInfo::missileAimUI)
      .Field("missileAimUIItemUnLockedColor", &AimSystemHUDInfo::missileAimUIItemUnLockedColor)
      .Field("missileAimUIItemLockedColor", &AimSystemHUDInfo::missileAimUIItemLockedColor);
}

void AimSystemHUDInfo::SetUp(int salvoSize) {
  markers.SetUp(UIItemTemplate, UIPanel->Owner());
  BeginPass();
  for (LockCursor* cursor : {&aimSingleTargetHUDInfo, &aimMultiTargetHUDInfo}) {
    cursor->AimCursorOriginalAnchoredPos = cursor->aimCursor->AnchoredPosition();
    cursor->Reset();
  }
  for (int i = 0; i < salvoSize; ++i) {
    m_MissileAimUIImageArray.push_back(Instantiate(missileAimUI, missileAimUIPanel)->GetComponent<Image>());
  }
  ShowLocks(0);
}

void AimSystemHUDInfo::BeginPass() {
  m_UnitUIItemSize = Vec2(Length(UIPanel->Size()) * unitUIItemSizeScale);
  aimSingleTargetHUDInfo.aimCursor->SetSize(m_UnitUIItemSize);
  aimMultiTargetHUDInfo.aimCursor->SetSize(m_UnitUIItemSize);
  markers.RemoveInvalid();
}

void AimSystemHUDInfo::DrawAlly(Ref<SceneObject> unit) {
  DrawMarker(unit, allyUISpriteItem, allyUILabelName, allyUILabelColor, {})
      .GetComponent<Animator>()
      ->SetBool("flash", false);
}

void AimSystemHUDInfo::DrawTarget(Ref<SceneObject> unit, const UISpriteItem& look, bool flash,
                                  const Readings& readings) {
  DrawMarker(unit, look, targetUILabelName, targetUILabelColor, readings)
      .GetComponent<Animator>()
      ->SetBool("flash", flash);
}

SceneObject& AimSystemHUDInfo::DrawMarker(Ref<SceneObject> unit, const UISpriteItem& look,
                                          const std::string& label, Color labelColor,
                                          const Readings& readings) {
  SceneObject& marker = markers.For(unit);
  UiRect::Of(marker).SetAnchoredPosition(PanelPoint(*unit));
  UiRect::Of(marker).SetSize(m_UnitUIItemSize);
  Image& frame = *marker.GetComponent<Image>();
  frame.SetPicture(look.sprite);
  frame.SetColor(look.color);

  Write(marker, kLabel, label).SetColor(labelColor);
  Write(marker, kName, NameBeside(unit->Name(), unit->Tag())).SetColor(labelColor);
  Write(marker, kDistance, ToText(readings.distance / kUnitsPerKilometre, 2) + "km").SetColor(labelColor);
  Write(marker, kHealth, std::to_string(readings.health));
  Slider& bar = *marker.Child(kHealthBar)->GetComponent<Slider>();
  bar.SetMaxValue(readings.maxHealth);
  bar.SetValue(readings.health);
  for (const MarkerChild child : {kHealth, kHealthBar, kDistance})
    marker.Child(child)->SetActive(readings.health != 0);
  return marker;
}

void AimSystemHUDInfo::FollowUnits() const {
  for (const auto& [unit, marker] : markers.All()) {
    if (unit && marker) UiRect::Of(*marker).SetAnchoredPosition(PanelPoint(*unit));
  }
  Declutter();
}

// The selected target keeps its texts, then the nearest units; a marker whose texts would run into those of
// one before it shows only its box, and one whose box would lie over another's shrinks to a pip.
void AimSystemHUDInfo::Declutter() const {
  const Ref<Camera> camera = Camera::Main();
  std::vector<std::pair<float, SceneObject*>> order;
  for (const auto& [unit, marker] : markers.All()) {
    if (!unit || !marker) continue;
    const bool selected = marker->Child(kHealth)->IsActive();
    const float distance = camera ? Distance(camera->Owner().Position(), unit->Position()) : 0;
    order.emplace_back(selected ? -1 : distance, marker.Get());
  }
  std::ranges::sort(order, {}, [](const auto& entry) { return entry.first; });

  std::vector<Rect> taken;
  const auto isClear = [&taken](const Rect& area) {
    return std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); });
  };
  // The panel ends where the objective's strip begins: a marker high on the screen stops under it, label and
  // all.
  const float highest = UIPanel->Area().max.y - m_UnitUIItemSize.y * 0.5f - kLineGap - kLineHeight;
  // Markers stop no touches, so the controls found once serve them all as they move.
  std::optional<TouchCover> controls;
  for (const auto& [distance, marker] : order) {
    UiRect& rect = UiRect::Of(*marker);
    rect.SetSize(m_UnitUIItemSize);
    if (rect.AnchoredPosition().y > highest) rect.SetAnchoredPosition({rect.AnchoredPosition().x, highest});
    for (const MarkerChild child : {kLabel, kName}) marker->Child(child)->SetActive(true);
    const Rect area = TextArea(*marker);
    const bool clear = isClear(area);
    for (const MarkerChild child : {kLabel, kName}) marker->Child(child)->SetActive(clear);
    if (clear) {
      taken.push_back(area);
      KeepNameClearOfControls(*marker, controls);
      continue;
    }
    const Rect box = BoxArea(*marker, m_UnitUIItemSize);
    if (isClear(box)) {
      taken.push_back(box);
    } else {
      rect.SetSize(m_UnitUIItemSize * kPipScale);
    }
  }
}

// A name wider than its box that would run under a button at the side of the screen ends at the box's edge.
void AimSystemHUDInfo::KeepNameClearOfControls(SceneObject& marker, std::optional<TouchCover>& controls) {
  UiRect& line = UiRect::Of(*marker.Child(kName));
  line.SetAnchoredPosition({0, line.AnchoredPosition().y});
  const float halfText = TextWidth(marker, kName) * 0.5f;
  const float overhang = halfText - UiRect::Of(marker).Size().x * 0.5f;
  if (overhang <= 0) return;
  const Vec2 middle = line.Area().Center();
  if (!controls) controls = Ui::Get().FindCover();
  const auto covered = [&](float x) { return controls->Covers(line.LocalToScreen(middle + Vec2(x, 0))); };
  if (covered(halfText)) {
    line.SetAnchoredPosition({-overhang, line.AnchoredPosition().y});
  } else if (covered(-halfText)) {
    line.SetAnchoredPosition({overhang, line.AnchoredPosition().y});
  }
}

void AimSystemHUDInfo::ShowLocks(int count) const {
  for (int i = 0; i < m_MissileAimUIImageArray.Count(); ++i) {
    m_MissileAimUIImageArray[i]->SetColor(i < count ? missileAimUIItemLockedColor
                                                    : missileAimUIItemUnLockedColor);
  }
}

Vec2 AimSystemHUDInfo::PanelPoint(const SceneObject& unit) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  return UIPanel->ScreenToLocal(Vec2(camera->WorldToScreen(unit.Position()))).value_or(Vec2());
}

}  // namespace zelmar

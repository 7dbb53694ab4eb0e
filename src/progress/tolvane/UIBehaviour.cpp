/*
 * Fills a list by copying a template object for each entry and keeping the copies in a map by
 * index, so that a later fill reuses them. SetData passes each entry's options to AddItem, which
 * makes a copy if the index is new, hands it the options and shows it. Clear and Remove only
 * switch copies off. When the list's object has a layout group, each added entry also asks for the
 * height to be fitted a moment later.
 */
#include "progress/tolvane/UIBehaviour.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace zelmar {
namespace {
constexpr float kHeightDelaySeconds = 0.1f;
}

void UIBehaviourOptions::Describe(TypeInfo<UIBehaviourOptions>& type) {
  type.Field("index", &UIBehaviourOptions::index).Field("itemId", &UIBehaviourOptions::itemId);
}

void DataListOptions::Describe(TypeInfo<DataListOptions>& type) {
  type.Field("index", &DataListOptions::index)
      .Field("itemId", &DataListOptions::itemId)
      .Field("template", &DataListOptions::entryTemplate)
      .Field("list", &DataListOptions::list);
}

void UIBehaviour::Describe(TypeInfo<UIBehaviour>& type) {
  type.Field("rectTransform", &UIBehaviour::rectTransform)
      .Operation("Refresh", &UIBehaviour::Refresh)
      .Operation("GetItemId", &UIBehaviour::GetItemId);
}

void UIBehaviour::OnCreate() { rectTransform = Owner().GetComponent<UiRect>(); }

void DataList::Describe(TypeInfo<DataList>& type) {
  type.Base<UIBehaviour>()
      .ReadOnly("Count", &DataList::Count)
      .Operation("SetData", static_cast<void (DataList::*)(const DataListOptions&)>(&DataList::SetData))
      .Operation("AddItem", &DataList::AddItem)
      .Operation("CreateInstance", &DataList::CreateInstance)
      .Operation("GetItem", &DataList::GetItem)
      .Operation("Clear", &DataList::Clear)
      .Operation("Remove", &DataList::Remove)
      .Operation("UpdateHeight", &DataList::UpdateHeight);
}

// Adds to what is there: entries of an earlier fill whose index is not in this one stay as they
// were, so call Clear first to show just the new ones.
void DataList::SetData(const DataListOptions& data) {
  _data = data;
  const Ref<SceneObject> entry = data.entryTemplate ? Ref<SceneObject>(data.entryTemplate->Owner()) : nullptr;
  for (const UIBehaviourOptions& options : data.list) AddItem(options, entry);
}

void DataList::AddItem(const UIBehaviourOptions& options, Ref<SceneObject> entryTemplate) {
  // A new index gets an empty slot here, filled through the reference below; a known one keeps its
  // copy and ignores the template. Two options with the same index share one copy, which is handed
  // the later options last.
  Ref<UIBehaviour>& item = items[options.index];
  if (!item) {
    const Ref<SceneObject> copy = CreateInstance(entryTemplate, Ref<SceneObject>(Owner()), true);
    // Named by its key, so that each entry can be told apart.
    copy->SetName(fmt::format("{} {}", entryTemplate->Name(), options.index));
    item = copy->GetComponent<UIBehaviour>();
  }
  item->SetData(options);
  item->Owner().SetActive(true);
  if (Owner().GetComponent<LayoutGroup>()) UpdateHeight();
}

Ref<SceneObject> DataList::CreateInstance(Ref<SceneObject> source, Ref<SceneObject> parent, bool isActive) {
  const Ref<SceneObject> copy = Instantiate(source, parent);
  copy->SetActive(isActive);
  return copy;
}

void DataList::Clear() {
  for (const auto& [key, item] : items) {
    if (item) item->Owner().SetActive(false);
  }
}

// The number is the entry's index, not the itemId text in its options. An unknown index does
// nothing, and a removed entry still counts in Count.
void DataList::Remove(int itemId) {
  if (const Ref<UIBehaviour> item = GetItem(itemId)) item->Owner().SetActive(false);
}

Ref<UIBehaviour> DataList::GetItem(int itemId) const {
  const auto found = items.find(itemId);
  return found == items.end() ? nullptr : found->second;
}

void DataList::Refresh() {
  for (const auto& [key, item] : items) {
    if (item) item->Refresh();
  }
}

void DataList::UpdateHeight() {
  // The layout is measured when the delay runs out, not now, so entries added in the meantime are
  // included.
  CallLater(kHeightDelaySeconds, {this, [this] {
                                    const Ref<LayoutGroup> layout = Owner().GetComponent<LayoutGroup>();
                                    // A list that fits its entries already has its height.
                                    if (layout && rectTransform->GetFit() == Fit::None) {
                                      rectTransform->SetHeight(layout->PreferredSize().y);
                                    }
                                  }});
}

}  // namespace zelmar

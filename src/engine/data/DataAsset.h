#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// Designers' values that belong to no scene. An asset is loaded on first use, shared by everything that
/// names it, and keeps whatever is done to it until the run ends.
class DataAsset : public Object {
 public:
  const std::string& Name() const override { return m_Name; }

 private:
  friend class Assets;

  /// Once, when this asset and those it refers to have been read.
  virtual void OnEnable() {}
  /// At the end of the run, after the scene has gone.
  virtual void OnDisable() {}

  std::string m_Name;
};

}  // namespace zelmar

#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"

namespace zelmar {

/// A symbol of the icon font, as large as its rectangle allows. build/assets/fonts/icons.txt has the names.
class Icon : public Graphic {
 public:
  static void Describe(TypeInfo<Icon>& type);

  const std::string& Symbol() const { return m_Symbol; }
  /// Throws for an unknown name; an empty one shows nothing.
  void SetSymbol(std::string name);
  bool UsesGlyphs() const override { return true; }

 private:
  void FillMesh(UiMesh& mesh) override;

  std::string m_Symbol;
};

}  // namespace zelmar

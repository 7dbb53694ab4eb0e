#pragma once

namespace zelmar {

void RegisterRenderTypes();

}  // namespace zelmar

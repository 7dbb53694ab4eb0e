#pragma once

namespace zelmar {

void RegisterAiTypes();

}  // namespace zelmar

#pragma once

namespace zelmar {

void RegisterProgressTypes();

}  // namespace zelmar

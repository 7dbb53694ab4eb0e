#pragma once

namespace zelmar {

void RegisterWorldTypes();

}  // namespace zelmar

#pragma once

namespace zelmar {

void RegisterFrameworkTypes();

}  // namespace zelmar

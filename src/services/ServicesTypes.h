#pragma once

namespace zelmar {

void RegisterServicesTypes();

}  // namespace zelmar

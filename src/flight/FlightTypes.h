#pragma once

namespace zelmar {

void RegisterFlightTypes();

}  // namespace zelmar

#pragma once

namespace zelmar {

/// Loads every asset, template and scene without running any of them, logs each fault, and returns
/// how many there were.
int CheckData();

}  // namespace zelmar

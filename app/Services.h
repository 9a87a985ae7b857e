#pragma once

namespace quillon {

class Container;

/// Says what stands behind each outside service. To replace a local default, change its line.
void BindOutsideServices(Container& container);

}  // namespace quillon

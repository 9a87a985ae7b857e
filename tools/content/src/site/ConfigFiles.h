#pragma once

#include <span>

#include "tools/content/src/FileSet.h"
#include "tools/content/src/sources/SegmentSource.h"

namespace quillon {

/// segments.gz, and batched/<segment>.gz with each segment's settings and all of `collections`. Segments can't differ
/// in their collections, as a running game parses a collection's variant only once.
FileSet ConfigFiles(std::span<const SegmentSource> segments, std::span<const ConfigVariant> collections);

}  // namespace quillon

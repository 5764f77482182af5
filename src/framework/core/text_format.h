#pragma once

namespace QEL {

/// How the text tables are stored. The "several root" forms are read exactly like the "single root" ones.
enum class TextFormat : signed char {
  /// The project has no text tables.
  none,
  JsonSingleRoot,
  XmlSingleRoot,
  /// A comma-separated table.
  Obsolete,
  JsonSeveralRoot,
  XmlSeveralRoot,
};

}  // namespace QEL

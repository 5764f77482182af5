#pragma once

namespace QEL {
namespace Languages {

/// The numbers are stored in saves. A member's name is also the name of its folder of sounds.
enum class Language {
  None = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English = 10,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian = 20,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian = 30,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Hindi = 50,
  Filipino,
  Kazakh,
  Taiwanese,
};

}  // namespace Languages

using Languages::Language;

}  // namespace QEL

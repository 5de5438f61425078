#pragma once
// Finding a zone by what a user types: "new york", "sao paulo", "johns".
#include <string>
#include <string_view>

namespace stampwright {

// A zone name or a typed search as it is compared: folded to lower-case ASCII
// by ICU's transliteration (accents and other scripts written in Latin
// letters: "São Paulo" is "sao paulo", "Zürich" "zurich"), the separators of
// zone names ("/", "_", a "-" between letters) as spaces, "." and apostrophes
// left out, runs of spaces as one, none at either end. "GMT-5" keeps its sign.
// Both are UTF-8. The first call makes ICU's transliterator, which takes a
// few tens of milliseconds; calls on other threads wait for one another.
std::string ZoneSearchKey(std::string_view text);

// Whether the search, as ZoneSearchKey gave it, finds the zone of that key:
// it appears in the key, beginning where one of the key's words begins, so
// that "johns" finds "America/St_Johns" and "york" "America/New_York", but
// "ork" finds neither. An empty search finds every zone.
bool ZoneSearchFinds(std::string_view zoneKey, std::string_view searchKey);

}  // namespace stampwright

// Finding a zone by what a user types.
#include <gtest/gtest.h>

#include "time/zone_search.h"

using namespace stampwright;

namespace {
bool Finds(const char* zone, const char* search) { return ZoneSearchFinds(ZoneSearchKey(zone), ZoneSearchKey(search)); }
}  // namespace

TEST(ZoneSearch, KeysAreFoldedAsTyped) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"America/New_York", "america new york"},
        {"America/St_Johns", "america st johns"},
        {"America/Port-au-Prince", "america port au prince"},
        {"São Paulo", "sao paulo"},
        {"  Zürich ", "zurich"},
        {"st. john's", "st johns"},
        {"St John\u2019s", "st johns"},
        {"Etc/GMT-5", "etc gmt-5"},
        {"Etc/GMT+5", "etc gmt+5"},
        {"\u041A\u0438\u0435\u0432", "kiev"},  // Cyrillic, written in Latin letters
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneSearchKey(c.text), c.key) << c.text;
}

TEST(ZoneSearch, FindsWordsAndPlacesAsTheyAreTyped) {
    const struct {
        const char* zone;
        const char* search;
        bool finds;
    } cases[] = {
        {"America/New_York", "new york", true},
        {"America/New_York", "New York", true},
        {"America/New_York", "york", true},
        {"America/New_York", "america/new_york", true},
        {"America/New_York", "america new", true},
        {"America/New_York", "ork", false},  // a word begins where it is found
        {"America/New_York", "york new", false},
        {"America/St_Johns", "st johns", true},
        {"America/St_Johns", "St. John's", true},
        {"America/St_Johns", "johns", true},
        {"America/Sao_Paulo", "sao paulo", true},
        {"America/Sao_Paulo", "São Paulo", true},
        {"America/Sao_Paulo", "SÃO PAU", true},
        {"Europe/Zurich", "zürich", true},
        {"America/Port-au-Prince", "port au prince", true},
        {"America/Port-au-Prince", "prince", true},
        {"Etc/GMT-5", "gmt-5", true},
        {"Etc/GMT+5", "gmt-5", false},
        {"Europe/Berlin", "", true},
        {"Europe/Berlin", "paris", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Finds(c.zone, c.search), c.finds) << c.zone << " / " << c.search;
}

#pragma once

#include <array>
#include <cstdint>

// Turns a locale territory into the numeric country code (geographical
// location identifier) that peers expect in the version record.
class TGeoId
{
public:
    struct TLocation
    {
        int32_t territory; // number of the Qt 6 QLocale::Territory enumerator
        int32_t geoId;
    };

    // One row per territory that has a location identifier; no key repeats.
    static const std::array<TLocation, 250> LocationMap;

    // 0 for no territory or a territory without a row.
    static int countryToGeoId(int territory);
};

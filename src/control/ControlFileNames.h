#pragma once

// What the control-file formats share: their names and extensions in the working directory, and
// reading a file's data with a format's parser.

#include <optional>
#include <string>
#include <string_view>

namespace bj {

inline constexpr std::string_view kRegistryFileName = "BJCon.con";
inline constexpr std::string_view kDefaultStrategyName = "BaseStrategy";
inline constexpr std::string_view kDefaultScenarioName = "BaseScenario";
inline constexpr std::string_view kDefaultCasinoName = "BaseCasino";
inline constexpr std::string_view kStrategyExtension = ".str";
inline constexpr std::string_view kScenarioExtension = ".scn";
inline constexpr std::string_view kCasinoExtension = ".cas";

// A base name with its extension ("tight" and ".str": "tight.str").
inline std::string withExtension(std::string_view base, std::string_view extension) {
    std::string name(base);
    name += extension;
    return name;
}

// The parsed data, nothing when there is no data.
template <class T, class Parse>
std::optional<T> parseData(const std::optional<std::string>& data, Parse parse) {
    if (!data) return std::nullopt;
    return parse(*data);
}

}  // namespace bj

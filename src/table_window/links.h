// The three link labels and the web pages they open. The sites' scheme and host are this
// program's own choice; the paths are the pages' own.
#pragma once

#include <array>
#include <string_view>

#include "table_window/table_places.h"

namespace karvelon {

inline constexpr std::string_view kPublisherSite = "https://www.quillmere.example";
inline constexpr std::string_view kAuthorSite = "https://wiki.morvik.example";

struct Link {
    std::string_view name;  // the label's control name
    std::string_view caption;
    std::string_view site;
    std::string_view path;
    Place place;
};

inline constexpr std::array<Link, 3> kLinks{{
    {"lblQuillmere", "Quillmere Production", kPublisherSite, "/en", {3240, 10800, 2175, 375}},
    {"lblRules", "Rules", kPublisherSite, "/en/KV-rules.html", {6600, 10800, 2175, 375}},
    {"lblOtherApps",
     "Other Apps by morvik",
     kAuthorSite,
     "/wiki/Other_Apps_by_morvik",
     {9840, 10800, 2175, 375}},
}};

}  // namespace karvelon

#include "tools/content/garment/ThemeStage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brisklane::tools {
namespace {

using Json = nlohmann::ordered_json;

/// The least distances, with channels from 0 to 1, from a garment's colour to that of the board on which it is ironed
/// and to that of the background before which it is folded.
constexpr float BoardContrast = 0.42f;
constexpr float BackgroundContrast = 0.3f;

/// The text of a colour, once it is known to be one.
std::string ColorText(const Recipe& field) {
    static_cast<void>(field.Color());
    return field.As<std::string>();
}

/// The resource path of the picture that `field` names.
std::string PicturePath(Job& job, const Recipe& field, std::string_view folder) {
    std::string path = fmt::format("Themes/{}/{}", folder, field.As<std::string>());
    if (!job.Exists(path + ".svg") && !job.Exists(path + ".png"))
        field.Fail(fmt::format("there is no picture {}", path));
    return path;
}

Json Scenery(Job& job, const Recipe& theme) {
    const Recipe cover = theme["cover"];
    return {
        {"backgroundColor", ColorText(theme["background"])},
        {"ironingBoardTopMaterial",
         {{"shader", "Shaders/BoardCover"},
          {"colors", {{"_Color", ColorText(cover["color"])}, {"_PrintColor", ColorText(cover["print"])}}},
          {"textures", {{"_MainTex", PicturePath(job, cover["pattern"], "Patterns")}}}}},
        {"ironingBoardStandMaterial", {{"shader", "Shaders/Lit"}, {"colors", {{"_Color", ColorText(theme["stand"])}}}}},
        {"bgParticlesTexture", PicturePath(job, theme["particle"], "Particles")}};
}

/// The tint of the cloth's shade. Gold and yellow cloth shades towards a dull brown, as a warm ramp would turn its
/// creases a burnt orange that reads as metal.
std::string_view ShadeRamp(glm::vec4 color) {
    if (color.r <= std::max(color.g, color.b))
        return "Themes/Ramps/Cool";
    return color.g > 0.62f * color.r && color.b < 0.5f * color.r ? "Themes/Ramps/Golden" : "Themes/Ramps/Warm";
}

Json Outfit(Job& job, const Recipe& outfit) {
    const glm::vec4 color = outfit["color"].Color();
    Json info{{"color", ColorText(outfit["color"])},
              {"diffuseTexture", ShadeRamp(color)},
              {"fallOffColor", ColorText(outfit["trim"])}};
    if (const auto pattern = outfit.Find("pattern"))
        info["mainTexture"] = PicturePath(job, *pattern, "Patterns");
    return info;
}

/// The theme's own outfit of that name, or else the one that all themes share.
Recipe FindOutfit(const Recipe& recipe, const Recipe& theme, const std::string& name) {
    const auto shared = recipe["outfits"].Find(name);
    return shared && !theme["outfits"].Find(name) ? *shared : theme["outfits"][name];
}

} // namespace

void BuildThemes(Job& job) {
    const Recipe& recipe = job.SourceRecipe();
    Json sceneries;
    Json outfits;
    for (const auto& [themeName, theme] : recipe["themes"].Members()) {
        sceneries[themeName] = Scenery(job, theme);
        const glm::vec3 board = theme["cover"]["color"].Color();
        const glm::vec3 background = theme["background"].Color();
        for (const auto& [garment, outfitName] : recipe["garments"].Members()) {
            const Recipe outfit = FindOutfit(recipe, theme, outfitName.As<std::string>());
            const glm::vec3 color = outfit["color"].Color();
            if (glm::distance(color, board) < BoardContrast || glm::distance(color, background) < BackgroundContrast)
                outfit["color"].Fail(
                    fmt::format("does not stand out from the board or the background of {}", themeName));
            outfits[garment][themeName] = Outfit(job, outfit);
        }
    }
    job.WriteAt("Data/Themes/Data_Themes.json", Json{{"themeDefs", sceneries}}.dump(1));
    job.WriteAt("Data/WearThemes/Data_Wear_Theme.json", Json{{"wearThemeByGlobalTheme", outfits}}.dump(1));
}

} // namespace brisklane::tools

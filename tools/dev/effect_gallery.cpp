/*
 * Draws contact sheets of the particle effects and the textures, and loads the same assets as a
 * check. A filtered list of effect names is cut into batches of one sheet, and each name becomes a
 * strip of five pictures, taken while its particles advance in fixed steps instead of real time.
 * One camera serves all the strips and is framed anew for each picture. The constants at the end
 * list these functions as sheets, a check and a verb.
 */
#include <fmt/format.h>

#include "dev/contact_sheet.h"
#include "dev/registry.h"
#include "platform/core/assets.h"
#include "platform/render/camera.h"
#include "platform/render/effect.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture_recipe.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr IVec2 kCell{164, 150};
constexpr std::array kMoments{0.06f, 0.16f, 0.32f, 0.55f, 0.8f};  // shares of an effect's length
constexpr int kStripsAcross = 2;
constexpr std::size_t kStripsPerSheet = 16;
constexpr float kLoopSeconds = 2;
constexpr float kStep = 1.0f / 60;

std::vector<std::string> EffectNames(std::string_view containing) {
    std::vector<std::string> names = ListAssets("effects");
    // Drops the names under parts/ and those without the wanted text. An empty text is found at
    // the start of any name, so it drops nothing more.
    std::erase_if(names, [&](const std::string& name) {
        return name.starts_with("parts/") || name.find(containing) == name.npos;
    });
    return names;
}

// A layer can outlast the effect, but counts for at most one second more: with a duration of 1 and
// a layer that starts at 0.5 and lives up to 2, the 2.5 is cut to 2.
float Seconds(const Effect& effect) {
    if (effect.loops) return kLoopSeconds;
    float seconds = effect.duration;
    for (const EffectLayer& layer : effect.layers) seconds = std::max(seconds, layer.delay + layer.life.most);
    return std::min(seconds, effect.duration + 1);
}

void AddStrip(ContactSheet& sheet, Camera& camera, const std::string& name) {
    const std::shared_ptr<const Effect> effect = LoadEffect(name);
    const bool flies = std::ranges::any_of(
        effect->layers, [](const EffectLayer& layer) { return layer.draw == EffectLayer::Draw::Trail; });
    const bool stands = std::ranges::any_of(
        effect->layers, [](const EffectLayer& layer) { return layer.draw == EffectLayer::Draw::Ground; });
    const float width = std::clamp(effect->reach * 0.55f, 2.5f, 8.0f);
    Entity& entity = Entity::Create(name).SetRotation(Euler(0, 120, 0)).SetPosition({0, stands ? 0 : 1, 0});
    ParticleSystem& particles = entity.Add<ParticleSystem>(name);
    float time = 0;
    for (const float moment : kMoments) {
        // The time carries on from one picture to the next, so each loop runs just the steps still
        // missing. For a looping effect the second picture is due at 0.16 * 2 = 0.32 s and is
        // taken after 20 steps, at 0.33 s.
        for (; time < moment * Seconds(*effect); time += kStep) {
            if (flies) entity.Move(entity.Forward() * (10 * kStep));
            particles.Advance(kStep);
        }
        camera.Frame(Bounds::FromCenterSize(Flat(entity.Position()) + kUp, {width * 0.7f, 2, width * 0.7f}), 50, 45);
        sheet.Capture(moment == kMoments[0] ? name : fmt::format("{:.2f} s", time));
    }
    // The next strip starts near the same spot, so an effect left here could show in its pictures.
    entity.DestroyNow();
}

void DrawEffects(Driver& driver, const std::string& folder, const std::vector<std::string>& names) {
    Entity& studio = Entity::Create("Studio");
    Camera& camera = AddStudio(studio);
    for (std::size_t first = 0; first < names.size(); first += kStripsPerSheet) {
        ContactSheet sheet(driver, kCell, kStripsAcross * kMoments.size());
        for (std::size_t i = first; i < std::min(first + kStripsPerSheet, names.size()); ++i) {
            AddStrip(sheet, camera, names[i]);
        }
        sheet.Save(fmt::format("{}/effects_{}.png", folder, first / kStripsPerSheet + 1));
    }
}

void DrawTextures(Driver& driver, const std::string& folder) {
    constexpr int kSide = 128;
    ContactSheet sheet(driver, IVec2(kSide), 10);
    for (const std::string& name : ListAssets("textures")) {
        TextureRecipe recipe(name);
        recipe.width = recipe.height = kSide;
        Bitmap picture = recipe.Paint();
        for (int i = 0; i < kSide * kSide; ++i) {
            const Color pixel = picture.At(i % kSide, i / kSide);
            // Lays the pixel over a dark backdrop, weighted by its own alpha. The colour goes in
            // with an alpha of 1, so that transparency counts once, as the weight.
            picture.Set(i % kSide, i / kSide, Lerp(Color::Hex(0x202838), pixel.WithAlpha(1), pixel.a));
        }
        sheet.Add(picture, name);
    }
    sheet.Save(folder + "/textures.png");
}

int RunEffectsVerb(const Arguments& arguments) {
    DriverOptions options = arguments.options;
    options.emptyScene = true;
    Driver driver(options);
    DrawEffects(driver, arguments.Text("folder"), EffectNames(arguments.Text("--only")));
    return 0;
}

// Loading logs the faults.
void CheckEffects(Driver&) {
    // Takes in the effects under parts/ too, which the sheets leave out.
    for (const std::string& name : ListAssets("effects")) LoadEffect(name);
    for (const std::string& name : ListAssets("textures")) Texture::Load(name);
}

const Listed<Sheet> kEffects{
    {"effects", [](Driver& driver, const std::string& folder) { DrawEffects(driver, folder, EffectNames("")); }}};
const Listed<Sheet> kTextures{{"textures", DrawTextures}};
const Listed<Check> kCheck{{"effects", CheckEffects}};
const Listed<Verb> kVerb{{"effects",
                          "Draws effects as strips",
                          {{"folder", "Where the sheets go", "", true}, {"--only", "Names that contain this"}},
                          RunEffectsVerb}};

}  // namespace
}  // namespace ember

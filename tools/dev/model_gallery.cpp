/*
 * Draws models, or the clips that move them, as PNG contact sheets, and can print how clips meet
 * the floor instead. An Exhibit stands one model on the studio floor for as long as it lives; it
 * is turned and posed first, then the camera is framed on the bounds it has at that moment, and
 * then the sheet captures the picture. EachClip chooses the clips, and the weapon a hero holds for
 * them, both for the strips and for the floor report. The verb and the two listed sheets share the
 * same drawing functions.
 */
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "dev/contact_sheet.h"
#include "dev/registry.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/animation/rig.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// The widest sheet of models in pixels, as long as a single model's views fit in it.
constexpr int kSheetWidth = 1600;
// The cell at zoom 1: two strips of six make 12 cells, or 1560 pixels, across.
constexpr IVec2 kStripCell{130, 140};
constexpr int kStripLength = 6;
constexpr int kStripsAcross = 2;
// The camera keeps the game's yaw, so that the sun falls as it does in play, and the model turns.
constexpr float kCameraYaw = 45;
constexpr std::array<Vec2, 3> kViews{{{14, 200}, {50, 260}, {30, 15}}};  // the camera's pitch and the model's yaw
constexpr Vec2 kStripView{22, 160};
// Both ends of the clip are among these, so the moments lie a twelfth of its length apart.
constexpr int kFloorMoments = 13;

// Indexed by the hero's "WeaponType".
struct HeroWeapon {
    const char* model;
    bool paired;
};
constexpr std::array<HeroWeapon, 6> kHeroWeapons{{{"weapons/dual_1", true},
                                                  {"weapons/twohand_1", false},
                                                  {"weapons/pistol_1", true},
                                                  {"weapons/heavygun_1", false},
                                                  {"weapons/wand_1", false},
                                                  {"weapons/staff_1", false}}};

// Pieces are matched as they stand, spaces included, and "all" counts only as a whole piece. An
// empty list matches nothing, but an empty piece between two commas is found in every name.
bool ContainsAny(std::string_view name, const std::string& commaList) {
    std::istringstream list(commaList);
    for (std::string piece; std::getline(list, piece, ',');) {
        if (piece == "all" || name.find(piece) != name.npos) return true;
    }
    return false;
}

// Body plans and part libraries are complete only within the models that use them.
bool IsFragment(std::string_view name) {
    return name.starts_with("parts/") || name.starts_with("plans/");
}

// Leaves out what is only a base or a set of clips.
std::vector<std::string> ModelNames(const std::string& commaList) {
    std::vector<std::string> names = ListAssets("models");
    // The mesh is tested last, so that a model is loaded only once its name has passed the cheaper
    // tests.
    std::erase_if(names, [&](const std::string& name) {
        return !ContainsAny(name, commaList) || IsFragment(name) || name == "hero/figure" ||
               LoadModel(name).mesh->indices.empty();
    });
    return names;
}

// A state without a weapon condition of its own takes the type of the first state that leads into
// it. If state 7 has none and state 4 names 7 as its next, the answer is that of state 4. Where
// nothing leads in, it is 0, the first of kHeroWeapons.
int WeaponTypeOf(const Controller& controller, int state) {
    for (const StateCondition& condition : controller.states[state].conditions) {
        if (condition.parameter == "WeaponType") return condition.codes.front();
    }
    const auto earlier = std::ranges::find(controller.states, state, &ControllerState::next);
    return earlier == controller.states.end() ? 0 : WeaponTypeOf(controller, earlier - controller.states.begin());
}

// A model on the studio's floor, for as long as this lives.
class Exhibit {
public:
    // `coarseness` 1 shows the coarse mesh, 2 the crowd mesh, where the model has them.
    Exhibit(const std::string& name, int weaponType, int coarseness = 0) : entity(Entity::Create(name)) {
        MeshRenderer& renderer = AttachModel(entity, name);
        // Only a skinned renderer offers a crowd mesh, so any other shows its coarse one for 2 as
        // well. Where the mesh asked for is absent, the full one stays.
        if (auto* skinned = dynamic_cast<SkinnedRenderer*>(&renderer)) {
            if (const MeshPtr& shown = coarseness == 2 ? skinned->crowd : skinned->coarse; coarseness > 0 && shown)
                skinned->mesh = shown;
        } else if (coarseness > 0 && renderer.coarse) {
            renderer.mesh = renderer.coarse;
        }
        // A hero is known by the bone that holds the weapon, not by name. Only then is
        // `weaponType` used, and it must be an index into kHeroWeapons.
        const bool isHero = static_cast<bool>(entity.Find("Dummy_LeftHand"));
        if (isHero) {
            const HeroWeapon& weapon = kHeroWeapons[weaponType];
            AttachModel(entity.Find("Dummy_LeftHand")->AddChild("Weapon"), weapon.model);
            if (weapon.paired) AttachModel(entity.Find("Dummy_RightHand")->AddChild("Weapon"), weapon.model);
        }
        // Heroes share the clips of "hero/moves". A model with no controller gets no animator, so
        // it can be turned and drawn but not posed.
        if (isHero || LoadModel(name).controller) animator = &AddAnimator(entity, isHero ? "hero/moves" : name);
        // Lifts the mesh until its lowest point is 0.2 m above the floor: a lowest point at -0.5
        // puts the entity at 0.7. It measures the renderer's present mesh, so the coarse one must
        // be chosen before this.
        if (name.starts_with("weapons/") || name.starts_with("wings/")) {
            entity.SetPosition({0, 0.2f - renderer.mesh->LocalBounds().min.y, 0});
        }
        // DrawModels never calls Pose, so an entrance is played for a second here, or the picture
        // would show its very start.
        if (animator && animator->GetController().entrance >= 0) animator->Advance(1);
    }
    // Destroyed at once, because the next exhibit stands on the same spot and would share its
    // picture.
    ~Exhibit() { entity.DestroyNow(); }

    // Weapons show their flat side where others show their face.
    void Turn(float yaw) { entity.SetRotation(Euler(0, entity.Name().starts_with("weapons/") ? yaw - 55 : yaw, 0)); }

    // Follows the present turn and pose, so ask again after either changes. The qualifier is
    // needed, as this method hides the free function of the same name.
    Bounds PosedBounds() const { return ember::PosedBounds(entity); }

    // Needs an animator. EachClip hands out only models that have a controller, so its visitors
    // may call this freely.
    void Pose(const ControllerState& state, float seconds) {
        // Entered twice, so that the cross-fade starts from this clip's own first pose.
        animator->Play(state.name);
        // Long enough to finish the fade, but at most half the clip: a fade of 0.3 s into a clip
        // of 0.4 s advances 0.2 s.
        animator->Advance(std::min(state.fadeSeconds, state.clip->length / 2));
        animator->Play(state.name);
        // PrintFloorContact asks for second 0, which becomes a millisecond, so that the animator
        // still has a step to take.
        animator->Advance(std::max(seconds, 0.001f));
    }

    Entity& entity;
    // Null for a model without a controller.
    Ref<Animator> animator;
};

// A figure never fills the corners of its box, so the picture may be tighter than that.
void Frame(Camera& camera, const Bounds& bounds, float pitch) {
    // The box shrinks about its own centre: one of 2 m a side is framed as 1.7 by 1.84 by 1.7.
    camera.Frame(Bounds::FromCenterSize(bounds.Center(), bounds.Size() * Vec3(0.85f, 0.92f, 0.85f)), pitch, kCameraYaw);
}

void DrawModels(Driver& driver, const std::vector<std::string>& names, int views, int cellSide, const std::string& png,
                int coarseness = 0) {
    Entity& studio = Entity::Create("Studio");
    Camera& camera = AddStudio(studio);
    camera.fieldOfView = 20;
    // How many models fit side by side, each with all its views: cells of 260 and 2 views give
    // 1600 / 260 / 2 = 3, so 6 columns. A single name gets no empty columns, and cells too wide
    // for the sheet still leave one model across. The inner maximum keeps the clamp's upper bound
    // from falling below 1 when there are no names.
    const int across = std::clamp(kSheetWidth / cellSide / views, 1, std::max<int>(1, names.size()));
    ContactSheet sheet(driver, IVec2(cellSide), across * views);
    for (const std::string& name : names) {
        Exhibit exhibit(name, 0, coarseness);
        const Model& model = LoadModel(name);
        const MeshPtr& smaller = coarseness == 2 ? model.crowd : model.coarse;
        const Mesh& shown = coarseness > 0 && smaller ? *smaller : *model.mesh;
        for (int view = 0; view < views; ++view) {
            // The turn comes before the framing, since it changes the bounds that the camera is
            // fitted to.
            exhibit.Turn(kViews[view].y);
            Frame(camera, exhibit.PosedBounds(), kViews[view].x);
            // The first picture carries the name without its folder; a name without a slash stays
            // whole, as npos + 1 is 0. The later ones carry the triangles and the height of the
            // top, so a sheet of one view shows names alone.
            sheet.Capture(
                view == 0 ? name.substr(name.find('/') + 1)
                          : fmt::format("{} triangles, {:.1f} m", shown.TriangleCount(), exhibit.PosedBounds().max.y));
        }
    }
    sheet.Save(png);
    // DrawModelSheets calls this once per kind with the same driver, so the studio must not
    // outlive its sheet.
    studio.DestroyNow();
}

void AddStrip(ContactSheet& sheet, Camera& camera, Exhibit& exhibit, const ControllerState& state, Vec2 view) {
    // Late in each sixth of the clip: 1.2 s gives moments from 0.18 s to 1.18 s. So the last
    // picture comes close to the clip's end, and a looping clip does not show one pose at both
    // ends.
    const auto moment = [&](int i) { return state.clip->length * (i + 0.9f) / kStripLength; };
    exhibit.Turn(view.y);
    Bounds bounds;
    // A first pass only measures, so that one framing holds every pose and the body's movement
    // across the strip can be seen.
    for (int i = 0; i < kStripLength; ++i) {
        exhibit.Pose(state, moment(i));
        bounds.Include(exhibit.PosedBounds());
    }
    Frame(camera, bounds, view.x);
    for (int i = 0; i < kStripLength; ++i) {
        exhibit.Pose(state, moment(i));
        sheet.Capture(i == 0 ? state.clip->name : fmt::format("{:.2f} s", moment(i)));
    }
}

// Each model's clips whose names hold one of the comma list's words, each clip once, with the model shown for it.
template <class Visit>
void EachClip(const std::vector<std::string>& names, const std::string& clips, Visit visit) {
    for (const std::string& name : names) {
        // Heroes again take the shared controller. Without any controller the loop below does not
        // run.
        const Controller* controller = LoadModel(name.starts_with("hero/") ? "hero/moves" : name).controller.get();
        std::set<const Clip*> visited;
        for (int i = 0; controller && i < std::ssize(controller->states); ++i) {
            const ControllerState& state = controller->states[i];
            // A clip that several states play is visited for the first of them, whose weapon it is
            // then shown with. The word test comes first, so only chosen clips are remembered.
            if (!ContainsAny(state.clip->name, clips) || !visited.insert(state.clip.get()).second) continue;
            // A new exhibit for each clip brings the right weapon and carries no pose over. It
            // dies after the visit, so a visitor must not keep it.
            Exhibit exhibit(name, WeaponTypeOf(*controller, i));
            visit(name, exhibit, state);
        }
    }
}

void DrawClips(Driver& driver, const std::vector<std::string>& names, const std::string& clips, const std::string& png,
               float zoom = 1, Vec2 view = kStripView) {
    Entity& studio = Entity::Create("Studio");
    Camera& camera = AddStudio(studio);
    camera.fieldOfView = 20;
    // Enlarged strips stand alone in their row: at zoom 2 the cells are 260 by 280, and six of
    // them take 1560 pixels.
    ContactSheet sheet(driver, IVec2(Vec2(kStripCell) * zoom), kStripLength * (zoom > 1 ? 1 : kStripsAcross));
    EachClip(names, clips, [&](const std::string&, Exhibit& exhibit, const ControllerState& state) {
        AddStrip(sheet, camera, exhibit, state, view);
    });
    sheet.Save(png);
    studio.DestroyNow();
}

// One line a clip: how deep the body goes into the floor and how high its lowest point rises above it over the clip,
// and where it ends, with the bones that carry those points; and where the trunk ends, which for a body that lies
// should be on the floor too. Metres.
void PrintFloorContact(const std::vector<std::string>& names, const std::string& clips, const std::string& part) {
    EachClip(names, clips, [&](const std::string& name, Exhibit& exhibit, const ControllerState& state) {
        // The highest starts at minus infinity, so that any finite first reading replaces it.
        LowestPart deepest, highest{-INFINITY, ""}, last;
        for (int moment = 0; moment < kFloorMoments; ++moment) {
            // Runs from 0 to the clip's full length. After the loop `last` therefore holds the
            // end, and the body stays in that pose for the trunk and the bone measured below.
            exhibit.Pose(state, state.clip->length * moment / (kFloorMoments - 1));
            last = FindLowestPart(exhibit.entity);
            if (last.y < deepest.y) deepest = last;
            if (last.y > highest.y) highest = last;
        }
        constexpr std::array<std::string_view, 3> kTrunk{"hips", "chest", "belly"};
        const float trunk = FindLowestPart(exhibit.entity, kTrunk).y;
        fmt::print("{:<36} {:<12} lowest {:6.3f} {:<8} highest {:6.3f} {:<8} end {:6.3f} {:<8}", name, state.clip->name,
                   deepest.y, deepest.bone, highest.y, highest.bone, last.y, last.bone);
        // Left out when the trunk search brought back no finite height.
        if (std::isfinite(trunk)) fmt::print(" trunk {:6.3f}", trunk);
        if (!part.empty()) {
            const std::array<std::string_view, 1> bone{part};
            fmt::print(" {} {:6.3f}", part, FindLowestPart(exhibit.entity, bone).y);
        }
        fmt::print("\n");
    });
}

void DrawModelSheets(Driver& driver, const std::string& folder) {
    std::map<std::string, std::vector<std::string>> kinds;
    // Grouped by the folder before the slash, so "weapons/dual_1" goes to models_weapons.png.
    for (const std::string& name : ModelNames("all")) kinds[name.substr(0, name.find('/'))].push_back(name);
    for (const auto& [kind, names] : kinds)
        DrawModels(driver, names, 1, 200, fmt::format("{}/models_{}.png", folder, kind));
}

void DrawClipSheets(Driver& driver, const std::string& folder) {
    // A copy, because its slash is replaced for the file name; `names` must take the real name
    // before that.
    for (std::string name : ModelNames("all")) {
        // The man has no controller of his own but is let through, as EachClip gives him the
        // heroes' shared one.
        if (!LoadModel(name).controller && name != "hero/man") continue;
        const std::vector<std::string> names{name};
        std::ranges::replace(name, '/', '_');
        DrawClips(driver, names, "all", fmt::format("{}/clips_{}.png", folder, name));
    }
}

int RunModelVerb(const Arguments& arguments) {
    DriverOptions options = arguments.options;
    // Set before the driver is built, since it is handed the options only then.
    options.emptyScene = true;
    Driver driver(options);
    const std::vector<std::string> names = ModelNames(arguments.Text("names"));
    if (names.empty()) throw DriverError("no model has such a name");
    // The floor report goes before the pictures, and takes an empty --clips as all. Without
    // --floor, an empty --clips means pictures of the models themselves.
    if (arguments.Int("--floor")) {
        PrintFloorContact(names, arguments.Text("--clips").empty() ? "all" : arguments.Text("--clips"),
                          arguments.Text("--bone"));
    } else if (arguments.Text("--clips").empty()) {
        // The views index kViews, so they are held to its size, and the least cell side keeps the
        // division in DrawModels from meeting zero.
        DrawModels(driver, names, std::clamp<int>(arguments.Int("--views"), 1, kViews.size()),
                   std::max(16, arguments.Int("--cell")), arguments.Text("--out"), arguments.Int("--coarse"));
    } else {
        // The strips' cells are half the size of a model's.
        const float zoom = std::max(16, arguments.Int("--cell")) / (2.0f * kStripCell.x);
        DrawClips(driver, names, arguments.Text("--clips"), arguments.Text("--out"), zoom,
                  {arguments.Float("--pitch"), arguments.Float("--yaw")});
    }
    return 0;
}

// Loading logs the faults.
void CheckModels(Driver&) {
    // Takes bases and clip sets too, which ModelNames would leave out.
    for (const std::string& name : ListAssets("models")) {
        if (!IsFragment(name)) LoadModel(name);
    }
}

const Listed<Sheet> kModels{{"models", DrawModelSheets}};
const Listed<Sheet> kClips{{"clips", DrawClipSheets}};
const Listed<Check> kCheck{{"models", CheckModels}};
const Listed<Verb> kVerb{
    {"model",
     "Draws models, or their clips as strips",
     {{"names", "Models whose name contains one of these, with commas between", "", true},
      {"--out", "The PNG file", "models.png"},
      {"--clips", "Clips whose name contains one of these, or all", ""},
      {"--views", "1 to 3: front, as in play, back", 2},
      {"--coarse",
       "1: the coarse meshes that play draws where a character, or a prop that has one, looks "
       "small; 2: the coarser ones "
       "of a crowd of monsters",
       0},
      {"--cell", "Pixels per picture", 260},
      {"--pitch", "The camera's pitch over the clips' strips, in degrees: 3 looks along the floor", kStripView.x},
      {"--yaw", "How far the model turns on the clips' strips, in degrees: 90 shows its left side", kStripView.y},
      {"--floor",
       "1: prints, for each clip, how far below the floor and how high above it the body's lowest "
       "point goes, and the bones that carry it, in place of the pictures",
       0},
      {"--bone", "With --floor, where this bone's part ends too", ""}},
     RunModelVerb}};

}  // namespace
}  // namespace ember

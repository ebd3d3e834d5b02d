/*
 * Turns the numbers written for a pose into a turn, a move and a scale per bone. LayPose writes
 * layers over an AuthoredPose, with ChannelAddress telling which bones and slots a written name
 * covers; later writes replace earlier ones. SolvePose then turns plain bones directly and bends
 * each limb so that its hand or foot reaches for a goal. The channels use the same signs for left
 * and right, and Solver flips them for the left through Side. RestPose supplies channels to start
 * from.
 */
#include "platform/modelling/posing.h"

#include <fmt/core.h>

#include "platform/modelling/armature.h"
#include "platform/modelling/model_source.h"

namespace ember {
namespace {

using Role = Armature::Role;

// Lists and named poses each count as a level, so a pose that names itself inside a list uses up
// two per round.
constexpr int kDeepestNesting = 24;

struct PoseLayer {
    AuthoredPose& pose;
    const Armature& armature;
    const Table& namedPoses;

    void Lay(const Json& layer, bool mirrored, int depth) {
        if (depth > kDeepestNesting) layer.Fail("a pose cannot contain itself");
        if (layer.IsArray()) {
            for (const Json& item : layer.Items()) Lay(item, mirrored, depth + 1);
        } else if (layer.IsObject()) {
            for (const auto& [name, values] : layer.Members()) Write(name, values, mirrored);
        } else {
            const bool flips = layer.AsString().starts_with('~');
            const Entry* named = namedPoses.Find(std::string_view(layer.AsString()).substr(flips));
            if (!named) layer.Fail(fmt::format("no pose named \"{}\"", layer.AsString()));
            // Two mirrorings cancel out: a "~" inside a pose that is itself laid with "~" is
            // written unmirrored. The layers go from base to heir, so the heir's numbers win.
            for (const Json& inherited : named->layers) Lay(inherited, mirrored != flips, depth + 1);
        }
    }

    void Write(std::string_view name, const Json& values, bool mirrored) {
        const ChannelAddress address(armature, name, values);
        for (const int bone : address.bones) {
            const Armature::Joint& joint = armature.joints[bone];
            // A mirrored write goes to the bone's twin with its numbers unchanged, as Side gives
            // them the other sign when the pose is solved.
            auto& slots = pose[mirrored && joint.twin >= 0 ? joint.twin : bone].values;
            // Numbers left out are set to 0 and not kept from before: [10] over [5, 20, 30] gives
            // 10, 0, 0.
            for (int i = 0; i < address.width; ++i) {
                slots[address.slot + i] = i < static_cast<int>(values.Size()) ? values[i].AsFloat() : 0;
            }
            // More than three numbers mean that the hand is aimed, with weight 1. A shorter list
            // takes away the aim of an earlier layer.
            if (joint.role == Role::Hand && address.slot == Channels::kMain)
                slots[Channels::kAimWeight] = values.Size() > 3;
            // A bone without a twin has no other side to go to, so its own numbers are reflected:
            // a turn of [10, 20, 5] becomes [10, -20, -5], and a move changes the sign of its x.
            if (!mirrored || joint.twin >= 0) continue;
            if (address.slot == Channels::kMove) slots[Channels::kMove] *= -1;
            if (address.slot == Channels::kMain) {
                slots[Channels::kMain + 1] *= -1;
                slots[Channels::kMain + 2] *= -1;
            }
        }
    }
};

// Works in the root's space, in which all goals are written.
class Solver {
public:
    Solver(const AuthoredPose& authored, const Armature& armature)
        : authored(authored), armature(armature), bones(armature.skeleton.bones), pose(bones.size()) {}

    std::vector<BonePose> Solve() {
        // Plain bones are turned first, since the limbs are measured from frames that depend on
        // the bones above them.
        for (int i = 0; i < std::ssize(bones); ++i) {
            const Channels& channels = authored[i];
            if (armature.joints[i].role == Role::Plain) {
                pose[i].turn = Euler(channels.Three(Channels::kMain) * Vec3(1, Side(i), Side(i)));
            }
            pose[i].move = channels.Three(Channels::kMove) * Vec3(Side(i), 1, 1) * armature.unit;
            pose[i].scale = 1 + channels.values[Channels::kScale];
        }
        for (int i = 0; i < std::ssize(bones); ++i) {
            if (armature.joints[i].role == Role::Foot) PlaceFoot(i);
            if (armature.joints[i].role == Role::Hand) PlaceHand(i);
        }
        return pose;
    }

private:
    struct Goal {
        Vec3 position;
        Quat turn;
        float aimWeight;  // at 0 the end just follows its limb
    };

    float Side(int bone) const { return armature.joints[bone].left ? -1 : 1; }
    int Upper(int end) const { return bones[bones[end].parent].parent; }
    float Span(int end) const { return Length(bones[end].offset) + Length(bones[bones[end].parent].offset); }
    // Walks up to the root, whose own pose is left out, so the result is in the root's space. It
    // reads `pose` as filled so far, so the bones above must be done before a frame is asked for.
    BoneFrame Frame(int bone) const {
        return bone == 0 ? BoneFrame{} : Frame(bones[bone].parent).Child(bones[bone], pose[bone]);
    }

    // The goal starts from the foot's place at rest and not from the posed leg, so the foot stays
    // put while the bones above it move, as far as the leg can reach.
    void PlaceFoot(int foot) {
        const Channels& channels = authored[foot];
        const Vec3 step = channels.Three(Channels::kMain) * Vec3(Side(foot), 1, 1) * armature.unit;
        const Quat turn = Euler(channels.values[Channels::kAim], channels.values[Channels::kAim + 1] * Side(foot), 0);
        const Vec3 knee = armature.joints[foot].knee;
        Bend(foot, {bones[foot].pivot + step + channels.Three(Channels::kLift), turn, 1}, knee, knee);
    }

    // The main numbers are two angles and a distance from the upper arm's joint, the distance as a
    // share of the arm's span: 0.5 with a span of 0.6 puts the hand 0.3 away.
    Goal OwnGoal(int hand) const {
        const Vec3 polar = authored[hand].Three(Channels::kMain);
        const Vec3 aim = authored[hand].Three(Channels::kAim);
        const Vec3 direction = Euler(-polar.y, polar.x * Side(hand), 0) * kForward;
        // A hand at rest holds its blade level, which is a tilt of 90.
        const Quat turn = Euler(aim.y, aim.x * Side(hand), 0) * Euler(-90, aim.z * Side(hand), 0);
        return {
            Frame(Upper(hand)).position + direction * (polar.z * Span(hand)) + authored[hand].Three(Channels::kLift),
            turn, authored[hand].values[Channels::kAimWeight]};
    }

    // Where the helping hand goes on what `leading` holds.
    Vec3 HoldOn(const Goal& leading, int helper) const {
        // The first number is the weight that PlaceHand blends by. The second goes along the
        // leading hand's own z, and the third against its y.
        const Vec3 hold = authored[helper].Three(Channels::kHold);
        return leading.position + leading.turn * Vec3(0, -hold.z, hold.y);
    }

    // A weapon held in both hands is drawn in until the helping arm can reach it.
    Goal LeadingGoal(int hand) const {
        Goal goal = OwnGoal(hand);
        const int helper = armature.joints[hand].twin;
        if (helper < 0) return goal;
        const Vec3 stretch = HoldOn(goal, helper) - Frame(Upper(helper)).position;
        const float excess = std::max(0.0f, Length(stretch) - Span(helper));
        // If the helper would have to reach 0.7 with a span of 0.6, a hold of 1 moves the goal 0.1
        // toward the helper's upper joint, and a hold of 0.5 moves it 0.05.
        goal.position -= Normalized(stretch) * (excess * authored[helper].values[Channels::kHold]);
        return goal;
    }

    void PlaceHand(int hand) {
        Goal goal = LeadingGoal(hand);
        const int twin = armature.joints[hand].twin;
        if (const float hold = authored[hand].values[Channels::kHold]; hold > 0 && twin >= 0) {
            // This must be the drawn-in goal that the twin uses itself, or the helping hand would
            // reach for a place where the weapon is not.
            const Goal leading = LeadingGoal(twin);
            goal = {Lerp(goal.position, HoldOn(leading, hand), hold), Slerp(goal.turn, leading.turn, hold),
                    std::max(goal.aimWeight, hold)};
        }
        // The fixed part keeps the pole usable when the arm points straight along kRight, where
        // the cross product vanishes.
        const auto elbow = [&](Vec3 reach) {
            return glm::cross(kRight, Normalized(reach)) + Vec3(0.6f * Side(hand), -0.3f, -0.3f);
        };
        Bend(hand, goal, elbow(bones[hand].pivot - bones[Upper(hand)].pivot),
             elbow(goal.position - Frame(Upper(hand)).position));
    }

    // The middle joint points toward `restPole` at rest and toward `pole` in this pose.
    void Bend(int end, const Goal& goal, Vec3 restPole, Vec3 pole) {
        const int lower = bones[end].parent, upper = Upper(end);
        const Vec3 upperRest = bones[lower].offset, lowerRest = bones[end].offset;
        const float a = Length(upperRest), b = Length(lowerRest);
        const Vec3 reach = goal.position - Frame(upper).position;
        const Vec3 direction = Normalized(reach);
        // Kept within what the two links can span, so that the triangle exists and the division
        // below is never by zero. With links of 0.3 each, a goal 0.8 away is treated as 0.5999
        // away.
        const float distance = std::clamp(Length(reach), std::abs(a - b) + 1e-3f, a + b - 1e-4f);

        const Vec3 hinge = Normalized(glm::cross(direction, pole));
        const Vec3 restHinge = Normalized(glm::cross(upperRest + lowerRest, restPole));
        // The law of cosines tells how far along the reach the middle joint lies: links of 0.3 and
        // a distance of 0.4 give 0.2, which leaves the joint about 0.22 off the line, on the
        // pole's side.
        const float along = (a * a - b * b + distance * distance) / (2 * distance);
        const Vec3 joint =
            direction * along + glm::cross(hinge, direction) * std::sqrt(std::max(0.0f, a * a - along * along));
        // Matches the hinge as well as the direction, so that the limb twists along with the plane
        // it bends in.
        const auto turnOf = [&](Vec3 rest, Vec3 now) {
            return LookRotation(now, hinge) * glm::inverse(LookRotation(rest, restHinge));
        };
        const Quat upperTurn = turnOf(upperRest, joint);
        const Quat lowerTurn = turnOf(lowerRest, direction * distance - joint);

        // The turns found above are in the root's space, while a pose stores each one relative to
        // its parent, so the parent's turn is taken out of each.
        pose[upper].turn = glm::inverse(Frame(bones[upper].parent).turn) * upperTurn;
        pose[lower].turn = glm::inverse(upperTurn) * lowerTurn;
        pose[end].turn = Slerp(kNoRotation, glm::inverse(lowerTurn) * goal.turn, goal.aimWeight);
    }

    const AuthoredPose& authored;
    const Armature& armature;
    const std::vector<Bone>& bones;
    std::vector<BonePose> pose;
};

}  // namespace

ChannelAddress::ChannelAddress(const Armature& armature, std::string_view name, const Json& values) {
    const std::string_view bone = name.substr(0, name.find('.'));
    const std::string_view aspect = name.substr(bone.size());
    // A sided name such as "hand*" is looked up on the right, and the left bone follows as its
    // twin.
    bones.push_back(armature.Require(OnSide(bone, false), values));
    if (IsSided(bone)) bones.push_back(armature.joints[bones[0]].twin);

    if (aspect.empty()) {
        // On a hand or a foot the bare name covers the main numbers and the aim numbers next to
        // them, six in all. It stops short of the aim weight, which Write sets for hands.
        if (armature.joints[bones[0]].role != Role::Plain) width = Channels::kAimWeight;
    } else if (aspect == ".move") {
        slot = Channels::kMove;
    } else if (aspect == ".scale") {
        slot = Channels::kScale;
        width = 1;
    } else if (aspect == ".hold") {
        slot = Channels::kHold;
    } else {
        values.Fail("no such channel");
    }
    if (!values.IsArray() || values.Size() > static_cast<size_t>(width)) {
        values.Fail(fmt::format("expected a list of up to {} numbers", width));
    }
}

AuthoredPose RestPose(const Armature& armature) {
    AuthoredPose pose(armature.joints.size());
    for (size_t i = 0; i < pose.size(); ++i) {
        // Just short of the full span, so that the elbow keeps a slight bend. The slots not listed
        // become 0, the aim weight among them, so the hand follows its forearm.
        if (armature.joints[i].role == Role::Hand) pose[i].values = {90, -80, 0.97f};
    }
    return pose;
}

void LayPose(AuthoredPose& pose, const Json& layer, const Armature& armature, const Table& namedPoses) {
    PoseLayer{pose, armature, namedPoses}.Lay(layer, false, 0);
}

std::vector<BonePose> SolvePose(const AuthoredPose& pose, const Armature& armature) {
    return Solver(pose, armature).Solve();
}

}  // namespace ember

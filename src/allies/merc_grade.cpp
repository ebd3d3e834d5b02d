/*
 * Turns the five rolls of a mercenary's item into a grade and a share of lit stars. Each roll
 * scores up to 7 points, GradeRatio averages them into a share of the full score, and GradeOfRatio
 * counts the thresholds it reaches. A factor missing from its table scores nothing, while a
 * missing row makes the whole ratio invalid.
 */
#include "allies/merc_grade.h"

#include <array>

#include "items/item_manager.h"

namespace ember {
namespace {

constexpr float kFullPoints = 7;
// Four steps of 1.75 make the full 7, so the best factor weighs as much as the best roll.
constexpr float kPointsPerStep = 1.75f;

std::optional<int> StepOf(const std::array<float, 5>& steps, float factor) {
    // Compares exactly: a factor must be the very float in the table, not one computed close to
    // it.
    const auto found = std::ranges::find(steps, factor);
    return found == steps.end() ? std::nullopt : std::optional<int>(found - steps.begin());
}

// Dividing first makes the best roll come out at exactly the full points.
float Points(float roll, float least, float most) {
    // A roll of 15 between 10 and 20 scores 3.5. Equal bounds give infinity or NaN, which
    // GradeOfRatio turns away.
    return (roll - least) / (most - least) * kFullPoints;
}

}  // namespace

std::optional<int> WeaponStep(float factor) {
    return StepOf({0.8f, 0.9f, 1.0f, 1.1f, 1.2f}, factor);
}
std::optional<int> ArmorStep(float factor) {
    // The better armour has the smaller factor, so the table runs downwards.
    return StepOf({0.65f, 0.6f, 0.55f, 0.5f, 0.45f}, factor);
}
float GetWeaponGrade(float factor) {
    return WeaponStep(factor).value_or(0) * kPointsPerStep;
}
float GetArmorGrade(float factor) {
    return ArmorStep(factor).value_or(0) * kPointsPerStep;
}

float GradeRatio(const ItemBase& merc) {
    const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(merc.nItemID);
    if (!row) return NAN;
    const float points = Points(merc.nCritPower, row->nMinCritPower, row->nMaxCritPower) +
                         Points(merc.fCritRatio, row->fMinCritRatio, row->fMaxCritRatio) +
                         Points(merc.fAttckSpeed, row->nMinAttckSpeed, row->nMaxAttckSpeed) +
                         GetWeaponGrade(merc.fAddHPbyLevel) + GetArmorGrade(merc.fAddMANAbyLevel);
    return points / 5 / kFullPoints;
}

std::optional<MercGrade> GradeOfRatio(float ratio) {
    constexpr float kThresholds[] = {0.24f, 0.41f, 0.54f, 0.67f, 0.8f, 0.9f};
    // Written as a negation so that NaN, which fails both comparisons, is refused too. A ratio of
    // 0.6 reaches three thresholds and so gives C.
    if (!(ratio >= 0 && ratio <= 1)) return std::nullopt;
    return static_cast<MercGrade>(
        std::ranges::count_if(kThresholds, [ratio](float threshold) { return ratio >= threshold; }));
}

float StarFill(MercGrade grade) {
    return std::array{0.15f, 0.285f, 0.43f, 0.56f, 0.706f, 0.845f, 1.0f}[static_cast<size_t>(grade)];
}

}  // namespace ember

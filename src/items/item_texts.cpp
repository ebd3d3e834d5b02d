/*
 * Builds the texts and colours by which items are shown: shortened amounts, rarity colours, and
 * descriptions of unique and set effects. The descriptions go through a key for LocalizationText,
 * chosen by the effect's or set's number; numbers out of range give an empty string.
 */
#include <fmt/format.h>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "items/item_manager.h"
#include "platform/core/number_format.h"

namespace ember {

std::string ItemManager::GetCountAlphbat(Decimal value) {
    size_t thousands = 0;
    // Exactly 1000 is not shortened, while 1500 becomes 1.5 with the first suffix and 2500000
    // becomes 2.5 with the second.
    for (; value > 1000; ++thousands) value /= 1000;
    if (thousands == 0) return FormatNumber(value.Truncate(), "0");
    // Past the last suffix the number just keeps that one.
    const std::string_view suffix = surffixes[std::min(thousands, surffixes.size()) - 1];
    // Cuts to two decimals instead of rounding, so 1999 shows as 1.99 and never as 2.
    return FormatNumber((value * 100).Truncate() / 100, "0.##").append(suffix);
}

Color ItemManager::GetItemColor(const ItemBase& item) {
    // Gold and relics are coloured by kind, whatever their rarity.
    if (item.ItemType == eItemType_Gold) return {0.976f, 0.956f, 0.615f};
    if (item.ItemType == eItemType_Relic) return {1, 0.15f, 0};
    switch (item.Rarity) {
        case eRarity_Normal: return kWhite;
        case eRarity_Rare: return {0.972f, 0.921f, 0};
        case eRarity_Epic: return {0.72f, 0.06f, 0.91f};
        case eRarity_Unique: return {1, 0.5f, 0};
        case eRarity_Set: return {0, 1, 0};
        default: return kBlack;
    }
}

std::string ItemManager::GetUniqueOptionString(eItemUniquePropertyType option) {
    constexpr std::string_view kKeys[] = {
        "Unique_MeteoHitHPRecovery",
        "Unique_BirdStunMPRecovery",
        "Unique_HydraHitHPRecovery",
        "Unique_WandLastComboOneMoreFB",
        "Unique_HPPotionIncrease",
        "SetIncrease",
        "Unique_Hurricane",
        "Unique_MercOmni",
        "Unique_BombFire",
        "Unique_JumpAttDmg",
        "Unique_WandAttSpeed",
        "Unique_AddHydra",
        "Unique_MercDmgDown",
        "Unique_MaxHPCrit",
        "Unique_Meteo",
    };
    // The keys follow the enumeration, which counts from 1; a value of 0 gives -1 and so no text.
    const int index = static_cast<int>(option) - 1;
    return index >= 0 && index < std::ssize(kKeys) ? LocalizationText::GetText(kKeys[index]) : "";
}

std::string ItemManager::GetSetOptionString(eItemSetType set, int pieces) {
    const int number = static_cast<int>(set);
    if (number < 1 || number > 6 || pieces < 2 || pieces > 5) return "";
    // Sets 1 to 3 count their effects from 1, the later ones by pieces: three pieces give
    // "Item_SET02_2" for set 2 but "SET5_3" for set 5.
    const std::string key =
        number <= 3 ? fmt::format("Item_SET0{}_{}", number, pieces - 1) : fmt::format("SET{}_{}", number, pieces);
    // With four pieces counted, the effects for 2, 3 and 4 are green and the one for 5 is grey.
    const bool active = MyInfo::Instance().nNumSetItem(set) >= pieces;
    return fmt::format("<size=12><color={}><color=#00aa00ff>{} {}</color>\r\n{}</color></size>",
                       active ? "#00ff00ff" : "#888888ff", pieces, LocalizationText::GetText("Item_SETEFFECT"),
                       LocalizationText::GetText(key));
}

}  // namespace ember

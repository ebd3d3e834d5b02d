/*
 * Redeems a coupon typed into the options window. The text is posted to a server, whose answer
 * reaches RedeemCoupon as three comma-separated integers; they are parsed, checked against the
 * limits of what they would change, and only then turned into levels, relics, items or currency by
 * Grant. The first number picks the kind of gift, and outside the listed codes it is itself an
 * amount of gold. A hyphen in the coupon sends it to another server page and ties it to the
 * record's `bPresent` flag, which a currency grant sets.
 */
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/text/localization_text.h"
#include "items/inventory.h"
#include "platform/core/number_format.h"
#include "platform/host/form_post.h"
#include "platform/storage/settings.h"
#include "platform/ui/interface.h"
#include "platform/ui/text_field.h"
#include "services/owed_items.h"
#include "ui/windows/message_box.h"
#include "ui/windows/message_line.h"
#include "ui/windows/shop_goods.h"
#include "ui/windows/ui_option.h"

namespace ember {
namespace {

// This limits requests sent, not gifts received: `nNumCoupon` goes up before the answer is known,
// so a mistyped coupon or a lost connection uses up one of the six as well.
constexpr int kMostCoupons = 6;
// The server's first number; any other is an amount of gold.
enum Code { kLevels = 1, kAttackRelics, kOtherRelics, kBagAndNoAds, kWings, kScrolls, kSetLevels };

// What b and c mean depends on a: a level and a floor for kLevels, two stack sizes for kScrolls,
// two sorts of gem for currency, and nothing for the wings.
struct Reply {
    int a, b, c;
};

// Splits at the first and the last comma, so "1,20,35" gives 1, 20 and 35. With no comma both
// searches return npos, and with a single one both return its place, so the equality test turns
// away either case. A further comma stays in the middle piece, for ParseInt to judge.
std::optional<Reply> ParseReply(std::string_view text) {
    const size_t first = text.find(','), last = text.rfind(',');
    if (first == last) return std::nullopt;
    const auto a = ParseInt(text.substr(0, first)), b = ParseInt(text.substr(first + 1, last - first - 1)),
               c = ParseInt(text.substr(last + 1));
    return a && b && c ? std::optional(Reply{*a, *b, *c}) : std::nullopt;
}

bool Within(int value, int least, int64_t most) {
    return value >= least && value <= most;
}
// The bound is what can still be added before the balance passes INT32_MAX: with 2147483000 held,
// at most 647 more. It is worked out in 64 bits, so that a negative balance cannot overflow it.
bool FitsWallet(int amount, int balance) {
    return Within(amount, 0, int64_t{INT32_MAX} - balance);
}

// With no stack to add to, the count starts from zero and may be as large as an int holds.
bool FitsBag(int amount, int itemId) {
    const ItemPtr stack = Inventory::Instance()->GetCanStackItem(itemId);
    return FitsWallet(amount, stack ? stack->nStack : 0);
}

// The figures come from outside, and go straight into the record.
bool IsSound(const Reply& reply) {
    const auto [a, b, c] = reply;
    switch (a) {
        case kLevels: return Within(b, 1, kDeepestFloor) && Within(c, 2, kDeepestFloor);
        // Grant multiplies this count by up to 55, so the bound of 39045157 keeps the product
        // within an int.
        case kAttackRelics: return Within(b, 0, INT32_MAX / 55);
        // The largest factor for these relics is 100, which brings the bound down to 21474836.
        case kOtherRelics: return Within(b, 0, INT32_MAX / 100);
        // These two gifts are fixed, so b and c go unread and need no check.
        case kBagAndNoAds:
        case kWings: return true;
        case kScrolls: return FitsBag(b, item_id::kWeaponScroll) && FitsBag(c, item_id::kArmorScroll);
        case kSetLevels: return Within(b, 1, kDeepestFloor) && Within(c, 1, kDeepestFloor);
        // A negative first number lands here and is refused as an amount of gold. A reply of 0,0,0
        // passes, and GrantCurrency then gives nothing for it.
        default: return FitsWallet(a, Record().nMoney) && FitsWallet(b, Record().nSP) && FitsWallet(c, Record().nRuby);
    }
}

void Tell(const char* key) {
    Gamemanager::Instance()->MessageBox->Open_Notice("Notice", key);
}

// Stacks the relic of that kind, and hands it over for its bonus to be set.
RelicBase& StackRelic(eItemRelicPropertyType kind, int count) {
    RelicBase* relic = MyInfo::Instance().GetRelic(kind);
    if (!relic) throw NoneError("the record lacks a relic");
    // The count replaces the old one rather than adding to it, so a coupon for fewer relics lowers
    // the stack.
    relic->nStack = count;
    return *relic;
}

// Callers multiply first and divide here, so that the bonus per relic can be written as a whole
// number: 3 relics at 55 make 165, which becomes 1.65.
float Hundredths(int value) {
    return static_cast<float>(value) / 100;
}

// Fills in what the scrolls and the wings have in common. The stack size is left to the caller, as
// are the wing's own figures.
ItemPtr UniqueFromRow(const ItemDBClass& row) {
    const auto item = std::make_shared<ItemBase>();
    item->ItemType = row.ItemType;
    item->nItemID = row.nItemID;
    item->ItemName = row.ItemName;
    item->nMaxStack = row.nStackCount;
    item->Rarity = eRarity_Unique;
    return item;
}

void HandOver(const ItemPtr& item) {
    if (!DeliverOrKeep(item)) Tell("Message_InvenFull");
}

void GrantScrolls(int itemId, int count) {
    const ItemDBClass* row = ItemRow(itemId);
    // A reply may bring one sort of scroll alone: with 6,5,0 the weapon scrolls are handed over
    // and the armor scrolls stop here.
    if (count == 0 || !row) return;
    const ItemPtr scrolls = UniqueFromRow(*row);
    scrolls->nStack = count;
    HandOver(scrolls);
}

// The levels go into the record as well as into the set items now in MyItemList. A set piece that
// is not a weapon takes the armor level, whatever its type.
void GrantSetLevels(int weaponLevel, int armorLevel) {
    Record().nSetWeaponLevel = weaponLevel;
    Record().nSetArmorLevel = armorLevel;
    for (const ItemPtr& item : Record().MyItemList)
        if (item->Rarity == eRarity_Set)
            item->nItemLevel = item->ItemType == eItemType_Weapon ? weaponLevel : armorLevel;
}

// False when it gives nothing.
bool GrantCurrency(const Reply& reply, bool onePerAccount) {
    // Several such coupons may have been under way at once.
    if ((onePerAccount && Record().bPresent) || (reply.a == 0 && reply.b == 0 && reply.c == 0)) return false;
    if (onePerAccount) Record().bPresent = true;
    if (reply.a != 0) GiveCurrency(std::make_shared<Item_Gold>(reply.a));
    if (reply.b != 0) GiveCurrency(std::make_shared<Item_Gem>(reply.b, false));
    if (reply.c != 0) GiveCurrency(std::make_shared<Item_Gem>(reply.c, true));
    return true;
}

// The server has spent the coupon: all that it gives reaches the disk in one write, or a kill could lose some of it.
bool Grant(const Reply& reply, bool onePerAccount) {
    // This has to be a named local: a temporary would be destroyed at the end of the line, before
    // anything was granted.
    const MyInfo::HeldSaves held;
    const auto [a, b, c] = reply;
    _CharacterInfo& record = Record();
    switch (a) {
        case kLevels:
            record.nLevel = b;
            record.nMaxFloor = record.nCurrentFloor = c;
            break;
        case kAttackRelics:
            // With b = 10 the two ratios at 55 become 5.5, the attack power 100 and the experience
            // ratio 4.
            StackRelic(eItemRelicPropertyType_AttackFriend, b).fAttackFriend = Hundredths(b * 55);
            StackRelic(eItemRelicPropertyType_AttacPower, b).nAttackPower = b * 10;
            StackRelic(eItemRelicPropertyType_SkillDmg, b).fSkillDmg = Hundredths(b * 55);
            StackRelic(eItemRelicPropertyType_XP, b).fXP = Hundredths(b * 40);
            break;
        case kOtherRelics:
            // With b = 10 this gives 10 for critical damage, 30 health and 5.5 for normal damage.
            StackRelic(eItemRelicPropertyType_CritDmg, b).fCritDmg = Hundredths(b * 100);
            StackRelic(eItemRelicPropertyType_HP, b).nHP = b * 3;
            StackRelic(eItemRelicPropertyType_NormalAtt, b).fNormalDmg = Hundredths(b * 55);
            break;
        case kBagAndNoAds:
            record.nNumInven = 4;
            record.bNoAds = true;
            Inventory::Instance()->UpdateNumInventory();
            break;
        case kWings: UI_Option::TempWing(); break;
        case kScrolls:
            GrantScrolls(item_id::kWeaponScroll, b);
            GrantScrolls(item_id::kArmorScroll, c);
            break;
        case kSetLevels: GrantSetLevels(b, c); break;
        default: return GrantCurrency(reply, onePerAccount);
    }
    MyInfo::Instance().Save_currentCharInfo();
    if (a == kLevels) Gamemanager::Instance()->TakeGivenLevel();
    return true;
}

}  // namespace

void UI_Option::OpenCouponMenu() {
    CouponMenu->SetActive(true);
    if (couponField) ui::Interface::Get().Focus(couponField.Get());
}

void UI_Option::SendCouponText(Ref<ui::TextField> textCoupon) {
    const std::string& coupon = textCoupon->GetText();
    const bool onePerAccount = coupon.find('-') != coupon.npos;
    if ((onePerAccount && Record().bPresent) || nNumCoupon >= kMostCoupons) return;
    ++nNumCoupon;
    // Not a routine, which would end with the page: a coupon that the server has accepted is spent.
    host::PostForm(Settings()["coupons"]["server"].AsString(), onePerAccount ? "Mirelda.php" : "UseCoupon.php",
                   "coupon", coupon, [window = Ref(*this), onePerAccount](const std::optional<std::string>& reply) {
                       if (window) window->RedeemCoupon(onePerAccount, reply);
                   });
}

void UI_Option::RedeemCoupon(bool onePerAccount, const std::optional<std::string>& text) {
    if (!text) return Tell("NoNetwork");
    const auto reply = ParseReply(*text);
    if (!reply || !IsSound(*reply)) return Tell("Option_Coupon_ReTry");
    // Grant returns false only on its currency path, for a reply of three zeros or for a
    // one-per-account coupon after `bPresent` is set; neither shows the success line.
    if (Grant(*reply, onePerAccount))
        MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("Option_Coupon_Done"); }, 1);
}

// Builds both wings from their item rows at the row's highest figures and hands them over one by
// one. A missing row skips its own wing and leaves the other unaffected.
void UI_Option::TempWing() {
    constexpr int kArchonWing = 17005, kFireSpiritWing = 17006;
    for (const int id : {kArchonWing, kFireSpiritWing}) {
        const ItemDBClass* row = ItemRow(id);
        if (!row) continue;
        const ItemPtr wing = UniqueFromRow(*row);
        wing->weaponType = row->weaponType;
        wing->Template = row->Template;
        wing->eSetType = row->setiTemType;
        wing->EquipedType = eEquipType_Wing;
        wing->nItemLevel = wing->nStack = 1;
        wing->bProtect = true;
        wing->nIncDmgRatio = row->nIncMaxDmgRatio;
        wing->nIncDefRatio = row->nIncMaxDefRatio;
        wing->fAttckSpeed = static_cast<float>(row->nMaxAttckSpeed);
        // Of the two, only this wing gets a critical ratio, and it lies half a point above the
        // row's maximum.
        if (id == kFireSpiritWing) wing->fCritRatio = row->fMaxCritRatio + 0.5f;
        HandOver(wing);
    }
}

}  // namespace ember

/*
 * Opens and closes the skill page, sets the chooser's class tab from the hero's weapon and keeps
 * its lock marks in step with the record.
 */
#include "ui/skills/skill_window.h"

#include "game/record/my_info.h"
#include "hero/hero.h"
#include "platform/scene/scenes.h"
#include "platform/ui/toggle.h"

namespace ember {

Ref<SkillWindow> SkillWindow::Instance() {
    return FindSingleton<SkillWindow>();
}

void SkillWindow::OpenCloseSkillWindow() {
    ShowSkillWindow = !ShowSkillWindow;
    SkillWindowRoot->SetActive(ShowSkillWindow);
}

void SkillChooser::OnEnable() {
    const Ref<Hero> hero = Hero::Instance();
    const eWeaponType weapon = hero ? WeaponClassOf(hero->WeaponType) : eWeaponType_NONE;
    // A weapon other than pistol or wand, or no hero at all, falls to tab 0, the Paladin's.
    classTabs[weapon == eWeaponType_Pistol ? 1 : weapon == eWeaponType_Wand ? 2 : 0]->SetOn(true);
}

void SkillChooser::OnLateUpdate() {
    for (const Lock& lock : locks) {
        const SkillBase* skill = MyInfo::Instance().GetSkillList(lock.kind);
        // A skill that the record lacks shows no lock.
        lock.mark->SetActive(skill && !skill->bBuySkill);
    }
}

}  // namespace ember

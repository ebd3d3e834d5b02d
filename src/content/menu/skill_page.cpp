/*
 * Registers a template that assembles the skill window, and instantiates it in the menu's skills
 * page. The builder fills both sides in step: a skill gets a panel on the stage and an entry in
 * the list that shows it, and a class's tab shows the entries of its skills. It collects the
 * panels on the way, so the reset box they share is added after the last skill. RegisterSkillPage
 * must run before AddSkillPage, which loads the template by its path.
 */
#include <fmt/format.h>

#include "content/game_scene/game_scene.h"
#include "content/kit/kit.h"
#include "content/menu/menu_content.h"
#include "content/menu/skill_panel_view.h"
#include "platform/scene/template.h"
#include "ui/skills/active_skill_panel.h"
#include "ui/skills/passive_skill_panel.h"
#include "ui/skills/skill_sheet.h"
#include "ui/skills/skill_window.h"

namespace ember {
namespace {

using namespace kit;

constexpr const char* kTemplatePath = "SkillWindow/PaladinSkill";

// On the left the classes' tabs over the list of skills, on the right the chosen skill's panel.
class SkillPageBuilder {
public:
    // Members are initialised in the order of their declaration, and tabs and list are built
    // inside side, so side must stay declared before them.
    explicit SkillPageBuilder(Entity& root)
        : chooser(root.Add<SkillChooser>()),
          side(Panel(root, "Skills", {372, 0}).Padding(20)),  // room for "Rage du berserker" at full size
          tabs(Row(side, "Classes").Spacing(6)),
          list(Column(side, "List").Spacing(6)),
          stage(Panel(root, "Panels").Grow()) {}

    template <class... Panels>
    void AddClass(std::size_t index, std::string name, Sprite icon) {
        auto& tab = Tab(tabs, "", std::move(icon)).Named(std::move(name));
        tab.GetEntity().Find("Text")->SetActive(false);
        // A braced list is evaluated from left to right, so the entries and panels follow the
        // order of the template arguments. A class needs at least one skill, for entries.front()
        // below.
        const std::array<Ref<ui::Toggle>, sizeof...(Panels)> entries{AddSkill<Panels>()...};
        for (const Ref<ui::Toggle>& entry : entries) tab.Shows(*entry);
        // Choosing a class also chooses its first skill, so that the stage does not stay on a
        // skill of the class just left.
        tab.OnChange([first = entries.front()](bool on) {
            if (on) first->SetOn(true);
        });
        chooser.classTabs.at(index) = tab;
    }

    void AddPassives() {
        Picture(list, "Ornament", "ornament", {0, 20});
        // The returned entries are tied to no class tab, so the passives stay listed under every
        // class.
        AddSkill<UISkill_Passive_Attack>();
        AddSkill<UISkill_Passive_Defence>();
    }

    std::vector<Ref<SkillPanel>> panels;

private:
    template <class PanelType>
    ui::Toggle& AddSkill() {
        return AddEntry(Column(stage).Grow().Spacing(16).GetEntity().Add<PanelType>());
    }

    ui::Toggle& AddEntry(SkillPanel& panel) {
        const SkillSheet& sheet = panel.Sheet();
        panel.GetEntity().SetName(sheet.nameKey);
        DressSkillPanel(panel);
        panels.emplace_back(panel);

        auto& entry = Tab(list, sheet.nameKey).Height(72).Grow(0);
        entry.Sibling<ui::Stack>()->Align(Anchor::Left).Spacing(12);
        entry.GetEntity().Find("Text")->Get<ui::Text>()->Align(Anchor::Left).Grow();
        // The medal is made after the tab's own children, so it is moved up among them.
        SkillMedal(entry, sheet.icon, 58).SetSiblingIndex(1);
        // A heroLevel of 0 means no padlock; otherwise the lock is filed under the skill's kind
        // for the chooser.
        if (sheet.heroLevel > 0) {
            auto& lock = Column(entry, "Lock").Spacing(0).Width(36);
            Icon(lock, "padlock:bronze", 26);
            HudValue(lock, "Level", fmt::format("{}", sheet.heroLevel)).Font(kSmallFont).Tint(kMuted);
            chooser.locks.push_back({sheet.kind, lock.GetEntity()});
        }
        return entry.Shows(panel.GetEntity());
    }

    SkillChooser& chooser;
    Entity& side;
    Entity& tabs;
    Entity& list;
    Entity& stage;
};

void AssembleSkillWindow(Entity& window) {
    ui::Rect::Of(window).Fill();
    Entity& root = Row(window, "Root").Fill().Spacing(16).Hidden();
    window.Add<SkillWindow>().SkillWindowRoot = root;

    SkillPageBuilder page(root);
    page.AddClass<UISkill_Paladin_Fury, UISkill_Paladin_WhirlWind, UISkill_Paladin_EarthQuake,
                  UISkill_Paladin_BerserkerRage>(0, "Paladin", "broadsword:steel");
    page.AddClass<UISkill_Gunner_Granade, UISkill_Gunner_FireBlindly, UISkill_Gunner_FlyingAttack,
                  UISkill_Gunner_Sentry>(1, "Gunner", "revolver:bronze");
    page.AddClass<UISkill_Magician_Orb, UISkill_Magician_FireBird, UISkill_Magician_Hydra, UISkill_Magician_Meteo>(
        2, "Magician", "wizard-staff:lightning");
    page.AddPassives();
    AddSkillResetBox(window, page.panels);
    // Esc on a skill's page takes the keys back to the list, on that skill; the next Esc closes the menu.
    Entity& list = *root.Find("Skills/List");
    // The paths repeat the names given in SkillPageBuilder and are dereferenced unchecked, so
    // rename both together.
    KeyChoice(root).Add(list).AddPage(*root.Find("Panels"), list).Add(root);
}

}  // namespace

void RegisterSkillPage() {
    RegisterTemplate(kTemplatePath, AssembleSkillWindow);
}

void AddSkillPage(GameScene& scene) {
    const Ref<SkillWindow> window = Instantiate(LoadTemplate(kTemplatePath), scene.menu.skills.body).Get<SkillWindow>();
    scene.menu.skills.tab.OnChange([window](bool on) {
        // OpenCloseSkillWindow flips the state, so it is called only when the tab and the window
        // disagree; a repeated "on" would otherwise close an open window.
        if (on != window->ShowSkillWindow) window->OpenCloseSkillWindow();
    });
}

}  // namespace ember

/*
 * Builds the hero's entity with a model view, puts an animator on the view's stage node, and hands
 * that node to the character window component.
 */
#include "content/menu/hero_preview.h"

#include "content/kit/kit.h"
#include "platform/modelling/model.h"
#include "ui/windows/ui_character_window.h"

namespace ember {

ui::ModelView& AddHeroPreview(Entity& parent) {
    Entity& entity = kit::Group(parent, "Character");
    auto& view = entity.Add<ui::ModelView>();
    view.unitsPerMetre = UI_CharacterWindow::kModelScale;
    Entity& node = view.Stage("NodeModel");
    AddAnimator(node, "hero/moves");
    entity.Add<UI_CharacterWindow>().nodeModel = node;
    return view;
}

}  // namespace ember

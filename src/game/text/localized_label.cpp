/*
 * Keeps texts on screen in the current language in two ways: a LocalizedLabel rebuilds a single
 * text from a key or a function, and a LocalizedWindow calls back to rewrite a whole window.
 * Labels are refreshed even when hidden, while a hidden window waits for OnEnable, which compares
 * the language of its last writing with the current one.
 */
#include "game/text/localized_label.h"

#include "game/text/localization_text.h"
#include "platform/scene/entity.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

LocalizedLabel& LabelOf(ui::Text& text) {
    // One label per text: following again changes the existing label, so two of them never compete
    // for the same text.
    const Ref<LocalizedLabel> existing = text.Sibling<LocalizedLabel>();
    return existing ? *existing : text.GetEntity().Add<LocalizedLabel>();
}

}  // namespace

void LocalizedLabel::RefreshAll(Entity& root) {
    for (const Ref<LocalizedLabel>& label : root.GetAllInChildren<LocalizedLabel>(true)) label->Refresh();
}

LocalizedLabel& LocalizedLabel::Follow(ui::Text& text, const std::string& key, std::string prefix) {
    LocalizedLabel& label = LabelOf(text);
    label.key = key;
    label.prefix = std::move(prefix);
    // Refresh prefers `compose` to the key, so one left from an earlier Follow would hide the new
    // key.
    label.compose = nullptr;
    label.Refresh();
    return label;
}

LocalizedLabel& LocalizedLabel::Follow(ui::Text& text, std::function<std::string()> compose) {
    LocalizedLabel& label = LabelOf(text);
    label.key.clear();
    label.prefix.clear();
    label.compose = std::move(compose);
    label.Refresh();
    return label;
}

void LocalizedLabel::Refresh() {
    Sibling<ui::Text>()->SetText(compose ? compose() : prefix + LocalizationText::GetText(key));
}

LocalizedWindow& LocalizedWindow::Follow(Entity& window, std::function<void()> rewrite) {
    const Ref<LocalizedWindow> existing = window.Get<LocalizedWindow>();
    LocalizedWindow& follower = existing ? *existing : window.Add<LocalizedWindow>();
    follower.rewrite = std::move(rewrite);
    // Follow does not call `rewrite`; it takes the window's texts as already written in the
    // current language.
    follower.writtenIn = LocalizationText::GetLanguage();
    return follower;
}

void LocalizedWindow::RewriteAll(Entity& root) {
    for (const Ref<LocalizedWindow>& window : root.GetAllInChildren<LocalizedWindow>(true)) {
        if (window->IsActiveAndEnabled()) window->Rewrite();
    }
}

void LocalizedWindow::OnEnable() {
    if (writtenIn != LocalizationText::GetLanguage()) Rewrite();
}

void LocalizedWindow::Rewrite() {
    writtenIn = LocalizationText::GetLanguage();
    // Empty if the component is enabled before Follow has handed over the function.
    if (rewrite) rewrite();
}

}  // namespace ember

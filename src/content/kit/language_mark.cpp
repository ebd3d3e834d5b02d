#include "content/kit/kit.h"
#include "game/text/localization_text.h"

namespace ember::kit {
namespace {

// Lights the button of the language in use, however that language came to be chosen.
class CurrentLanguageMark : public Component {
public:
    std::string code;
    Ref<Entity> mark;

protected:
    void OnLateUpdate() override { mark->SetActive(LocalizationText::GetLanguage() == code); }
};

}  // namespace

void MarkWhenCurrent(ui::Button& button, std::string_view code) {
    auto& mark = Picture(button.GetEntity(), "Current", "tab-selected").Fill().Hidden();
    mark.GetEntity().SetSiblingIndex(0);
    auto& marker = button.GetEntity().Add<CurrentLanguageMark>();
    marker.code = code;
    marker.mark = mark.GetEntity();
}

}  // namespace ember::kit
